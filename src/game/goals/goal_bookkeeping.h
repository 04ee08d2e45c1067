#pragma once
// The counting both kinds of goal share: the scorer's rows, the goals and shots per period,
// the plus-minus of the skaters on the ice, the scoreboard, the goal line of the scoring
// summary and the scorer's "AST" label.
#include <string>

#include "app/side.h"
#include "game/flow/cell_count.h"

class Program;

namespace goals {

// The scoring summary's cell of a period label: "1".."3", "OT" 4, any other 0 (none).
int PeriodCell(const std::string& period);

// One more goal and one more shot for the team in the period on the clock, with both totals.
void CountGoalInPeriod(Program& app, Side scoring);

// What the goal adds to the scorer's box-score rows: goals, shots, and on request the
// power-play and short-handed goals the unit cells call for. A hat trick is announced.
struct ScorerCounts {
    bool specialTeams = false;
    bool hatTrick = false;
};
void CountScorer(Program& app, Side scoring, const std::string& scorer, ScorerCounts what);

// Plus one for the scoring team's skaters unless it is on a power play, minus one for the
// conceding team's unless it is short-handed. `firstMinus` is 0 when the conceding team's
// extra skater counts too; `extraPlus` gives the scoring team's extra skater his plus.
void CountPlusMinus(Program& app, Side scoring, int firstMinus, bool extraPlus);

// The goal line opened in both copies of the scoring summary, left open for the assists.
struct GoalLineText {
    std::string flag, htmlFlag;  // after the scorer's name
    std::string beforeTime, afterTime;  // the HTML copy's separators of team, time and scorer
    bool assists = true;         // "Assists :  " opens the assists
    std::string htmlAssistsEnd;  // after the HTML "Assists :  "
};
void OpenGoalLine(Program& app, Side scoring, const std::string& scorer, const GoalLineText& text);

// The scorer cannot assist on his own goal: his "AST" label at positions 0..5 is disabled.
void DisableScorersAssist(Program& app, Side scoring, const std::string& scorer);

// The scoreboard: one more shot, then one more goal.
void RaiseScoreboard(Program& app, Side scoring);

// After the deal: the instruction lines ask for the assists by the card's read-out, and the
// action line names the goal (its player stays the scorer).
void ShowAssistsReadOut(Program& app, const std::string& play);

}  // namespace goals
