// The shot read-out: the two cards it joins, the shooter and the goalie card's column lit,
// the strategy mark, the named blocker or wide-shot defender, the breakaway and the
// penalty shot's goal ranges.
#include <gtest/gtest.h>

#include "shots_fixture.h"

namespace {

using namespace shots_test;

class ShotReadOut : public ShotsTest {};

TEST_F(ShotReadOut, JoinsTheNewCardsResultWithTheBlockAndStrategyOfTheCardBefore) {
    FrmGame& g = start();
    struct Case {
        Side side;
        int column, position;
    };
    for (const Case& c : {Case{Side::Home, 2, 4}, Case{Side::Away, 0, 1}, Case{Side::Away, 5, 3}, Case{Side::Home, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.column) + " by " + std::to_string(c.position));
        side(c.side).lblName(0).Caption = c.position == 0 ? "X. Tra" : "";
        const std::string before = app().frmFAC().txtNum.Text;
        shoot(c.side, c.column, c.position);
        const std::string dealt = app().frmFAC().txtNum.Text;
        ASSERT_NE(dealt, before);
        const std::string shooter = side(c.side).lblName(c.position).Caption;
        const std::string shot = "SHOT" + std::to_string(c.column);
        EXPECT_EQ(lastLogLine(), "P-1 20:00 " + std::string(c.side == Side::Away ? kAway : kHome) + ": " + shot + " " + shooter);
        EXPECT_EQ(line(1), "SHOT         c" + dealt + ".Shots1");
        EXPECT_EQ(line(2), "c" + before + ".Shots2");
        EXPECT_EQ(line(3), "c" + before + ".Strategy2");
        EXPECT_EQ(g.lblAction(1).Caption, shot);
        EXPECT_EQ(g.lblAction(2).Caption, shooter);
        EXPECT_EQ(app().state().ShotColumn, c.column);
        EXPECT_EQ(g.lblTime(0).Caption, "20:00");
        FrmGame::SideCells card = side(Other(c.side)), own = side(c.side);
        ui::Array<ui::Label>* shotLabels[] = {&own.lblSH0, &own.lblSH1, &own.lblSH2, &own.lblSH3, &own.lblSH4, &own.lblSH5};
        EXPECT_TRUE(lit((*shotLabels[c.column])(c.position)));
        for (int k = 0; k <= 5; ++k) {
            EXPECT_EQ(lit(card.lblGoalRate(k)), k == c.column) << k;
            EXPECT_EQ(lit(card.lblOOPRate(k)), k == c.column) << k;
            EXPECT_FALSE(lit(own.lblHeldRate(k)));
        }
    }
    // Nothing is counted by the shot itself.
    EXPECT_EQ(g.lblSOGA(1).Caption, "0");
    EXPECT_EQ(g.lblSOGH(1).Caption, "0");
    EXPECT_EQ(perPeriod(Side::Away)(5).Caption, "0");
}

TEST_F(ShotReadOut, AVacantPositionTakesNoShot) {
    FrmGame& g = start();
    const std::string logged = log(), card = app().frmFAC().txtNum.Text;
    shoot(Side::Away, 3, 0);  // no extra skater on
    click(side(Side::Away).lblBrk, 0);
    EXPECT_EQ(log(), logged);
    EXPECT_EQ(app().frmFAC().txtNum.Text, card);
    EXPECT_EQ(g.lblAction(2).Caption, "M. Okafor");
}

TEST_F(ShotReadOut, TheDefendingTeamsForecheckersMarkTheStrategyLine) {
    FrmGame& g = start();
    struct Case {
        const char* strategy;
        int option;  // the defending team's forecheckers 0..3
        bool red;
    };
    const Case cases[] = {
        {"DEF FC=0 or 1", 1, true},  {"DEF FC=0 or 1", 2, false}, {"DEF FC=0 or 1", 0, true},
        {"DEF FC=3", 3, true},       {"DEF FC=3", 1, false},      {"DEF FC=1 tight", 1, true},
        {"DEF PHY=LOW", 0, false},   {"def FC=0", 0, false},
    };
    for (Side shooter : {Side::Away, Side::Home})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.strategy) + " / " + std::to_string(c.option));
            FrmGame::SideCells d = side(Other(shooter)), own = side(shooter);
            ui::OptionButton* fc[] = {&d.optFC0, &d.optFC1, &d.optFC2, &d.optFC3};
            fc[c.option]->Value = true;
            // The shooting team's own option never matters.
            own.optFC0.Value = true;
            d.optLow.Value = true;  // the physical-play lines are not the shot's
            deal({{"txtStrategy2", c.strategy}, {"txtShots2", "Shot on goal"}});
            shoot(shooter, 1, 2);
            EXPECT_EQ(g.lblCom(3).BackColor, c.red ? AlertColor : RestColor);
        }
}

TEST_F(ShotReadOut, AgainstAPulledGoalieTheBlockAndWideLinesMarkForecheckersZero) {
    FrmGame& g = start();
    g.fraExtraSkaterH.Visible = true;  // the home goalie is pulled
    g.optFC2H.Value = true;
    struct Case {
        const char* line2;
        const char* line3;
        bool red;
        ui::Label* lit;
    };
    const Case cases[] = {
        {"Blocked if LD", "DEF FC=0 or 1", true, &g.lblBlkRateH(2)},
        {"Wide shot if DEF C", "DEF FC=1", false, &g.lblDefRateH(3)},
        {"Wide shot if DEF RW", "DEF FC=0", true, &g.lblDefRateH(5)},
        {"Shot on goal", "DEF FC=0", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        deal({{"txtShots2", c.line2}, {"txtStrategy2", c.line3}});
        shoot(Side::Away, 4, 5);
        EXPECT_EQ(g.lblCom(3).BackColor, c.red ? AlertColor : RestColor);
        for (int p = 0; p <= 5; ++p) {
            EXPECT_EQ(lit(g.lblBlkRateH(p)), &g.lblBlkRateH(p) == c.lit) << p;
            EXPECT_EQ(lit(g.lblDefRateH(p)), &g.lblDefRateH(p) == c.lit) << p;
            EXPECT_FALSE(lit(g.lblBlkRateA(p)));
        }
    }
    // The shooting team's own pulled goalie changes nothing.
    g.fraExtraSkaterH.Visible = false;
    g.fraExtraSkaterA.Visible = true;
    deal({{"txtShots2", "Blocked if LD"}, {"txtStrategy2", "DEF FC=0"}});
    shoot(Side::Away, 4, 5);
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);
}

// After a giveaway the breakaway shows the shot result alone; the goalie's save counts it.
TEST_F(ShotReadOut, AGiveawayToABreakawayToAHeldPuck) {
    FrmGame& g = start();
    app().state().PenaltyShot = 1;
    g.optFC0H.Value = true;
    // Where the home giveaway leaves the board: the away LD may break away.
    g.lblCom(2).Caption = "If break then BRK otherwise PASS";
    g.lblBrkAway(2).BackColor = ClickNextColor;
    g.lblBrkRateA(2).BackColor = ClickNextColor;
    deal({{"txtShots2", "Blocked if LD"}, {"txtStrategy2", "DEF FC=0"}, {"txtShots1", "Big save chance"}});
    click(g.lblBrkAway, 2);
    EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + kAway + ": BREAKAWAY SHOT5 T. Lindqvist");
    EXPECT_EQ(line(1), "SHOT         Big save chance");
    EXPECT_EQ(line(2), "");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);
    EXPECT_EQ(g.lblAction(1).Caption, "BREAKAWAY SHOT5");
    EXPECT_EQ(g.lblAction(2).Caption, "T. Lindqvist");
    EXPECT_EQ(app().state().ShotColumn, 5);
    EXPECT_EQ(app().state().BreakawayShot, 0);
    EXPECT_TRUE(lit(g.lblSH5Away(2)));
    EXPECT_EQ(g.lblBrkAway(2).BackColor, GreyRestColor);
    EXPECT_EQ(g.lblBrkRateA(2).BackColor, GreyRestColor);
    EXPECT_TRUE(lit(g.lblHeldRateH(5)));
    EXPECT_FALSE(lit(g.lblBlkRateH(2)));

    click(g.lblHeldH);
    EXPECT_EQ(line(1), "FACE OFF");
    EXPECT_EQ(g.lblSOGA(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSog(2).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblSogG(1).Caption, "1");
    EXPECT_EQ(perPeriod(Side::Away)(1).Caption, "1");
}

// A penalty shot is announced by AST / MAJ and taken from column 5; its lines give the
// goal ranges, a save ends it, and any other column reads the card.
TEST_F(ShotReadOut, ThePenaltyShotRoad) {
    FrmGame& g = start();
    deal({{"txtShots2", "Shot on goal"}, {"txtStrategy2", "DEF FC=3"}});
    g.optFC3H.Value = true;
    struct Case {
        const char* goalRange;
        const char* breakaway;
        const char* line2;
    };
    const Case cases[] = {
        {"1-12", "3", "1-15 = Goal"},
        {"1-9", "4", "1-13 = Goal"},  // one digit after the dash is still the top of the range
        {"1-12", "", "1-12 = Goal"},
        {"7", "2", "1-9 = Goal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goalRange);
        app().state().PenaltyShot = 1;
        g.lblGoalRateH(5).Caption = c.goalRange;
        g.lblBrkRateA(3).Caption = c.breakaway;
        // Other columns read the card, for either team alike.
        shoot(Side::Away, 0, 3);
        EXPECT_EQ(line(2), "Shot on goal");
        shoot(Side::Away, 4, 3);
        EXPECT_EQ(line(2), "Shot on goal");
        shoot(Side::Away, 5, 3);
        EXPECT_EQ(line(2), c.line2);
        EXPECT_EQ(line(3), "90-99 = Goal");
        // The mark was made from the card's strategy line.
        EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
        EXPECT_EQ(app().state().PenaltyShot, 1) << "the goal reads it";
        // The goalie's save ends the penalty shot: the next column-5 shot reads the card.
        click(g.lblRebH);
        EXPECT_EQ(app().state().PenaltyShot, 0);
        shoot(Side::Away, 5, 3);
        EXPECT_EQ(line(2), "Shot on goal");
    }
    app().state().PenaltyShot = 1;
    shoot(Side::Home, 0, 3);
    EXPECT_EQ(line(2), "Shot on goal");
    EXPECT_EQ(line(3), "DEF FC=3");
}

}  // namespace
