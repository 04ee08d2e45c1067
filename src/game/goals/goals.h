#pragma once
// Goals and what follows them on the game screen: the GOAL click on the defending goalie's
// card, the empty-net goal, the assists credited to the open goal line, the penalty shot
// called with "AST / MAJ", and the delayed-penalty marker of the position headers. Every
// procedure is written once for both teams; `scoring` is the team that scores.
#include <string>

#include "app/side.h"

class Program;

namespace goals {

// A click on the GOAL cell of the side's goalie card: the other team scores. Like a save,
// it answers the shot pending on that card (its GOAL cell lit in the shot's column) once.
void Goal(Program& app, Side scoring);
// "Empty Net Goal" in the frame of the team whose goalie is pulled: the other team scores,
// on the same terms as a goal, the shot lit on the card of the emptied net.
void EmptyNetGoal(Program& app, Side scoring);
// A click on the "AST" label beside the side's player at a board position (0..6).
void CreditAssist(Program& app, Side s, int position);
// "AST / MAJ": the assists read-out of the next card, or the penalty-shot threshold when
// the giveaway has asked for a penalty shot.
void AstMaj(Program& app);
// A click on one of the side's position headers (1 LW .. 5 RW): a delayed penalty against
// the player there.
void MarkDelayedPenalty(Program& app, Side s, int position);

// The highlight of the side's six AST rating cells that tells which "AST" label to click,
// by the assists read-out in instruction line 2.
void AssistHighlight(Program& app, Side s);

// The penalty-shot threshold in an assists read-out such as "C (7)" or "RW (12)": the
// number in the closing parentheses, "" when the text ends in none.
std::string PenaltyShotThreshold(const std::string& assists);

}  // namespace goals
