#pragma once
// The road a user takes from the main menu to the game board: "New Game", two teams of a
// data file (the first two of the sample league unless named), the lineup sheets typed
// valid and closed, which drops the puck. The sample league and the card file must be in the program folder.
#include <string>
#include <utility>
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

// Another file or other teams may be named: "" stands for the first (away) or second (home)
// team of the file's list. Stops with the home sheet typed in, before "Drop the Puck!".
inline void FromMainMenuToTheHomeSheet(Program& app, const std::string& file = "Sample League.mdb",
                                       std::string away = "", std::string home = "") {
    FrmMain& menu = app.frmMain();
    menu.Show();
    menu.mnuNewGame.userClick();
    FrmLoadTeamsA& a = app.frmLoadTeamsA();
    league_test::ChooseFile(a, file);
    const std::vector<std::string> teams = a.lstTeams.items();
    if (away.empty()) away = teams.at(0);
    if (home.empty()) home = teams.at(1);
    league_test::ChooseTeam(a, away);
    a.cmdHome.userClick();
    FrmLoadTeamsH& h = app.frmLoadTeamsH();
    league_test::ChooseFile(h, file);
    league_test::ChooseTeam(h, home);
    // Out of sight below the window's edge; pressed as another window would.
    app.dispatch([&] { h.cmdLineups.press(); });
    lineups_test::TypeValidLines(app.frmLineupA());
    app.frmLineupA().cmdClose.userClick();
    lineups_test::TypeValidLines(app.frmLineupH());
}

inline void FromMainMenuToTheBoard(Program& app, const std::string& file = "Sample League.mdb",
                                   std::string away = "", std::string home = "") {
    FromMainMenuToTheHomeSheet(app, file, std::move(away), std::move(home));
    app.frmLineupH().cmdClose.userClick();
}

}  // namespace game_test
