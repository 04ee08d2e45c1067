// A game through the Qt host offscreen: reset in the middle of the first period, then
// played to the end of a decided third. The message boxes come up with their texts and
// titles, and the game screen draws after each. With RK_SCREENSHOTS set to a folder, the
// pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include "board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/game_log.h"
#include "game/flow/play_handler.h"
#include "support/look_fixture.h"

namespace {

void Pass(Program& app, Side s) {
    play::Play p;
    p.side = s;
    p.player = app.frmGame().side(s).lblName(3).Caption;
    p.afterClear = [&app, s] { app.frmGame().modePos(s); };
    p.readCard = [&app] {
        app.frmGame().lblCom(1).Caption = "PASS TO: " + app.frmFAC().txtPassTo1.Text;
        app.frmGame().lblCom(2).Caption = app.frmFAC().txtAction.Text;
        app.frmGame().lblCom(3).Caption = app.frmFAC().txtStrategy1.Text;
    };
    p.highlight = [&app, s] { app.frmGame().modeDef(Other(s)); };
    play::Run(app, play::kPass, p);
}

TEST(PeriodsLook, ResetAndGameOverThroughTheQtHost) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    std::vector<std::string> boxes;
    host.answerMessageBox = [&](QMessageBox& box) -> QAbstractButton* {
        boxes.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
        box.adjustSize();
        if (box.text() == "Game Over") look::Keep(box.grab().toImage(), "game_over_box.png");
        for (QAbstractButton* b : box.buttons())
            if (b->text().remove('&') == "Yes" || b->text().remove('&') == "OK") return b;
        return nullptr;
    };
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        // Nobody in a box: a penalty left there would run out during the passes.
        g.lblPenBoxA(1).Caption = g.lblPenTimeA(1).Caption = "";
        g.lblPeriod(0).Caption = "1";
        g.lblTime(0).Caption = "20:00";
        g.lblGAway(1).Caption = "0";
        g.lblGHome(1).Caption = "0";
        WriteGameHeaders(app, "Harbor City", "Northfield");
    });
    for (int i = 0; i < 25; ++i) app.dispatch([&] { Pass(app, i % 2 ? Side::Home : Side::Away); });
    app.dispatch([&] {
        game->lblGAway(1).Caption = "1";
        game->lblForA(3).BackColor = 0x8000;
        game->cmdNextPeriod.Enabled = true;
    });
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);
    look::Keep(window, "before_reset.png");

    app.dispatch([&] { game->mnuReset.Click(); });
    EXPECT_EQ(boxes, (std::vector<std::string>{"RKA: Are you sure you want to Reset the game?",
                                               "Game Reset: Reset Complete"}));
    EXPECT_TRUE(game->Visible());
    EXPECT_EQ(game->lblTime(0).Caption, "20:00");
    const QImage afterReset = window->grab().toImage();
    EXPECT_EQ(afterReset.width(), static_cast<int>(game->ScaleWidth / 15));
    look::Keep(afterReset, "after_reset.png");

    // The third period runs out with the away team ahead.
    app.dispatch([&] {
        game->lblPeriod(0).Caption = "3";
        game->lblTime(0).Caption = "0:20";
        app.frmFAC().txtTimer.Text = "20";
        app.frmFAC().txtClock.Text = "0:20";
        game->lblGAway(1).Caption = "3";
        game->lblGHome(1).Caption = "2";
    });
    boxes.clear();
    app.dispatch([&] { Pass(app, Side::Home); });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Period Over: Click Next Period",
                                               "Harbor City vs. Northfield: Game Over"}));
    EXPECT_FALSE(game->Visible());
    look::Keep(window, "after_game_over.png");
}

}  // namespace
