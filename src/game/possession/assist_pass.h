#pragma once
// The assist pass, the "AST" label of a skater's play row: he passes to set a team-mate
// up for a shot. His team gets the puck, the next card is dealt without the clock, and the
// team-mates its pass read-out names are lit, assist columns and "WIDE" label.
#include "app/side.h"

class Program;

namespace possession {

// The team's skater at the board position (0 the extra skater .. 5 RW) makes the pass.
void AssistPass(Program& app, Side passing, int position);

}  // namespace possession
