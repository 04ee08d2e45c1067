// The game screen with a full board, shown through the Qt host offscreen at its design
// size. With RK_SCREENSHOTS set to a folder, the picture is saved there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "support/temp_folder.h"

namespace {

TEST(GameScreenLook, AFullBoardShowsAtItsDesignSize) {
    qt_testing::qtApp();
    const std::string saved = files::ProgramFolder();
    files::SetProgramFolder(testing_support::ProgramDir());
    {
        rkqt::QtHost host;
        Program app(host);
        FrmGame* game = nullptr;
        app.dispatch([&] {
            game = &app.frmGame();
            game_test::FillSampleBoard(app);
            game->Show();
        });
        QWidget* window = host.windowOf(*game);
        ASSERT_NE(window, nullptr);
        const QImage image = window->grab().toImage();
        // The client area is the design's, in pixels at 15 twips each, under the menu bar.
        EXPECT_EQ(image.width(), static_cast<int>(game->ScaleWidth / 15));
        EXPECT_GE(image.height(), static_cast<int>(game->ScaleHeight / 15));
        if (const char* dir = std::getenv("RK_SCREENSHOTS")) {
            EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir) + "/game_screen.png")));
            app.dispatch([&] {
                game->fraExtraSkaterH.Visible = true;
                game->imgLines.Visible = true;
                game->ImgAwaySH(3).Visible = true;
                game->lblNameHome(0).Caption = "Select Extra Skater";
                game->lblNameHome(6).Caption = "PULL THE GOALIE";
            });
            EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString(std::string(dir) + "/game_screen_overlays.png")));
            app.dispatch([&] { app.frmFAC().Show(); });
            QWidget* deck = host.windowOf(app.frmFAC());
            ASSERT_NE(deck, nullptr);
            EXPECT_TRUE(deck->grab().toImage().save(QString::fromStdString(std::string(dir) + "/deck_window.png")));
        }
        app.dispatch([&] { game->Hide(); });
    }
    files::SetProgramFolder(saved);
}

}  // namespace
