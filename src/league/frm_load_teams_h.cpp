#include "league/frm_load_teams_h.h"

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "shell/frm_main.h"


FrmLoadTeamsH::FrmLoadTeamsH(Program& a) : TeamSelection(a, "Select Home Team", 6840, Side::Home) {
    txtTeam2.Font = txtTeam.Font;
    txtTeam2.BackColor = txtTeam.BackColor;
    txtTeam2.Move(30, 5520, 5055, 300);

    cmdOptions.Caption = "Game Options";
    cmdOptions.Move(1800, 6120, 1455, 495);
    cmdOptions.Click = [this] { cmdOptions_Click(); };
    // Its top edge is the client area's bottom edge: even when the loader makes it
    // visible the user does not see it, so the way on is "Game Options".
    cmdLineups.Caption = "Choose Lineups";
    cmdLineups.Move(1680, 6840, 1695, 495);
    cmdLineups.Visible = false;
    cmdLineups.Click = [this] { cmdLineups_Click(); };

    mnuMain.Click = [this] { mnuMain_Click(); };
}

// The game options and the lineup sheets are not part of this version yet: the user keeps
// his place on this window instead of being left with none.
void FrmLoadTeamsH::cmdOptions_Click() { MsgBox("The game options are not available in this version yet.", ui::vbInformation); }

void FrmLoadTeamsH::cmdLineups_Click() { MsgBox("The lineup sheets are not available in this version yet.", ui::vbInformation); }

void FrmLoadTeamsH::mnuMain_Click() {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
    app.frmHome().cmdClose.press();
    // The away lineup sheet, seeded by "Select Home Team", is hidden here (it stays loaded):
    // app.frmLineupA().cmdClose2.press();
    Unload();
}

// The seeding belongs with the lineup sheets, which do not exist yet; "Game Options"
// and "Choose Lineups" above are its callers.
void FrmLoadTeamsH::modeHomeRate() {}
