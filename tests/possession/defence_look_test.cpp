// The board after a forced dump-in, a blocked shot, an interception and an assist pass,
// played with the mouse through the Qt host, offscreen, on the program folder's own card
// file. With RK_SCREENSHOTS set to a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <map>

#include "../game/board_fixture.h"
#include "../game/game_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "support/look_fixture.h"

namespace {

TEST(DefenceLook, TheBoardAfterADumpInABlockAnInterceptionAndAnAssistPass) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = &game_test::ShowSampleBoard(app, [&](FrmGame& g) {
        for (Side s : {Side::Away, Side::Home})
            for (int p = 1; p <= 5; ++p) app.frmStats().side(s).lblName(p).Caption = g.side(s).lblName(p).Caption;
        // The card file's cards in their order: the first deals show cards 3, 4, 5.
        app.random().script(game_test::Draws(game_test::InOrder(200), 200));
        app.frmFAC();
        g.lblCom(2).Caption = "Forced Dump In if C (DEF 4+)";
    });
    auto click = [&](const ui::Control& c) {
        QWidget* w = host.widgetOf(c);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << c.displayName();
        QTest::mouseClick(w, Qt::LeftButton);
        qt_testing::waitUntil([] { return false; }, 50);
    };
    auto shown = [&](const ui::Label& l) { return look::Shown(host, l); };
    // The colour most of the cell shows, as it is painted.
    auto back = [&](const ui::Control& c) {
        const QImage image = host.widgetOf(c)->grab().toImage();
        std::map<QRgb, int> count;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
        return QColor(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    };
    const QColor green(0, 255, 0);

    // The home centre forces the away team to dump the puck in; card 3's dump-in text
    // gives the home LD the puck.
    click(game->lblDefHome(3));
    EXPECT_EQ(shown(game->lblCom(1)), "DUMP IN");
    EXPECT_EQ(shown(game->lblCom(2)), "DEF LD picks it up");
    EXPECT_EQ(back(game->lblLPHome(2)), green);
    EXPECT_EQ(back(game->lblLD(2)), green);
    EXPECT_NE(back(game->lblLD(1)), green);
    screen.keep(*game, "defence_dump_in.png");

    // A home shot blocked by the away LW; card 5's loose puck names a player of each team.
    app.dispatch([&] {
        game->lblAction(1).Caption = "SHOT2";
        game->lblAction(2).Caption = "K. Sato";
        game->lblCom(1).Caption = "SHOT TO: C";
        game->lblCom(2).Caption = "Blocked if LW (BLK 2+)";
        game->lblBlkRateA(1).BackColor = ClickNextColor;
    });
    click(game->lblBlkAway(1));
    EXPECT_EQ(shown(game->lblCom(1)), "LOOSE PUCK");
    EXPECT_EQ(shown(game->lblCom(2)), "Home LD vs Vis. RW");
    EXPECT_EQ(shown(game->lblAction(1)), "BLOCKED SHOT");
    EXPECT_EQ(back(game->lblLPHome(2)), green);
    EXPECT_EQ(back(game->lblLPAway(5)), green);
    EXPECT_NE(back(game->lblBlkRateA(1)), green);
    EXPECT_EQ(app.frmStats().lblBsWsAway(1).Caption, "1");
    screen.keep(*game, "defence_block.png");

    // The away LD intercepts; card 6 passes to the RD, who sets up a shot: card 7 names
    // the RW (green) and the LD in brackets (yellow), each with its "WIDE" shown.
    app.dispatch([&] { game->lblCom(2).Caption = "Interception if LD+RD (DEF 7+)"; });
    click(game->lblDefAway(2));
    EXPECT_EQ(shown(game->lblCom(1)), "PASS TO: RD          #18");
    EXPECT_EQ(back(game->lblPassA(4)), green);
    EXPECT_EQ(back(game->lblLW(1)), green);
    screen.keep(*game, "defence_interception.png");
    click(game->lblAstAway(4));
    EXPECT_EQ(shown(game->lblCom(2)), "(LD)");
    EXPECT_EQ(back(game->lblAst3Away(5)), green);
    EXPECT_EQ(back(game->lblAst3Away(2)), QColor(255, 255, 0));
    EXPECT_TRUE(host.widgetOf(game->lblWideAway(5))->isVisible());
    EXPECT_TRUE(host.widgetOf(game->lblWideAway(2))->isVisible());
    EXPECT_FALSE(host.widgetOf(game->lblWideAway(1))->isVisible());
    screen.keep(*game, "defence_assist_pass.png");
    app.dispatch([&] { game->Hide(); });
}

}  // namespace
