// The announcement pop-up with several signals, and the board right after a goal, through
// the Qt host offscreen on the built program folder. With RK_SCREENSHOTS set to a folder,
// the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>

#include "../game/board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/goals/frm_pen.h"
#include "support/look_fixture.h"

namespace {

// The offscreen desktop is one screen of 1920 x 1080, set before the first test makes the
// application.
void DesktopScreen() {
    static testing_support::TempFolder folder;
    if (QCoreApplication::instance()) return;
    const std::string config = folder.file("screen.json");
    std::ofstream(config) << R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
}

// Pixels of the picture box that are not white: a drawing shows there.
int DrawnPixels(const QImage& image, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}

TEST(GoalsLook, TheBoardAfterAGoalAndThePopUpWithItsSignals) {
    DesktopScreen();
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
    qt_testing::waitUntil([&] { return popup->isVisible() && board->isVisible(); });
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
        EXPECT_EQ(look::Shown(host, pen.lblPen), pen.lblPen.Caption);
        look::Keep(image, s.file);
    }
    look::Keep(board, "goals_board_delayed_penalty.png");
    app.dispatch([&] {
        pen.Hide();
        game->Hide();
    });
}

// Maximized, or made larger by hand, the board draws its buttons and instruction lines
// larger and elsewhere: the pop-up opens clear of them where the screen shows them, and
// beside the board when the user left room there.
TEST(GoalsLook, ThePopUpKeepsClearOfTheButtonsOfAnEnlargedBoard) {
    DesktopScreen();
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app, {});
    QWidget* board = host.windowOf(*game);
    ASSERT_NE(board, nullptr);
    FrmPen& pen = app.frmPen();
    const struct {
        const char* name;
        std::function<void()> enlarge;
        QSize size;
        bool roomBeside;
    } cases[] = {{"maximized", [&] { board->setWindowState(Qt::WindowMaximized); }, QSize(1920, 1080), false},
                 {"resized to 1500 x 1000",
                  [&] {
                      board->setWindowState(Qt::WindowNoState);
                      // The size with the frame round it, as the user drags it.
                      board->resize(QSize(1500, 1000) - (board->frameGeometry().size() - board->size()));
                      board->move(0, 0);
                  },
                  QSize(1500, 1000), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enlarge();
        ASSERT_TRUE(qt_testing::waitUntil([&] { return board->frameGeometry() == QRect(QPoint(0, 0), c.size); }))
            << board->frameGeometry().width() << "x" << board->frameGeometry().height();
        // A goal, then (the pop-up closed) a penalty.
        for (const std::function<void()>& announce : std::initializer_list<std::function<void()>>{
                 [&] {
                     game->lblAction(2).Caption = "M. Okafor";
                     app.state().ShotColumn = 3;
                     game->modeShot(Side::Away);
                     game->lblGoalH(1).Click();
                 },
                 [&] {
                     app.frmFAC().txtMinor.Text = "Hooking";
                     game->modeMinorPic();
                 }}) {
            app.dispatch([&] { pen.Unload(); });
            app.dispatch(announce);
            QWidget* popup = host.windowOf(pen);
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(qt_testing::waitUntil([&] { return popup->isVisible(); }));
            const QRect box = popup->frameGeometry();
            EXPECT_TRUE(popup->screen()->geometry().contains(box)) << box.x() << ", " << box.y();
            for (const ui::Control* k : std::initializer_list<const ui::Control*>{
                     &game->cmdFO, &game->cmdLPTie, &game->cmdAstMaj, &game->cmdNextPeriod, &game->lblCom(1),
                     &game->lblCom(2), &game->lblCom(3)}) {
                QWidget* w = host.widgetOf(*k);
                if (!w->isVisible()) continue;
                EXPECT_FALSE(box.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) << k->displayName();
            }
            EXPECT_EQ(box.intersects(board->frameGeometry()), !c.roomBeside);
        }
        if (std::getenv("RK_SCREENSHOTS")) {
            qt_testing::waitUntil([] { return false; }, 300);
            look::Keep(board->screen()->grabWindow(0).toImage(), std::string("goals_screen_enlarged_") + (c.roomBeside ? "resized" : "maximized") + ".png");
        }
    }
    app.dispatch([&] {
        pen.Hide();
        game->Hide();
    });
}

}  // namespace
