#include "game/possession/loose_puck_matchup.h"

// Not built yet: lights nothing.
void possession::LoosePuckMatchup(const std::string&, ui::Array<ui::Label>&, ui::Array<ui::Label>&) {}
