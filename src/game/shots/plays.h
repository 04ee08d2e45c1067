#pragma once
// The shots and the goalie's answers to them, one procedure for both teams each. The game
// screen's labels call them (wiring.cpp).
#include "app/side.h"

class Program;

namespace shots {

// SH0..SH5 of the skater at a board position (0 the extra skater .. 5): the shot's
// read-out from two cards, the strategy mark, the goalie card's column lit; SH5 gives the
// goal ranges of a penalty shot.
void Shot(Program& app, Side shooter, int column, int position);
// BRK: a column-5 shot after a giveaway, the shot result alone.
void Breakaway(Program& app, Side shooter, int position);

// The goalie's results, on the card of the saving team's goalie (the A labels: the away
// goalie saves a home shot). HELD and OOP stop play for a faceoff.
void HeldPuck(Program& app, Side saving);
void PuckOutOfPlay(Program& app, Side saving);
// DC, DLD, DLW, DRD, DRW: the puck to the skater at the board position (3, 2, 1, 4, 5).
void PuckDrop(Program& app, Side saving, int receiver);
// REB: the rebound read-out and who may reach the puck.
void Rebound(Program& app, Side saving);

// WIDE: the skater's shot went wide; the loose puck is lit.
void WideShot(Program& app, Side shooter, int position);

}  // namespace shots
