// The blocked shot, "BLK", and the loose-puck tie, "LP TIE": the loose-puck read-out of the
// next card with the players it names lit, "Off" the shooting team after a block and the
// team with the puck at a tie.
#include <gtest/gtest.h>

#include "defence_fixture.h"
#include "game/flow/board_colors.h"
#include "game/possession/off_def_loose_puck.h"

namespace {

using defence_test::DefenceTest;

TEST_F(DefenceTest, ABlockedShotLogsDealsCountsTheBlockerAndLightsTheLoosePuck) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith({{3, {{"LoosePuck", "Off LW vs Def RD"}}}});
    app().state().AwayPPUnit = 1;
    // A home shot; its read-out lit the away LW's BLK and line 3 is red.
    g.modePosHome();
    g.lblCom(2).Caption = "Blocked if LW (BLK 2+)";
    g.lblCom(3).BackColor = AlertColor;
    g.lblBlkRateA(1).BackColor = ClickNextColor;
    g.lblBlkAway(1).userClick();

    EXPECT_TRUE(log().ends_with("P-1 20:00 Harbor City: BLOCKED SHOT D. Varga\r\n"));
    EXPECT_EQ(host.sounds(), std::vector<std::string>{folder() + "/sounds/block.wav"});
    EXPECT_EQ(deckNumber(), 3);
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(g.lblCom(1).Caption, "LOOSE PUCK");
    EXPECT_EQ(g.lblCom(2).Caption, "Off LW vs Def RD");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=0 or 1: defender acts");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(g.lblAction(1).Caption, "BLOCKED SHOT");
    EXPECT_EQ(g.lblAction(2).Caption, "D. Varga");
    EXPECT_EQ(box(Side::Away).lblBsWs(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblBsWs(0).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblPPBsWs(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSHBsWs(1).Caption, "0");
    EXPECT_EQ(lit(), "lblLPAway(4) lblLPHome(1)");
    // The shooting team keeps the puck marks until the loose puck is decided.
    EXPECT_TRUE(hasThePuck(Side::Home));
}

TEST_F(DefenceTest, ABlockCountsThePlayersOwnRowOnceAndAVacantPositionGainsNoRow) {
    FrmGame& g = startWith();
    app().state().AwayPKUnit = 1;
    FrmStats& stats = app().frmStats();
    // Two players of one name: the block goes to the first row, his card's.
    stats.lblNameAway(9).Caption = "D. Varga";
    g.lblBlkAway(1).userClick();
    EXPECT_EQ(box(Side::Away).lblBsWs(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblBsWs(9).Caption, "0");
    EXPECT_EQ(box(Side::Away).lblBsWs(0).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSHBsWs(1).Caption, "1");

    // The centre's place left empty on the penalty kill: the play is logged and no row
    // gains, not even the rows without a player; the team's short-handed line counts it
    // as it counts every play of a short-handed team.
    g.lblNameAway(3).Caption = "";
    auto counts = boxCaptions();
    g.lblBlkAway(3).userClick();
    EXPECT_TRUE(log().ends_with("Harbor City: BLOCKED SHOT \r\n"));
    EXPECT_EQ(g.lblAction(2).Caption, "");
    counts["lblSHBsWsAway(1)"] = "2";
    EXPECT_EQ(boxCaptions(), counts);

    // The extra skater is credited by his name like any skater.
    stats.lblNameAway(12).Caption = "H. Okafor";
    g.fraExtraSkaterA.Visible = true;
    g.lblNameAway(0).Caption = "H. Okafor";
    g.lblBlkAway(0).userClick();
    EXPECT_EQ(box(Side::Away).lblBsWs(12).Caption, "1");
}

// The Off/Def texts, for either attacking team: which LP cells each lights.
TEST_F(DefenceTest, TheOffDefLoosePuckTextsLightTheirPlayersOfEachSide) {
    struct Case {
        const char* text;
        const char* attacking;  // LP cells of the attacking side, "1 4"
        const char* defending;
    };
    const Case cases[] = {
        {"Off LW", "1", ""},
        {"Off C", "3", ""},
        {"Def RW", "", "5"},
        {"Def C", "", "3"},
        {"Off LW ", "", ""},
        {"off LW", "", ""},
        {"Off C vs Def C", "3", "3"},
        {"Off C vs Def LD", "3", "2"},
        {"Off C vs Def RD", "3", "4"},
        {"Off LW vs Def LD", "1", "2"},
        {"Off LW vs Def RD", "1", "4"},
        {"Off RW vs Def LD", "5", "2"},
        {"Off RW vs Def RD", "5", "4"},
        {"Off LD vs Def LD", "2", "2"},
        {"Off LD vs Def RD", "2", "4"},
        {"Off LD vs Def RW", "2", "5"},
        {"Off RD vs Def LD", "4", "2"},
        {"Off RD vs Def RD", "4", "4"},
        {"Off RD vs Def LW", "4", "1"},
        {"Off C in a scramble with Def C", "3", "3"},
        {"Off LW along the boards with Def RD", "1", "4"},
        {"Off RW along the boards with Def LD", "5", "2"},
        {"Off LD at the point with Def RW", "2", "5"},
        {"Off RD at the point with Def LW", "4", "1"},
        // Pairings no list holds, and the team wording that is modeLoosePuck's.
        {"Off LW vs Def LW", "", ""},
        {"Off C in a scramble with Def LW", "", ""},
        {"Off LW along the boards with Def C", "", ""},
        {"Home RD", "", ""},
        {"Vis. LW vs Home RD", "", ""},
    };
    FrmGame& g = startWith();
    auto cells = [&](Side s) {
        std::string r;
        for (int p = 1; p <= 5; ++p)
            if (g.side(s).lblLPRate(p).BackColor == ClickNextColor) r += (r.empty() ? "" : " ") + std::to_string(p);
        return r;
    };
    for (Side attacking : {Side::Away, Side::Home})
        for (const Case& c : cases) {
            g.modeClear();
            g.lblCom(2).Caption = c.text;
            possession::OffDefLoosePuckRules(g, attacking);
            EXPECT_EQ(cells(attacking), c.attacking) << c.text << " attacking " << static_cast<int>(attacking);
            EXPECT_EQ(cells(Other(attacking)), c.defending) << c.text << " attacking " << static_cast<int>(attacking);
        }
}

TEST_F(DefenceTest, ATiedLoosePuckAfterABlockGoesToTheNextCardWithTheShootersStillOff) {
    FrmGame& g = startWith({{3, {{"LoosePuck", "Off LW vs Def RD"}}}, {4, {{"LoosePuck", "Off C"}}}});
    g.modePosHome();
    g.lblCom(2).Caption = "Blocked if LW (BLK 2+)";
    g.lblBlkAway(1).userClick();
    ASSERT_EQ(litLP(), "A4 H1");
    const std::string logged = log();
    const int ring = app().state().EventRingIndex;
    const std::string text = app().state().EventText;
    g.lblCom(3).BackColor = AlertColor;

    g.cmdLPTie.userClick();
    EXPECT_FALSE(g.cmdLPTie.Enabled);
    EXPECT_EQ(deckNumber(), 4);
    EXPECT_EQ(g.lblCom(1).Caption, "LOOSE PUCK");
    EXPECT_EQ(g.lblCom(2).Caption, "Off C");
    EXPECT_EQ(lit(), "lblLPHome(3)");
    EXPECT_EQ(g.lblTime(0).Caption, app().frmFAC().txtClock.Text);
    // Nothing is logged or counted; the last play and line 3 stay.
    EXPECT_EQ(log(), logged);
    EXPECT_EQ(app().state().EventRingIndex, ring);
    EXPECT_EQ(app().state().EventText, text);
    EXPECT_EQ(g.lblAction(1).Caption, "BLOCKED SHOT");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=0 or 1: defender acts");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(box(Side::Away).lblBsWs(0).Caption, "1");

    // Disabled until the next faceoff or loose-puck click: a second press does nothing.
    g.cmdLPTie.userClick();
    EXPECT_EQ(deckNumber(), 4);
}

// "Off" is the team whose headers show the puck, read before the deal.
TEST_F(DefenceTest, TheTieTakesTheAttackersFromThePositionHeaders) {
    enum Puck { Away, Home, Neither, Both, AwayAllRed };
    struct Case {
        Puck puck;
        const char* text;
        const char* lp;
    };
    const Case cases[] = {
        {Away, "Off C vs Def LD", "A3 H2"},    {Home, "Off C vs Def LD", "A2 H3"},
        {Neither, "Off C vs Def LD", ""},       {Both, "Off C vs Def LD", "A2 A3 H2 H3"},
        {AwayAllRed, "Off C vs Def LD", ""},    {Neither, "Vis. LW", "A1"},
    };
    defence_test::CardTexts cards;
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) cards[3 + k]["LoosePuck"] = cases[k].text;
    FrmGame& g = startWith(cards);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puck);
        for (Side s : {Side::Away, Side::Home})
            for (int k = 1; k <= 5; ++k) {
                ui::Label& h = g.side(s).header(k);
                const bool has = c.puck == Both || (s == Side::Away ? c.puck == Away : c.puck == Home);
                h.BackColor = has ? ClickNextColor : ButtonTextColor;
                if (s == Side::Away && c.puck == AwayAllRed) h.BackColor = AlertColor;
            }
        g.cmdLPTie.Enabled = true;
        g.cmdLPTie.userClick();
        EXPECT_EQ(g.lblCom(2).Caption, c.text);
        EXPECT_EQ(litLP(), c.lp);
    }
}

}  // namespace
