#include "lineups/frm_lineup_h.h"


FrmLineupH::FrmLineupH(Program& a) : LineupSheet(a, Side::Home, "Lineups Home", "Drop the Puck!", 9960, 1455) {}

// The home line 1 and goalie go on the board. The game itself is not part of this version
// yet: the user keeps his place on the sheet instead of being left with no window.
void FrmLineupH::goOn() {
    modeStarters();
    MsgBox("The game itself is not available in this version yet.", ui::vbInformation);
}
