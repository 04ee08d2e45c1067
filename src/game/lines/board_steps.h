#pragma once
// The steps every line change of this folder is made of: the power-play count, the
// strength of a team's five positions, placing players from its lineup sheet, the marks on
// its position headers and the colours of its selectors.
#include <span>

#include "app/side.h"
#include "game/flow/frm_game.h"
#include "game/lines/line_changes.h"
#include "lineups/lineup_sheet.h"

class Program;

namespace lines {

// The power-play count every change makes first: a penalty just called is counted (and
// no longer pending), then a difference in strength that nothing counts yet. So one change
// credits at most one opportunity.
void CountBeforeChange(Program& app);

// The strength shown at positions 1 to 5: the caption, the "ICE" label (only short-handed
// may ice the puck), the vacant marker hidden and the INJ, "LP" and "MIS" labels back. The
// ICE rating is emptied, except short-handed, where the rating cards write it.
enum class Strength { Even, PowerPlay, ShortHanded };
void SetStrength(FrmGame::SideCells& t, Strength strength);
// A penalty-kill unit has no centre: the position is left empty and marked.
void VacateCentre(FrmGame::SideCells& t);
// The rating cards of the side's players at the strength.
void ShowRatings(Program& app, Side side, Strength strength);

// A board position and the lineup sheet's column that names its player.
struct Slot {
    int position;
    LineupSheet::Boxes LineupSheet::*column;
};
// The columns of a group at a strength, in the order their players are placed.
std::span<const Slot> SlotsOf(Strength strength, Group group);
// Each position takes the player of the last lineup row whose box reads n as a number (and
// his position text, when asked); a position no row names keeps its player.
void Place(Program& app, Side side, std::span<const Slot> slots, int n, bool positionText);

inline constexpr int kAllPositions[] = {1, 2, 3, 4, 5};
// Every position header of the team gets its caption back ("DELAYED PENALTY" goes).
void RestoreCaptions(FrmGame::SideCells& t);
// The headers of the positions given (1 LW .. 5 RW) turn red where the player is in one
// of the team's penalty slots, on the board or waiting for one. The names are compared
// exactly, so a vacant position matches a free slot and is marked too.
void MarkPenalised(Program& app, Side side, std::span<const int> positions);
void MarkPenalised(Program& app, Side side, std::span<const Slot> slots);

// The selectors of one group of a team: its lines or pairs and its two unit pairs.
// Everything of the group rests, then `onIce` is the one on the ice.
void PutOnIce(FrmGame::SideCells& t, Group group, ui::Label& onIce);

}  // namespace lines
