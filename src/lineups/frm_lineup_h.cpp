#include "lineups/frm_lineup_h.h"

#include "game/flow/game_start.h"

FrmLineupH::FrmLineupH(Program& a) : LineupSheet(a, Side::Home, "Lineups Home", "Drop the Puck!", 9960, 1455) {}

// The lines and the goalie have passed: the game starts.
void FrmLineupH::goOn() { DropThePuck(app); }
