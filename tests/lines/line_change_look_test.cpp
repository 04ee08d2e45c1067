// Line changes through the Qt host, offscreen: "Auto Line" clicked with the mouse at even
// strength, then during a power play of the away team, and the change-lines picture. The
// board shows what the store holds. With RK_SCREENSHOTS set to a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "line_fixture.h"
#include "lineups/auto_line_sheet.h"
#include "support/look_fixture.h"

namespace {

using lines_test::Name;

class LineChangeLook : public ::testing::Test {
protected:
    LineChangeLook() {
        app().dispatch([&] {
            lines_test::FillTeams(app());
            game().lblTeamA(1).Caption = "Harbor City";
            game().lblTeamH(1).Caption = "Northfield";
            game().Show();
        });
    }
    ~LineChangeLook() override {
        app().dispatch([&] { game().Hide(); });
    }

    Program& app() { return screen.app; }
    FrmGame& game() { return app().frmGame(); }
    QWidget* widget(const ui::Control& c) { return screen.widget(c); }
    std::string shown(const ui::Label& l) { return screen.shown(l); }
    void click(const ui::Control& c) {
        QTest::mouseClick(widget(c), Qt::LeftButton);
        qt_testing::waitUntil([] { return false; }, 30);
    }
    void drawn(AutoLineSheet& sheet, const char* line, const char* pair) {
        app().dispatch([&] {
            sheet.lblNextFor(0).Caption = line;
            sheet.lblNextDef(0).Caption = pair;
        });
    }
    void save(const char* name) { screen.keep(game(), name); }

    look::OnScreen screen;
};

TEST_F(LineChangeLook, AutoLineAtEvenStrengthAndOnAPowerPlay) {
    save("lines_before.png");
    // Even strength: the away team has the puck; its drawn line 3 and pair 2 go on.
    app().dispatch([&] { game().modePosAway(); });
    drawn(app().frmAutoLineA(), "3", "2");
    click(game().cmdALAway);
    EXPECT_EQ(shown(game().lblNameAway(1)), Name(Side::Away, "LW3"));
    EXPECT_EQ(shown(game().lblNameAway(4)), Name(Side::Away, "RD2"));
    EXPECT_EQ(shown(game().lblEvenAway(1)), "EVEN");
    save("lines_auto_even.png");

    // A home minor: the away power-play unit 1 and the home penalty-kill unit 1.
    app().dispatch([&] {
        game().lblPenBoxH(1).Caption = Name(Side::Home, "C1");
        game().lblPenTimeH(1).Caption = "2:00";
        app().state().PenaltyPending = 1;
    });
    click(game().cmdALAway);
    click(game().cmdALHome);
    EXPECT_EQ(shown(game().lblNameAway(3)), Name(Side::Away, "C2"));
    EXPECT_EQ(shown(game().lblEvenAway(3)), "PP");
    EXPECT_EQ(shown(game().lblEvenHome(1)), "SH");
    EXPECT_TRUE(widget(game().ImgHomeSH(3))->isVisible());
    EXPECT_EQ(app().frmStats().lblPPA.Caption, "1");
    save("lines_auto_power_play.png");

    // The penalty ends; the picture is shown and clicked: both teams back at even strength.
    app().dispatch([&] {
        game().lblPenBoxH(1).Caption = game().lblPenTimeH(1).Caption = "";
        app().state().AwayPPCounted = app().state().HomeSHCounted = 0;
        game().imgLines.Visible = true;
    });
    drawn(app().frmAutoLineA(), "4", "1");
    drawn(app().frmAutoLineH(), "2", "3");
    save("lines_picture.png");
    click(game().imgLines);
    EXPECT_FALSE(widget(game().imgLines)->isVisible());
    EXPECT_EQ(shown(game().lblNameAway(1)), Name(Side::Away, "LW4"));
    EXPECT_EQ(shown(game().lblNameHome(3)), Name(Side::Home, "C2"));
    EXPECT_FALSE(widget(game().ImgHomeSH(3))->isVisible());
    save("lines_after_picture.png");
}

}  // namespace
