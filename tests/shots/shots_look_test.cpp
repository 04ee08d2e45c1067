// The board after a shot's read-out and after a rebound, shown through the Qt host
// offscreen. With RK_SCREENSHOTS set to a folder, the pictures are saved there to be
// looked at.
#include <gtest/gtest.h>

#include <QWidget>

#include "board_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "support/look_fixture.h"

namespace {

TEST(ShotsLook, TheShotsReadOutAndTheReboundOnTheBoard) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        g.lblSOGA(1).Caption = "0";
        g.lblSOGH(1).Caption = "0";
    });
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);

    // The away centre shoots from column 3: the home goalie's column 3 is lit.
    game->lblSH3Away(3).userClick();
    EXPECT_EQ(game->lblAction(1).Caption, "SHOT3");
    EXPECT_EQ(game->lblHeldRateH(3).BackColor, ClickNextColor);
    look::Keep(window, "shot_read_out.png");

    // The home goalie gives up a rebound; the card says who reaches it.
    app.dispatch([&] { app.frmFAC(); });
    auto real = app.frmFAC().cmdFlip2.Click;
    app.frmFAC().cmdFlip2.Click = [&app, real] {
        real();
        app.frmFAC().txtRebound1.Text = "Off C vs Def C";
    };
    game->lblRebH(1).userClick();
    EXPECT_EQ(game->lblCom(1).Caption, "REB:     Off C vs Def C");
    EXPECT_TRUE(game->lblWideAway(3).Visible);
    EXPECT_EQ(game->lblSOGA(1).Caption, "1");
    look::Keep(window, "rebound.png");
    app.dispatch([&] { game->Hide(); });
}

}  // namespace
