// The game screen with a full board, shown through the Qt host offscreen at its design
// size. With RK_SCREENSHOTS set to a folder, the picture is saved there to be looked at.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "support/look_fixture.h"

namespace {

TEST(GameScreenLook, AFullBoardShowsAtItsDesignSize) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app);
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);
    const QImage image = window->grab().toImage();
    // The client area is the design's, in pixels at 15 twips each, under the menu bar.
    EXPECT_EQ(image.width(), static_cast<int>(game->ScaleWidth / 15));
    EXPECT_GE(image.height(), static_cast<int>(game->ScaleHeight / 15));
    look::Keep(image, "game_screen.png");
    if (std::getenv("RK_SCREENSHOTS")) {
        app.dispatch([&] {
            game->fraExtraSkaterH.Visible = true;
            game->imgLines.Visible = true;
            game->ImgAwaySH(3).Visible = true;
            game->lblNameHome(0).Caption = "Select Extra Skater";
            game->lblNameHome(6).Caption = "PULL THE GOALIE";
        });
        look::Keep(window, "game_screen_overlays.png");
        app.dispatch([&] { app.frmFAC().Show(); });
        screen.keep(app.frmFAC(), "deck_window.png");
    }
    app.dispatch([&] { game->Hide(); });
}

// Maximized or dragged larger, the board draws every cell larger by one factor; the
// model keeps its twips.
TEST(GameScreenLook, AnEnlargedBoardDrawsEveryCellLarger) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app);
    QWidget* window = host.windowOf(*game);
    ASSERT_NE(window, nullptr);
    const QSize design = window->size();
    const double width = game->ScaleWidth;
    const QRect name = host.widgetOf(game->lblNameAway(1))->geometry();
    const int fontSize = look::DrawnFont(host.widgetOf(game->lblNameAway(1))).pixelSize();
    const QSize larger(design.width() * 3 / 2, design.height() * 3 / 2);
    window->resize(larger);
    ASSERT_TRUE(qt_testing::waitUntil([&] { return window->size() == larger; }));
    const QRect big = host.widgetOf(game->lblNameAway(1))->geometry();
    EXPECT_NEAR(big.left(), name.left() * 1.5, 1.5);
    EXPECT_NEAR(big.top(), name.top() * 1.5, 1.5);
    EXPECT_NEAR(big.width(), name.width() * 1.5, 1.5);
    EXPECT_NEAR(big.height(), name.height() * 1.5, 1.5);
    EXPECT_NEAR(look::DrawnFont(host.widgetOf(game->lblNameAway(1))).pixelSize(), fontSize * 1.5, 1.0);
    EXPECT_EQ(game->ScaleWidth, width);
    look::Keep(window, "game_screen_enlarged.png");
    app.dispatch([&] { game->Hide(); });
}

// Whether the caption shows whole in its label: every word on a line of its own at most,
// every line inside the frame.
bool ShowsWhole(QWidget* widget, std::string* why) {
    auto* label = dynamic_cast<rkqt::LabelWidget*>(widget);
    if (!label) return false;
    const QRect inside = label->contentsRect();
    const QRect text = QFontMetrics(look::DrawnFont(label))
                           .boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, label->text());
    *why = label->text().toStdString() + ": " + std::to_string(text.width()) + "x" + std::to_string(text.height()) +
           " in " + std::to_string(inside.width()) + "x" + std::to_string(inside.height());
    return text.width() <= inside.width() && text.height() <= inside.height();
}

// The longest captions of the last play, and the longest names of the sample league as
// its player.
TEST(GameScreenLook, TheLastPlayAndItsPlayerShowWhole) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app);
    std::string why;
    auto check = [&](ui::Label& cell, const std::string& text) {
        app.dispatch([&] { cell.Caption = text; });
        EXPECT_TRUE(ShowsWhole(host.widgetOf(cell), &why)) << cell.displayName() << ": " << why;
    };
    for (const char* play : {"MISCONDUCT PENALTY", "BREAKAWAY SHOT5", "OUT-OF-PLAY (fo)", "EMPTY NET GOAL",
                             "INTERCEPTION", "BLOCKED SHOT"})
        check(game->lblAction(1), play);
    check(game->lblAction(2), "Rafferty Thistlebrook");
    check(game->lblAction(2), "Idris Lindqvist-Moor");
    check(game->lblAction(2), "K. Sato");
    if (std::getenv("RK_SCREENSHOTS")) {
        app.dispatch([&] {
            game->fraExtraSkaterH.Visible = true;
            game->lblAction(1).Caption = "MISCONDUCT PENALTY";
            game->lblAction(2).Caption = "Rafferty Thistlebrook";
        });
        screen.keep(*game, "game_screen_longest.png");
    }
    app.dispatch([&] { game->Hide(); });
}

}  // namespace
