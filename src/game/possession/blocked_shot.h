#pragma once
// The blocked shot: after a shot read-out "Blocked if ..." the user records the block with
// the "BLK" label of the defender; a loose puck follows, and the shooting team keeps the
// puck marks until someone takes it.
#include "app/side.h"

class Program;

namespace possession {

// The team's player at the board position (0 the extra skater .. 5 RW) blocked the other
// team's shot.
void BlockedShot(Program& app, Side blocking, int position);

}  // namespace possession
