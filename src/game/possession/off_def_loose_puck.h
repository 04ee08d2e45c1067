#pragma once
// The loose-puck texts that name the players who go for the puck by their side, "Off" for
// the attacking side and "Def" for the defending side, and the LP rating cells each one
// lights. Which team attacks is the caller's to say: the shooting team after a block or a
// forced wide shot, the team with the puck at a loose-puck tie.
#include <string_view>

#include "app/side.h"
#include "platform/ui/ui.h"

class FrmGame;

namespace possession {

// Lights (ClickNextColor) the LP cells, board positions 1..5, that the text names; turns
// nothing off. A text the table does not know lights nothing.
void OffDefLoosePuck(std::string_view text, ui::Array<ui::Label>& attacking, ui::Array<ui::Label>& defending);

// The same on instruction line 2 of the game screen, with the LP cells of both teams.
void OffDefLoosePuckRules(FrmGame& game, Side attacking);

}  // namespace possession
