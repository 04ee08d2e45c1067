#pragma once
// The loose-puck texts that name the players who go for the puck by their side, "Off" for
// the attacking side and "Def" for the defending side, and the LP rating cells each one
// lights. Which team attacks is the caller's to say: the shooting team after a block or a
// forced wide shot, the team with the puck at a loose-puck tie.
#include "app/side.h"

class FrmGame;

namespace possession {

// Lights (ClickNextColor) the LP cells, board positions 1..5 of either team, that
// instruction line 2 names; turns nothing off. A text the table does not know lights
// nothing.
void OffDefLoosePuckRules(FrmGame& game, Side attacking);

}  // namespace possession
