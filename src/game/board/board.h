#pragma once
// The board: the players on the ice at each team's board positions (0 the extra skater,
// 1 LW, 2 LD, 3 C, 4 RD, 5 RW, 6 the goalie) with the rating cards of their strength,
// substitutions from the name cells' drop-downs, the pulled goalie and his extra skater,
// and the hover texts of the name, INJ and POS cells. Every procedure is written once over
// the side it serves.
//
// The rest of the program calls the game screen's entry points: modeRatingsEvenA ..
// modeRatingsSHH (one team's cards) and modeClearExtraSkaterA / H. The handlers behind the
// name cells and drop-downs are the user's alone; FrmGame wires them at construction.
#include <string>
#include <vector>

#include "app/side.h"

class Program;

namespace board {

// The texts the board writes and offers besides players' names.
inline constexpr const char* kPullTheGoalie = "PULL THE GOALIE";
inline constexpr const char* kSelectExtraSkater = "Select Extra Skater";
inline constexpr const char* kRemoveExtraSkater = "Remove Extra Skater";

enum class Strength { Even = 0, PowerPlay = 1, ShortHanded = 2 };

// One team's rating cards for the players at its positions: the skater cards of the
// strength at positions 1 to 5 (and 0 while its extra skater plays, with his strength
// captions), the goalie's card, and every card's identity cells in the team's colours.
void RatingCards(Program& app, Side s, Strength t);

// The drop-down of a name cell, filled with who may stand at the position and opened.
void ShowSubstitutionList(Program& app, Side s, int position);
// Who the drop-down of a position offers, in order.
std::vector<std::string> SubstitutionEntries(Program& app, Side s, int position);
// A pick in a position's drop-down: the position takes the entry.
void Substitute(Program& app, Side s, int position);
// The drop-down closed without a pick: the position stays as it was.
void DismissSubstitutionList(Program& app, Side s, int position);
// The extra skater taken off: cards and strength captions of both teams by their unit
// cells, the side's position-0 row emptied.
void ClearExtraSkater(Program& app, Side s);

// What a game starts from, at "Drop the Puck!" and at Reset Game, before both teams'
// cards are drawn: each pulled goalie back in net and his extra skater's frame and row
// emptied (a net whose goalie is not known keeps its frame, to remove the extra skater
// from), and nothing kept of a game before: the late-clock flag, the misconduct cells and
// the waiting penalty slots are cleared.
void ResetBoard(Program& app);

// Hover texts, set on every move of the pointer over the cell.
void NameHover(Program& app, Side s, int position);
void OwnTextHover(Program& app, Side s, int position, bool injuryCell);

}  // namespace board
