// The road of a new game on the sample league, from the main menu through both team
// selections and the game options to both lineup sheets, as a user takes it.
#include <gtest/gtest.h>

#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/runtime/basic.h"
#include "sheet_driver.h"
#include "shell/frm_main.h"
#include "shell/frm_settings.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using league_test::ChooseFile;
using league_test::ChooseTeam;
using lineups_test::Box;
using lineups_test::TypeValidLines;
using testing_support::ProgramTest;

// Adds nothing to ProgramTest; each test gets the fixture's program, host and folder.
class RoadTest : public ProgramTest {};

// The sheet's rows hold the store's skaters, highest shift rating first.
void ExpectSeededFrom(LineupSheet& sheet, RosterStore& store) {
    // Counts store slots 1 to 24 whose name is not blank after trimming, so a name of only spaces
    // counts as no skater.
    int skaters = 0;
    for (int i = 1; i <= 24; ++i)
        if (!rt::Trim(store.lblName(i).Caption).empty()) ++skaters;
    // ASSERT inside a void helper returns only from the helper; the calling test goes on with its
    // own checks.
    ASSERT_GT(skaters, 12);
    for (int r = 1; r <= 24; ++r) {
        SCOPED_TRACE(r);
        // The skaters are expected in the first rows with no gaps: with 18 named skaters, rows 19
        // to 24 must be empty.
        if (r > skaters) {
            EXPECT_EQ(sheet.lblSkater(r).Caption, "");
            continue;
        }
        EXPECT_NE(sheet.lblSkater(r).Caption, "");
        if (r > 1) {
            // The order allows a rise of up to 0.5 from one row to the next, so a row rated 6.4
            // may follow 6.0, but 6.6 may not.
            EXPECT_LE(rt::Val(sheet.lblShft(r).Caption), rt::Val(sheet.lblShft(r - 1).Caption) + 0.5);
        }
    }
    // Goalies are compared slot by slot, without the skaters' reordering.
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(sheet.lblGoalie(g).Caption, store.lblNameG(g).Caption);
    EXPECT_EQ(sheet.lblTeam(0).Caption, store.lblTeamName(1).Caption);
}

TEST_F(RoadTest, FromNewGameThroughTheGameOptionsToBothLineupSheets) {
    copyFromProgramFolder("Sample League.mdb");
    // A failed copy is a fatal failure that does not end the test body, so the test returns here
    // itself.
    if (HasFatalFailure()) return;
    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuNewGame.userClick();
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    ChooseFile(a, "Sample League.mdb");
    // The list is read once: the first team plays away and the second at home.
    const std::vector<std::string> teams = a.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    ChooseTeam(a, teams[0]);
    a.cmdHome.userClick();

    // "Select Home Team" seeded the away sheet, hidden, and the box score's away names.
    ASSERT_TRUE(app().isLoaded<FrmLineupA>());
    // The away sheet is seeded at this click but stays hidden until the options are confirmed.
    EXPECT_FALSE(app().frmLineupA().Visible());
    ExpectSeededFrom(app().frmLineupA(), app().frmAway());
    EXPECT_EQ(app().frmStats().lblNameAway(1).Caption, app().frmLineupA().lblSkater(1).Caption);

    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    ChooseFile(h, "Sample League.mdb");
    ChooseTeam(h, teams[1]);
    h.cmdOptions.userClick();
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsH>());
    ExpectSeededFrom(app().frmLineupH(), app().frmHome());
    EXPECT_FALSE(app().frmLineupH().Visible());

    FrmSettings& options = app().frmSettings();
    ASSERT_TRUE(options.Visible());
    // No choice is made for injuries, yet the checks below expect injuries on, so that setting is
    // on by default.
    options.opt33.userClick();
    options.optNoSound.userClick();
    options.optSO.userClick();
    options.cmdLineups.userClick();
    EXPECT_FALSE(app().isLoaded<FrmSettings>());
    FrmGame& game = app().frmGame();
    EXPECT_TRUE(game.mnu33.Checked);
    EXPECT_FALSE(game.mnu43.Checked);
    EXPECT_TRUE(game.mnuSO.Checked);
    EXPECT_FALSE(game.mnuNoOT.Checked);
    EXPECT_TRUE(game.mnuOptInj.Checked);
    EXPECT_FALSE(game.mnuSound.Checked);
    EXPECT_FALSE(game.lblForA(4).Visible);
    // optNoSound sets SoundOn to 0, and InjuriesOn stays 1.
    EXPECT_EQ(app().state().SoundOn, 0);
    EXPECT_EQ(app().state().InjuriesOn, 1);

    FrmLineupA& away = app().frmLineupA();
    ASSERT_TRUE(away.Visible());
    EXPECT_EQ(away.Caption, teams[0] + " Lineups");
    // A wrong line first, then the lines put right.
    lineups_test::Type(Box(away, LWEven, 1), "7");
    EXPECT_EQ(Box(away, LWEven, 1).Text, "");
    TypeValidLines(away);
    EXPECT_EQ(away.invalidColumns(), 0);
    away.cmdClose.userClick();
    EXPECT_FALSE(away.Visible());
    // The game form's away name 6 takes the first goalie, after the skater names.
    EXPECT_EQ(game.lblNameAway(1).Caption, away.lblSkater(1).Caption);
    EXPECT_EQ(game.lblNameAway(6).Caption, away.lblGoalie(1).Caption);

    FrmLineupH& home = app().frmLineupH();
    ASSERT_TRUE(home.Visible());
    EXPECT_EQ(home.Caption, teams[1] + " Lineups");
    TypeValidLines(home);
    // The expected box is registered before the click, because it is shown during the click.
    host.expectMsgBox("The game itself is not available in this version yet.");
    home.cmdClose.userClick();
    // The home side is mapped differently: game name 3 matches sheet skater 5.
    EXPECT_EQ(game.lblNameHome(3).Caption, home.lblSkater(5).Caption);
}

TEST_F(RoadTest, ChooseLineupsOfTheHomeSelectionGoesOnWithoutSettingAnOption) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    // Sound is switched on first, so the check at the end shows that this path leaves it
    // unchanged.
    app().state().SoundOn = 1;
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    a.Show();
    ChooseFile(a, "Sample League.mdb");
    ChooseTeam(a, a.lstTeams.List(0));
    a.cmdHome.userClick();
    FrmLoadTeamsH& h = app().frmLoadTeamsH();
    ChooseFile(h, "Sample League.mdb");
    ChooseTeam(h, h.lstTeams.List(1));
    ASSERT_TRUE(h.cmdLineups.Visible);
    // Out of sight below the window's edge; pressed here as another window would.
    app().dispatch([&] { h.cmdLineups.press(); });
    EXPECT_FALSE(app().isLoaded<FrmLoadTeamsH>());
    EXPECT_FALSE(app().isLoaded<FrmSettings>());
    EXPECT_TRUE(app().frmLineupA().Visible());
    EXPECT_EQ(app().frmLineupA().Caption, app().frmAway().lblTeamName(1).Caption + " Lineups");
    EXPECT_EQ(app().frmLineupH().lblTeam(0).Caption, app().frmHome().lblTeamName(1).Caption);
    FrmGame& game = app().frmGame();
    // With the options window skipped, all six of these game menu items stay checked and sound
    // stays off.
    for (ui::MenuItem* m : {&game.mnu43, &game.mnu33, &game.mnuOT, &game.mnuOT5, &game.mnuSO, &game.mnuNoOT})
        EXPECT_TRUE(m->Checked) << m->Caption;
    EXPECT_FALSE(game.mnuSound.Checked);
    EXPECT_EQ(app().state().SoundOn, 1);
}

}  // namespace
