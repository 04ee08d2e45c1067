/*
 * The away-team selection window passes its chosen team to the home selection window and seeds the
 * away lineup before showing it; its menu goes back to the main window and closes the away store.
 */
#include "league/frm_load_teams_a.h"

#include "league/frm_away.h"
#include "league/frm_load_teams_h.h"
#include "lineups/seeding.h"
#include "shell/frm_main.h"


FrmLoadTeamsA::FrmLoadTeamsA(Program& a) : TeamSelection(a, "Select Away Team", 6810, Side::Away) {
    Design(cmdHome, {.at = {1680, 6120, 1695, 495}, .caption = "Select Home Team", .visible = false});
    cmdHome.Click = [this] { cmdHome_Click(); };
    mnuMain.Click = [this] { mnuMain_Click(); };
}

void FrmLoadTeamsA::cmdHome_Click() {
    // The home window is created here, not yet shown.
    app.frmLoadTeamsH().txtTeam.Text = txtTeam.Text;
    modeAwayRate();
    app.frmLoadTeamsH().Show();
    Unload();
}

void FrmLoadTeamsA::mnuMain_Click() {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
    Unload();
}

void FrmLoadTeamsA::modeAwayRate() { SeedLineupSheet(app, Side::Away); }
