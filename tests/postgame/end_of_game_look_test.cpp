// The end-of-game windows through the Qt host, offscreen: the three stars, the end-of-game
// window with its menu, and the away save window with a file and its team listed. With
// RK_SCREENSHOTS set to a folder, the pictures are left there to be looked at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenuBar>
#include <filesystem>

#include "end_game_fixture.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league_file.h"
#include "postgame/end_of_game.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_stats.h"
#include "postgame/frm_stars.h"
#include "report_game.h"
#include "support/look_fixture.h"

namespace {

namespace fs = std::filesystem;

// Builds the league and pictures in a temporary folder, plays the report game, ends it, and then
// steps from the stars window to the end-of-game window, the box score and the away save window,
// keeping a picture of each.
TEST(EndOfGameLook, TheStarsTheEndOfGameWindowAndTheSaveWindowShow) {
    testing_support::TempFolder folder;
    // The windows load their images from the pictures folder beside the league file.
    fs::copy(testing_support::ProgramDir() + "/pictures", folder.file("pictures"), fs::copy_options::recursive);
    postgame_test::MakeLeague(folder.file("Sample.mdb"));
    // The program runs in the folder that holds the league file and the pictures.
    look::OnScreen screen(folder.path());
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    // Any message box that appears is answered with its first button, so nothing waits for a user.
    screen.answerFirstButton();
    app.dispatch([&] {
        report_test::PlayReportGame(app);
        // The away team's key is set so the save window can offer that team from the league file.
        app.frmAway().lblID.Caption = postgame_test::kAwayId;
        // The goalies of record are named before the hand-over, which marks their W and L.
        app.state().WinningGoalie = report_test::kAwayGoalie;
        app.state().LosingGoalie = report_test::kHomeGoalie;
        ShowEndOfGameWindows(app, "Game Over : " + report_test::kAway + " vs. " + report_test::kHome);
    });
    FrmStars& stars = app.frmStars();
    QWidget* starsWindow = host.windowOf(stars);
    look::Keep(starsWindow, "stars.png");
    EXPECT_EQ(starsWindow->windowTitle().toStdString(), "Stars of the Game");
    EXPECT_FALSE(stars.lblStar(1).Caption.empty());

    // Closing the stars window is what brings up the end-of-game window.
    app.dispatch([&] { stars.cmdClose.press(); });
    FrmGameOver& over = app.frmGameOver();
    QWidget* overWindow = host.windowOf(over);
    look::Keep(overWindow, "game_over.png");
    EXPECT_EQ(overWindow->windowTitle().toStdString(), "Game Over : " + report_test::kAway + " vs. " + report_test::kHome);
    ASSERT_NE(overWindow->findChild<QMenuBar*>(), nullptr);

    app.dispatch([&] { over.mnuStats.Click(); });
    look::Keep(host.windowOf(app.frmStats()), "box_score_with_stars.png");

    // Marking the report as printed lets the save open without first asking about printing.
    app.state().ReportPrinted = 1;
    app.dispatch([&] { over.mnuSaveStats.Click(); });
    FrmSaveStatsV& away = app.frmSaveStatsV();
    // The folder holds exactly one league file, the one made above.
    ASSERT_EQ(away.filData.ListCount(), 1);
    app.dispatch([&] { away.filData.userSelect(0); });
    // The team is picked only after the file is chosen, since the team list comes from that file.
    app.dispatch([&] { away.lstTeams.userSelect(0); });
    QWidget* saveWindow = host.windowOf(away);
    look::Keep(saveWindow, "save_stats_away.png");
    EXPECT_EQ(saveWindow->windowTitle().toStdString(), "Save Stats - " + report_test::kAway);
    EXPECT_EQ(away.lblTeam.Caption, postgame_test::kAway);
}

}  // namespace
