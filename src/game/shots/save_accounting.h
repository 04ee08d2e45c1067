#pragma once
// What every save of the goalie in net counts, and what the shots and saves share: the
// box-score row of a player, the shot that a goalie's card is answering.
#include <string>

#include "app/side.h"
#include "game/flow/board_pick.h"
#include "game/flow/cell_count.h"

class Program;

namespace shots {

// The shooter's shot on goal, the period's shots, the shooting team's power-play and
// short-handed shots, the goalie's shots against, saves and save percentage, and the
// scoreboard. The shooter is the player of the last play (lblAction(2)); the goalie is
// the saving team's player in net. The play's shape then copies the per-period figures to
// the box score and recomputes its totals. A save also ends a penalty shot.
void SaveAccounting(Program& app, Side saving);

// Whether a click on a result of the saving goalie's card (its row: RK_PICK(lblHeldRate),
// lblOOPRate, lblRebRate, lblDCRate ...) answers a shot: the shot lit its column on that
// card, and every other play puts the card back at rest. So one shot takes one result, and
// the other goalie's card answers nothing.
bool AnswersShot(Program& app, Side saving, BoardPick row);

// The box-score row (1..rows) that carries the player's name, the first one; 0 for no row
// or a player without a name, so an empty row never takes a count.
int RowOf(ui::Array<ui::Label>& names, int rows, const std::string& player);

}  // namespace shots
