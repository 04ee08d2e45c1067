#pragma once
// The defensive play: a click on a defender's "DEF" label settles what instruction line 2
// lets a defender do. A shot read-out "Wide shot if DEF ..." becomes a forced wide shot
// (a loose puck follows), a card action "Forced Dump In if ..." a forced dump-in (the
// dump-in text of the cards says who goes for the puck), "Interception if ..." an
// interception, a clock play that gives the defender's team the puck.
#include "app/side.h"

class Program;

namespace possession {

// The team's defender at the board position (0 the extra skater .. 5 RW) makes the play
// line 2 names; a line that names none only puts the board back at rest.
void DefensivePlay(Program& app, Side defending, int position);

}  // namespace possession
