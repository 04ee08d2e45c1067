// The defensive play, "DEF": the forced wide shot, the forced dump-in and the interception,
// each from what instruction line 2 says, for both teams.
#include <gtest/gtest.h>

#include "defence_fixture.h"
#include "game/flow/board_colors.h"

namespace {

using defence_test::DefenceTest;
using game_test::kAway;
using game_test::kHome;

const std::string kTen(10, ' ');

TEST_F(DefenceTest, ALineThatNamesNoDefensivePlayOnlyPutsTheBoardAtRest) {
    FrmGame& g = startWith();
    ASSERT_EQ(g.lblCom(2).Caption, "Takeaway if LD (TAKE 6+)");
    ASSERT_EQ(g.lblTakeRateH(2).BackColor, ClickNextColor);
    const std::string before = log();
    const auto counts = boxCaptions();
    g.lblDefHome(2).userClick();
    EXPECT_EQ(g.lblTakeRateH(2).BackColor, RestColor);
    EXPECT_EQ(lit(), "");
    EXPECT_EQ(log(), before);
    EXPECT_EQ(boxCaptions(), counts);
    EXPECT_EQ(deckNumber(), 1);
    EXPECT_EQ(g.lblAction(1).Caption, "PASS");
}

TEST_F(DefenceTest, AForcedWideShotCountsTheShooterAndTheDefenderAtTheirStrengthsAndLightsTheLoosePuck) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith({{3, {{"LoosePuck", "Off LW vs Def RD"}}}, {4, {{"LoosePuck", "Off LW vs Def RD"}}}});
    GameState& st = app().state();
    st.AwayPPUnit = 1;
    st.HomePKUnit = 1;
    // A home shot read-out: the away LD may force it wide.
    g.lblAction(1).Caption = "SHOT3";
    g.lblAction(2).Caption = "R. Novak";
    g.lblCom(2).Caption = "Wide shot if DEF LD (DEF 5+)";
    g.lblCom(3).BackColor = AlertColor;
    g.lblDefAway(2).userClick();

    EXPECT_TRUE(log().ends_with("P-1 20:00 Harbor City: FORCED WIDE SHOT by T. Lindqvist\r\n"));
    EXPECT_EQ(host.sounds(), std::vector<std::string>{folder() + "/sounds/crowdA.wav"});
    EXPECT_EQ(deckNumber(), 3);
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    EXPECT_EQ(g.lblAction(1).Caption, "FORCED WIDE SHOT");
    EXPECT_EQ(g.lblAction(2).Caption, "T. Lindqvist");
    EXPECT_EQ(g.lblCom(1).Caption, "LOOSE PUCK");
    EXPECT_EQ(g.lblCom(2).Caption, "Off LW vs Def RD");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=0 or 1: defender acts");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    // The home shooter's wide shot, short-handed; the away defender's, on the power play.
    EXPECT_EQ(box(Side::Home).lblWds(3).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblWds(0).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblSHWds(1).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblPPWds(1).Caption, "0");
    EXPECT_EQ(box(Side::Away).lblBsWs(2).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblBsWs(0).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblPPBsWs(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSHBsWs(1).Caption, "0");
    // "Off" is the shooting team.
    EXPECT_EQ(litLP(), "A4 H1");
    EXPECT_EQ(lit(), "lblLPAway(4) lblLPHome(1)");
    EXPECT_TRUE(hasThePuck(Side::Away));

    // The home twin: the away shooter, the home defender, "Off" the away team.
    st.AwayPPUnit = st.HomePKUnit = 0;
    g.lblAction(2).Caption = "M. Okafor";
    g.lblCom(2).Caption = "Wide shot if DEF C (DEF 3+)";
    g.lblDefHome(3).userClick();
    EXPECT_TRUE(log().ends_with("P-1 20:00 Northfield: FORCED WIDE SHOT by R. Novak\r\n"));
    EXPECT_EQ(host.sounds().back(), folder() + "/sounds/crowdH.wav");
    EXPECT_EQ(box(Side::Away).lblWds(3).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblBsWs(3).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblPPWds(1).Caption, "0");
    EXPECT_EQ(litLP(), "A1 H4");
}

// The dump-in texts: the first of the two new cards is read (its back field shows after
// the second deal), and each text lights its LP cells and may give the defenders the puck.
TEST_F(DefenceTest, AForcedDumpInReadsTheFirstNewCardsDumpInAndActsOnIt) {
    struct Case {
        const char* text;
        Side defending;
        const char* lp;
        bool defendersGetThePuck;
    };
    const Case cases[] = {
        {"Puck Battle: Off LW along the boards with Def RD", Side::Home, "A1 H4", false},
        {"Goalie recovers leaves for RD", Side::Away, "A4", true},
        {"Goalie recovers leaves for LD", Side::Home, "H2", true},
        {"DEF LD picks it up", Side::Home, "H2", true},
        {"DEF RD picks it up", Side::Away, "A4", true},
        {"Puck Battle: Off C vs Def C", Side::Away, "A3 H3", false},
        {"Puck Battle: Off RW vs Def LD", Side::Home, "A5 H2", false},
        {"Puck Battle: Off RW in the corner with Def LD", Side::Away, "A2 H5", false},
        {"Puck Battle: Vis C vs Home C", Side::Home, "A3 H3", false},
        {"Puck Battle: Vis LW vs Home RD", Side::Away, "A1 H4", false},
        {"Puck Battle: Vis RW vs Home LD", Side::Home, "A5 H2", false},
        // Pairings the dump-in table does not hold.
        {"Puck Battle: Off LW vs Def LD", Side::Home, "", false},
        {"Off C vs Def C", Side::Home, "", false},
    };
    defence_test::CardTexts cards;
    int card = 3;
    for (const Case& c : cases) {
        cards[card]["DumpIns"] = c.text;
        card += 2;
    }
    app().state().SoundOn = 1;
    FrmGame& g = startWith(cards);
    const auto counts = boxCaptions();
    card = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.clearRecords();
        const Side attacking = Other(c.defending);
        g.modePos(attacking);
        g.lblCom(2).Caption = "Forced Dump In if C (DEF 4+)";
        g.side(c.defending).lblDef(3).userClick();
        EXPECT_EQ(deckNumber(), card + 1);
        EXPECT_EQ(g.lblCom(1).Caption, "DUMP IN");
        EXPECT_EQ(g.lblCom(2).Caption, c.text);
        EXPECT_EQ(g.lblAction(1).Caption, "DUMP IN");
        EXPECT_EQ(g.lblAction(2).Caption, g.side(c.defending).lblName(3).Caption);
        EXPECT_EQ(litLP(), c.lp);
        EXPECT_EQ(hasThePuck(c.defending), c.defendersGetThePuck);
        EXPECT_EQ(hasThePuck(attacking), !c.defendersGetThePuck);
        EXPECT_EQ(host.sounds(), std::vector<std::string>{folder() + "/sounds/pass.wav"});
        card += 2;
    }
    EXPECT_TRUE(log().ends_with("P-1 20:00 Northfield: DUMP IN R. Novak\r\n"));
    EXPECT_EQ(game_test::Count(log(), ": DUMP IN "), std::size(cases));
    // Nothing is counted and no time passes.
    EXPECT_EQ(boxCaptions(), counts);
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=0 or 1: defender acts");
}

TEST_F(DefenceTest, AnInterceptionRunsTheClockGivesThePuckCountsAndShowsThePassReadOut) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith({{3, {{"PassTo1", "RW"}, {"Action", "Takeaway if C (TAKE 5+)"},
                                 {"Strategy1", "DEF FC=3: no defensive play"}}}});
    GameState& st = app().state();
    st.HomePKUnit = 1;
    g.optFC3A.Value = true;  // the away team, now defending, plays three forecheckers
    FrmStats& stats = app().frmStats();
    stats.lblPPA.Caption = "8";
    stats.lblPPGAway(0).Caption = "1";
    stats.lblPPH.Caption = "8";
    stats.lblPPGHome(0).Caption = "3";
    stats.lblSHA.Caption = "2";
    stats.lblSHH.Caption = "0";
    stats.lblSHPerH.Caption = "kept";
    g.lblCom(2).Caption = "Interception if LD+RD (DEF 7+)";
    g.lblDefHome(4).userClick();

    EXPECT_EQ(g.lblTime(0).Caption, "19:40");
    EXPECT_TRUE(log().ends_with("P-1 19:40 Northfield: INTERCEPTION E. Quinn\r\n"));
    EXPECT_EQ(host.sounds(), std::vector<std::string>{folder() + "/sounds/crowdH.wav"});
    EXPECT_EQ(g.lblAction(1).Caption, "INTERCEPTION");
    EXPECT_EQ(g.lblAction(2).Caption, "E. Quinn");
    EXPECT_EQ(g.lblCom(1).Caption, "PASS TO: RW" + kTen + "#c1.PassTo2");
    EXPECT_EQ(g.lblCom(2).Caption, "Takeaway if C (TAKE 5+)");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=3: no defensive play");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_TRUE(hasThePuck(Side::Home));
    EXPECT_FALSE(hasThePuck(Side::Away));
    EXPECT_EQ(box(Side::Home).lblTaInt(4).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblTaInt(0).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblSHTaInt(1).Caption, "1");
    EXPECT_EQ(box(Side::Home).lblPPTaInt(1).Caption, "0");
    // 1 in 8 is 12.5%, 3 in 8 37.5%: halves go to the even neighbour.
    EXPECT_EQ(stats.lblPPPerA.Caption, "12%");
    EXPECT_EQ(stats.lblPPPerH.Caption, "38%");
    EXPECT_EQ(stats.lblSHPerA.Caption, "0%");
    EXPECT_EQ(stats.lblSHPerH.Caption, "kept");
    // A clock flip's ice time for the players on the ice.
    EXPECT_EQ(box(Side::Home).txtMin(1).Text, "20");
    // The receiver's card, and the new defenders' TAKE the card names.
    EXPECT_EQ(lit(), "lblAstH(5) lblGiveH(5) lblIceH(5) lblPassH(5) lblShot0Home(5) lblShot1Home(5) "
                     "lblShot2Home(5) lblShot3Home(5) lblShot4Home(5) lblShot5Home(5) lblTakeRateA(3)");
}

TEST_F(DefenceTest, AnInterceptionAtZeroLetsNoTimePassAndRepeatsNoEndOfPeriod) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith();
    lastFlip("1");
    host.expectMsgBox("Click Next Period");
    pass();
    ASSERT_EQ(g.lblTime(0).Caption, "0:00");
    host.clearRecords();
    const std::string iceTime = box(Side::Away).txtMin(1).Text;
    const int shown = deckNumber();
    g.lblCom(2).Caption = "Interception if LW+LD (DEF 7+)";
    g.lblDefAway(1).userClick();
    // No horn, no "Period Over" (an unscripted box would fail the test), no ice time.
    EXPECT_EQ(horns(), 0);
    EXPECT_EQ(g.lblTime(0).Caption, "0:00");
    EXPECT_EQ(deckNumber(), shown);
    EXPECT_EQ(box(Side::Away).txtMin(1).Text, iceTime);
}

}  // namespace
