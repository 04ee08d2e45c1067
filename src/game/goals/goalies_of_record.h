#pragma once
// The goalies of record: the winning and losing goalie while the score differs, the two
// tie goalies while it is level. Only goalies are named: while a team's net is empty for
// an extra skater, the goalie taken out stands for it.
#include <string>

#include "app/side.h"

class Program;

namespace goals {

// The goalie a team's result is credited to: the goalie in net, or the one pulled from it.
std::string CreditedGoalie(Program& app, Side s);
// All four names again from the scoreboard's goals.
void NameGoaliesOfRecord(Program& app);
// The shootout's result: its winner's goalie wins and, the game having a winner, nobody is
// on record for a tie. The loser's goalie takes no loss, as a shootout defeat counts none.
void NameShootoutWinner(Program& app, const std::string& goalie);
// None: what a game starts from.
void ClearGoaliesOfRecord(Program& app);

}  // namespace goals
