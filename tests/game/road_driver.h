#pragma once
// The road a user takes from the main menu to the game board: "New Game", the first two
// teams of the sample league, the lineup sheets typed valid and closed, which drops the
// puck. The sample league and the card file must be in the program folder.
#include <string>
#include <vector>

#include "app/program.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "shell/frm_main.h"

namespace game_test {

inline void FromMainMenuToTheBoard(Program& app) {
    FrmMain& menu = app.frmMain();
    menu.Show();
    menu.mnuNewGame.userClick();
    FrmLoadTeamsA& a = app.frmLoadTeamsA();
    league_test::ChooseFile(a, "Sample League.mdb");
    const std::vector<std::string> teams = a.lstTeams.items();
    league_test::ChooseTeam(a, teams.at(0));
    a.cmdHome.userClick();
    FrmLoadTeamsH& h = app.frmLoadTeamsH();
    league_test::ChooseFile(h, "Sample League.mdb");
    league_test::ChooseTeam(h, teams.at(1));
    // Out of sight below the window's edge; pressed as another window would.
    app.dispatch([&] { h.cmdLineups.press(); });
    lineups_test::TypeValidLines(app.frmLineupA());
    app.frmLineupA().cmdClose.userClick();
    lineups_test::TypeValidLines(app.frmLineupH());
    app.frmLineupH().cmdClose.userClick();
}

}  // namespace game_test
