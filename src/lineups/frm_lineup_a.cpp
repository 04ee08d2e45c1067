#include "lineups/frm_lineup_a.h"

#include "league/frm_home.h"
#include "lineups/frm_lineup_h.h"


FrmLineupA::FrmLineupA(Program& a) : LineupSheet(a, Side::Away, "Lineups Away", "Home Lineup", 10080, 1335) {}

// The away line 1 and goalie go on the board; the home sheet takes over.
void FrmLineupA::goOn() {
    modeStarters();
    Hide();
    FrmLineupH& home = app.frmLineupH();
    home.Caption = app.frmHome().lblTeamName(1).Caption + " Lineups";
    home.Show();
}
