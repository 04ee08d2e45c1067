// The board after a pass and after a hit, through the Qt host offscreen, on the built
// program's card file: what the user sees lit for the next click. With RK_SCREENSHOTS set
// to a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QWidget>

#include "board_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "support/look_fixture.h"

namespace {

TEST(PossessionLook, ThePassAndTheHitLightWhatTheCardNames) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    screen.answerFirstButton();
    app.random().seed(3);
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        g.lblPeriod(0).Caption = "1";
        g.lblTime(0).Caption = "20:00";
    });
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);
    app.dispatch([&] { game->cmdFO.press(); });
    app.dispatch([&] { game->lblPassAway.Click(3); });
    // The read-out and the highlights reach the widgets.
    auto shown = [&](const ui::Label& l) { return look::Shown(host, l); };
    EXPECT_EQ(shown(game->lblCom(1)), game->lblCom(1).Caption);
    EXPECT_EQ(shown(game->lblAction(1)), "PASS");
    EXPECT_EQ(game->lblC(1).BackColor, ClickNextColor);
    look::Keep(window, "possession_after_pass.png");

    app.dispatch([&] { game->lblHitHome.Click(2); });
    EXPECT_EQ(shown(game->lblCom(1)), "LOOSE PUCK");
    EXPECT_EQ(shown(game->lblAction(1)), "HIT");
    look::Keep(window, "possession_after_hit.png");
    app.dispatch([&] { game->Hide(); });
}

}  // namespace
