#pragma once
// The loose-puck texts that name the attacking ("Off") and the defending ("Def") side of a
// loose puck, and the LP rating cells each one lights. The hit and the wide shot apply it
// to instruction line 2, each with its own choice of which team is "Off".
#include <string>

#include "platform/ui/ui.h"

namespace possession {

// Lights (ClickNextColor) the cells of offCells / defCells (board positions 1..5) that the
// text names; turns nothing off.
void LoosePuckMatchup(const std::string& line, ui::Array<ui::Label>& offCells, ui::Array<ui::Label>& defCells);

}  // namespace possession
