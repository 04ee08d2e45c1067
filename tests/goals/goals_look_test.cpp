// The announcement pop-up with several signals, and the board right after a goal, through
// the Qt host offscreen on the built program folder. With RK_SCREENSHOTS set to a folder,
// the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "../game/board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/goals/frm_pen.h"
#include "support/look_fixture.h"

namespace {

// Pixels of the picture box that are not white: a drawing shows there.
int DrawnPixels(const QImage& image, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}

TEST(GoalsLook, TheBoardAfterAGoalAndThePopUpWithItsSignals) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells box = app.frmStats().side(s);
            for (int p = 1; p <= 5; ++p) box.lblName(p).Caption = g.side(s).lblName(p).Caption;
            box.lblNameG(1).Caption = g.side(s).lblName(6).Caption;
        }
    });
    // The away centre's shot beats the home goalie.
    app.dispatch([&] {
        game->lblAction(2).Caption = "M. Okafor";
        app.state().ShotColumn = 3;
        game->modeShot(Side::Away);
        game->lblGoalH(1).Click();
    });
    EXPECT_EQ(game->lblGAway(1).Caption, "3");
    QWidget* board = host.windowOf(*game);
    ASSERT_NE(board, nullptr);
    look::Keep(board, "goals_board_after_goal.png");

    FrmPen& pen = app.frmPen();
    QWidget* popup = host.windowOf(pen);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // On the screen, whole, and off the buttons and instruction lines the user needs next.
    qt_testing::waitUntil([&] { return popup->isVisible() && board->isVisible(); }, 500);
    const QRect screenArea = popup->screen()->geometry();
    EXPECT_TRUE(screenArea.contains(popup->frameGeometry())) << popup->frameGeometry().x() << ", " << popup->frameGeometry().y();
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&game->cmdFO, &game->cmdLPTie, &game->cmdAstMaj,
                                                                          &game->lblCom(1), &game->lblCom(2), &game->lblCom(3)}) {
        QWidget* w = host.widgetOf(*c);
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_FALSE(popup->frameGeometry().intersects(onScreen)) << c->displayName();
    }
    if (std::getenv("RK_SCREENSHOTS")) {
        // The whole screen, once both windows have painted.
        qt_testing::waitUntil([] { return false; }, 300);
        look::Keep(popup->screen()->grabWindow(0).toImage(), "goals_screen_after_goal.png");
    }
    // The box reaches past the foot of the client area, as the design places it.
    const QRect picture = host.widgetOf(pen.picPen)->geometry().intersected(QRect(QPoint(0, 0), popup->size()));
    struct Shot {
        const char* file;
        std::function<void()> write;
    };
    const Shot shots[] = {
        {"goals_pen_goal.png", [] {}},
        {"goals_pen_hooking.png",
         [&] {
             pen.Caption = "Northfield Penalty";
             pen.lblPen.Caption = "Minor - K. Sato (Hooking)";
             app.frmFAC().txtMinor.Text = "Hooking";
             game->modeMinorPic();
         }},
        {"goals_pen_spearing.png",
         [&] {
             pen.Caption = "Harbor City Penalty";
             pen.lblPen.Caption = "Major - J. Brandt (Spearing)";
             app.state().MajorName = "Spearing";
             game->modeMajorPic();
         }},
        {"goals_pen_delayed.png", [&] { game->lblLW(2).Click(); }},
        {"goals_pen_penalty_shot.png", [&] { pen.announce("Possible Penalty Shot", "Possible Penalty Shot", pen.imgPenaltyShot); }},
    };
    for (const Shot& s : shots) {
        app.dispatch(s.write);
        const QImage image = popup->grab().toImage();
        EXPECT_GT(DrawnPixels(image, picture), 1000) << s.file;
        EXPECT_EQ(qobject_cast<QLabel*>(host.widgetOf(pen.lblPen))->text().toStdString(), pen.lblPen.Caption);
        look::Keep(image, s.file);
    }
    look::Keep(board, "goals_board_delayed_penalty.png");
    app.dispatch([&] {
        pen.Hide();
        game->Hide();
    });
}

}  // namespace
