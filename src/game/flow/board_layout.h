#pragma once
// The game board's families as rows of tables. The layout designs the board from them; the
// highlighting puts the families a play lights back to the rest colours they state.
#include <span>

#include "game/flow/frm_game.h"
#include "platform/ui/design.h"

namespace boardlayout {

using Row = ui::Row<FrmGame::SideCells>;

// The skater card's families that plays light, positions 0 (the extra skater) to 5; rows
// in the card's grid units.
std::span<const Row> SkaterCardLit();
// The goalie card's results, one row per result, elements by shot column 0..5.
std::span<const Row> GoalieResults();
// The goalie's PEN (element 1).
const Row& GoaliePen();

}  // namespace boardlayout
