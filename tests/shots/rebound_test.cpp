// The rebound: its read-out, who reaches the puck or contests it, and the wide shot that a
// shooter who reaches it may take.
#include <gtest/gtest.h>

#include "shots_fixture.h"

namespace {

using namespace shots_test;

class Rebounds : public ShotsTest {
protected:
    // The cells a rebound lights, by team (A, H) and position: LP cell, the whole assist
    // row, the WIDE label shown.
    std::string litCells() {
        // Away cells come before home, positions 1..5, and for each position LP, then AST, then
        // WIDE. A home-LD rebound reached by the shooter gives "LPH2 ASTH2 WIDEH2".
        std::string s;
        for (Side side : {Side::Away, Side::Home}) {
            FrmGame::SideCells t = game().side(side);
            const std::string team = side == Side::Away ? "A" : "H";
            for (int p = 1; p <= 5; ++p) {
                auto add = [&](const char* what) { s += (s.empty() ? "" : " ") + std::string(what) + team + std::to_string(p); };
                if (lit(t.lblLPRate(p))) add("LP");
                // AST is added only when all six assist cells of the position are lit.
                bool row = true;
                for (ui::Array<ui::Label>* a : {&t.lblAst5, &t.lblAst4, &t.lblAst3, &t.lblAst2, &t.lblAst1, &t.lblAst0})
                    row = row && lit((*a)(p));
                if (row) add("AST");
                if (t.lblWide(p).Visible) add("WIDE");
            }
        }
        return s;
    }
    // The team whose header row shows the puck: "A", "H" or "-".
    std::string possession() {
        // Away is checked first, so if both rows were lit this would read "A".
        if (lit(game().lblLW(1))) return "A";
        if (lit(game().lblLW(2))) return "H";
        return "-";
    }
    // Both header rows go back to the unlit colour, so possession() reads only what the rebound
    // itself lights.
    void noPossession() {
        for (int row : {1, 2})
            for (ui::Array<ui::Label>* h : {&game().lblLW, &game().lblLD, &game().lblC, &game().lblRD, &game().lblRW})
                (*h)(row).BackColor = ButtonTextColor;
    }
};

TEST_F(Rebounds, TheReboundLineSaysWhoReachesThePuck) {
    start();
    struct Case {
        const char* text;
        Side saving;
        const char* possession;
        const char* lit;
    };
    // The shooter is Other(saving), so "Off" is the shooter's team. "Def RW" with the away goalie
    // saving lights the away RW (LPA5). A named player on the shooting team also gets the assist
    // row and the wide shot. The lower-case text and the one with a double space match nothing.
    const Case cases[] = {
        {"Home LD", Side::Away, "H", "LPH2 ASTH2 WIDEH2"},
        {"Home LD", Side::Home, "H", "LPH2"},
        {"Vis. RW", Side::Away, "A", "LPA5"},
        {"Vis. RW", Side::Home, "A", "LPA5 ASTA5 WIDEA5"},
        {"Def RW", Side::Away, "A", "LPA5"},
        {"Def RW", Side::Home, "H", "LPH5"},
        {"Off LD", Side::Home, "A", "LPA2 ASTA2 WIDEA2"},
        {"Home C behind the net", Side::Away, "H", "LPH3 ASTH3 WIDEH3"},
        {"Off C vs Def C", Side::Away, "H", "LPA3 LPH3 ASTH3 WIDEH3"},
        {"Off C vs Def C", Side::Home, "A", "LPA3 ASTA3 WIDEA3 LPH3"},
        {"Off LW vs Def RD", Side::Away, "H", "LPA4 LPH1 ASTH1 WIDEH1"},
        {"Off RD, then Def LW", Side::Home, "A", "LPA4 ASTA4 WIDEA4 LPH1"},
        {"Off RW vs Def LD", Side::Home, "A", "LPA5 ASTA5 WIDEA5 LPH2"},
        {"Off LW vs Def LW", Side::Away, "H", "LPH1 ASTH1 WIDEH1"},
        {"home LD", Side::Away, "-", ""},
        {"Home  LD", Side::Home, "-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.saving == Side::Away ? " / away saves" : " / home saves"));
        deal({{"txtRebound1", c.text}, {"txtRebound2", "then the pass"}});
        shoot(Other(c.saving), 3, 2);
        // This runs after the shot and before the rebound, so any lit header cell comes from the
        // rebound.
        noPossession();
        click(side(c.saving).lblReb);
        EXPECT_EQ(line(1), std::string("REB:     ") + c.text);
        EXPECT_EQ(line(2), "then the pass");
        EXPECT_EQ(possession(), c.possession);
        EXPECT_EQ(litCells(), c.lit);
    }
}

TEST_F(Rebounds, AReboundIsASaveThatDealsAndLeavesTheShooterNamed) {
    FrmGame& g = start();
    app().state().SoundOn = 1;
    deal({{"txtStrategy2", "DEF FC=0"}, {"txtRebound1", "Def C"}});
    g.optFC0A.Value = true;
    shoot(Side::Home, 4, 1);
    ASSERT_EQ(g.lblCom(3).BackColor, AlertColor);
    const std::string card = app().frmFAC().txtNum.Text;
    click(g.lblRebA);
    EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + kAway + ": SAVE - P. Halloran - REBOUND");
    EXPECT_EQ(host.sounds().back(), folder() + "/sounds/crowdA.wav");
    // A rebound deals a new card, unlike the held puck and out-of-play that keep it.
    EXPECT_NE(app().frmFAC().txtNum.Text, card);
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(g.lblAction(1).Caption, "REBOUND");
    EXPECT_EQ(g.lblAction(2).Caption, "A. Moreau");
    EXPECT_EQ(box(Side::Home).lblSog(1).Caption, "1");
    EXPECT_EQ(g.lblSOGH(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSvPer(1).Caption, "100%");
}

TEST_F(Rebounds, AContestThenAWideShotThenTheLoosePuck) {
    FrmGame& g = start();
    app().state().SoundOn = 1;
    deal({{"txtRebound1", "Off C vs Def C"}, {"txtLoosePuck", "Loose puck to Vis. RW"}});
    shoot(Side::Home, 2, 4);
    click(g.lblRebA);
    // With "Off C vs Def C" and the away goalie saving, the home C wins the contest and may shoot
    // wide.
    ASSERT_TRUE(g.lblWideHome(3).Visible);
    const std::string card = app().frmFAC().txtNum.Text;
    click(g.lblWideHome, 3);
    EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + kHome + ": WIDE SHOT R. Novak");
    EXPECT_EQ(host.sounds().back(), folder() + "/sounds/shotH.wav");
    EXPECT_NE(app().frmFAC().txtNum.Text, card);
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(line(1), "LOOSE PUCK");
    EXPECT_EQ(line(2), "Loose puck to Vis. RW");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(g.lblAction(1).Caption, "WIDE SHOT");
    EXPECT_EQ(g.lblAction(2).Caption, "R. Novak");
    EXPECT_EQ(box(Side::Home).lblWds(3).Caption, "1");
    // Row 3 is the shooter's position and row 0 the team total.
    EXPECT_EQ(box(Side::Home).lblWds(0).Caption, "1");
    // The loose puck: the away right wing may take it; the possession stays the rebound's.
    EXPECT_EQ(litCells(), "LPA5");
    EXPECT_EQ(possession(), "H");
    // A wide shot is no shot on goal.
    EXPECT_EQ(g.lblSOGH(1).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblSog(0).Caption, "1");
}

TEST_F(Rebounds, AWideShotCountsForTheShootersSpecialTeams) {
    FrmGame& g = start();
    GameState& st = app().state();
    struct Case {
        int pp, pk;
        const char* ppWide;
        const char* shWide;
    };
    // Counts build up over the cases. Here (1,0) adds a power-play wide shot and (0,2) a
    // short-handed one. (2,1) has both units set, so both go up, to "2" and "2".
    const Case cases[] = {{0, 0, "0", "0"}, {1, 0, "1", "0"}, {0, 2, "1", "1"}, {2, 1, "2", "2"}};
    deal({{"txtLoosePuck", "Nobody"}});
    for (const Case& c : cases) {
        st.AwayPPUnit = static_cast<int16_t>(c.pp);
        st.AwayPKUnit = static_cast<int16_t>(c.pk);
        // The wide label is made visible by hand before each click instead of through a rebound.
        g.lblWideAway(2).Visible = true;
        click(g.lblWideAway, 2);
        EXPECT_EQ(box(Side::Away).lblPPWds(1).Caption, c.ppWide);
        EXPECT_EQ(box(Side::Away).lblSHWds(1).Caption, c.shWide);
    }
    // Four clicks on position 2 make four wide shots in row 2, and home's power-play count stays
    // at zero.
    EXPECT_EQ(box(Side::Away).lblWds(2).Caption, "4");
    EXPECT_EQ(box(Side::Home).lblPPWds(1).Caption, "0");
}

TEST_F(Rebounds, AWideShotsLoosePuckMayAnnounceAnInjury) {
    FrmGame& g = start();
    // The "INJ?" loose-puck text with injuries on brings up the message box and lights both the
    // loose-puck cell and the injury cell of the home LD.
    app().state().InjuriesOn = 1;
    deal({{"txtLoosePuck", "FO: INJ? Home LD"}});
    host.expectMsgBox("Possible Injury");
    g.lblWideAway(4).Visible = true;
    click(g.lblWideAway, 4);
    EXPECT_TRUE(lit(g.lblLPHome(2)));
    EXPECT_TRUE(lit(g.lblInjHome(2)));
}

}  // namespace
