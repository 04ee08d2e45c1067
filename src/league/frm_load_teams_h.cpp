#include "league/frm_load_teams_h.h"

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/seeding.h"
#include "shell/frm_settings.h"
#include "shell/frm_main.h"


FrmLoadTeamsH::FrmLoadTeamsH(Program& a) : TeamSelection(a, "Select Home Team", 6840, Side::Home) {
    Design(txtTeam2, {.at = {30, 5520, 5055, 300}, .font = txtTeam.Font, .back = txtTeam.BackColor});

    Design(cmdOptions, {.at = {1800, 6120, 1455, 495}, .caption = "Game Options"});
    cmdOptions.Click = [this] { cmdOptions_Click(); };
    // Its top edge is the client area's bottom edge: even when the loader makes it
    // visible the user does not see it, so the way on is "Game Options".
    Design(cmdLineups, {.at = {1680, 6840, 1695, 495}, .caption = "Choose Lineups", .visible = false});
    cmdLineups.Click = [this] { cmdLineups_Click(); };

    mnuMain.Click = [this] { mnuMain_Click(); };
}

void FrmLoadTeamsH::cmdOptions_Click() {
    Unload();
    modeHomeRate();
    app.frmSettings().Show();
}

// Goes on without the game options: the game screen's menus keep the state they have.
void FrmLoadTeamsH::cmdLineups_Click() {
    Unload();
    modeHomeRate();
    FrmLineupA& sheet = app.frmLineupA();
    sheet.Caption = app.frmAway().lblTeamName(1).Caption + " Lineups";
    sheet.Show();
}

void FrmLoadTeamsH::mnuMain_Click() {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
    app.frmHome().cmdClose.press();
    // The away lineup sheet, seeded by "Select Home Team", is hidden (it stays loaded).
    app.frmLineupA().cmdClose2.press();
    Unload();
}

void FrmLoadTeamsH::modeHomeRate() { SeedLineupSheet(app, Side::Home); }
