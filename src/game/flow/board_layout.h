#pragma once
// The game board's families as rows of tables. The layout designs the board from them; the
// highlighting and the line changes put the families back to the rest colours the rows
// state, so each rest colour is written once, in its row.
#include <span>

#include "game/flow/frm_game.h"
#include "platform/ui/design.h"

namespace boardlayout {

using Row = ui::Row<FrmGame::SideCells>;

// The skater card's families that plays light, positions 0 (the extra skater) to 5; rows
// in the card's grid units.
std::span<const Row> SkaterCardLit();
// Two of them by name: the AST and the PEN ratings.
const Row& AstRates();
const Row& PenRates();
// The goalie card's results, one row per result, elements by shot column 0..5.
std::span<const Row> GoalieResults();
// The goalie's PEN (element 1).
const Row& GoaliePen();

// A team's selectors: the forward lines and units (lblFor, lblPPFor, lblPKFor), and the
// defence pairs and units (lblDefPair, lblPPDef, lblPKDef).
std::span<const Row> ForwardSelectors();
std::span<const Row> DefenceSelectors();
// Every selector of the group rests, then `onIce` shows the one on the ice.
void PutOnIce(FrmGame::SideCells& t, std::span<const Row> group, ui::Label& onIce);

// A team's penalty-box slot k on the board, its name and time, back at rest.
void RestBoxSlot(FrmGame::SideCells& t, int k);

// The instruction lines 1..3.
const ui::Row<FrmGame>& Instructions();

// A position header at rest (the headers' rest colour, their look's text), and marked red
// (vacant, penalised, a delayed penalty) with the same text.
void RestHeader(ui::Label& header);
void AlertHeader(ui::Label& header);

}  // namespace boardlayout
