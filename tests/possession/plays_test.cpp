// The plays that deal without the clock (the giveaway and the hit) and what every play
// counts: the break read-out and the penalty-shot prompt, the loose-puck texts a hit lights
// for either side, and the box-score rows of a vacant position or of a name worn twice.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/goals/frm_pen.h"
#include "game/possession/loose_puck_matchup.h"
#include "platform/runtime/basic.h"
#include "possession_fixture.h"

namespace {

using possession_test::Card;
using possession_test::PossessionTest;

// A deck whose first deal shows the back of card 1 (the break texts a giveaway reads).
std::vector<cards::Card> Backs(const std::string& brk, const std::string& def) {
    // Card 1's other texts keep their defaults; startWith fills cards 2 and up itself.
    std::vector<cards::Card> d{Card(1)};
    d[0].Break = brk;
    d[0].BreakDef = def;
    return d;
}

TEST_F(PossessionTest, AGiveawayShowsTheBreakFromTheBackOfTheCardAndLightsTheReceivers) {
    struct Case {
        const char* brk;
        const char* def;
        Side giver;
        int forecheckers;  // the giving team's option
        const char* lit;
        bool red;
    };
    const Case cases[] = {
        {"Break if C (BRK 3+)", "", Side::Away, 2, "lblBrkHome(3) lblBrkRateH(3) lblPassHome(3)", false},
        {"No Break for C", "No break if FC=0", Side::Away, 0, "lblPassHome(3)", true},
        {"No Break for LD", "No break if FC=0", Side::Home, 1, "lblPassAway(2)", false},
        {"Break if RW (BRK 4+)", "Sure break if FC=3", Side::Home, 3, "lblBrkAway(5) lblBrkRateA(5) lblPassAway(5)", true},
        {"Break if LW", "No break if FC<=1", Side::Away, 0, "lblBrkHome(1) lblBrkRateH(1) lblPassHome(1)", true},
        {"Break if LW", "No break if FC<=1", Side::Away, 2, "lblBrkHome(1) lblBrkRateH(1) lblPassHome(1)", false},
        {"Break if CX", "", Side::Away, 2, "lblBrkHome(3) lblBrkRateH(3) lblPassHome(3)", false},
        {"break if LW", "", Side::Away, 2, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brk);
        FrmGame& g = startWith(Backs(c.brk, c.def));
        FrmGame::SideCells giving = g.side(c.giver);
        // Indexed by the case's forechecker count, 0..3.
        ui::OptionButton* fc[] = {&giving.optFC0, &giving.optFC1, &giving.optFC2, &giving.optFC3};
        fc[c.forecheckers]->Value = true;
        // Set red first so the check below can see whether the giveaway turns it back to
        // RestColor.
        g.lblCom(3).BackColor = AlertColor;
        click(giving.lblGive, 2);
        EXPECT_EQ(lines(), std::string(c.brk) + " | If break then BRK otherwise PASS | " + c.def);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(puck(), c.giver == Side::Away ? "home" : "away");
        EXPECT_EQ(g.lblCom(3).BackColor, c.red ? AlertColor : RestColor);
        EXPECT_EQ(g.lblAction(1).Caption + "/" + g.lblAction(2).Caption, "GIVEAWAY/" + giving.lblName(2).Caption);
        // Unloaded between cases, since each startWith writes a new card file and then calls
        // app().frmFAC() again.
        app().frmFAC().Unload();
    }
}

TEST_F(PossessionTest, APenaltyShotTextAsksForAstMajWithTheWhistleAndThePopUp) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith(Backs("No Break for RD", "Penalty Shot?"));
    click(g.lblGiveHome, 3);
    EXPECT_EQ(lines(), "No Break for RD | Press AST/MAJ | Penalty Shot?");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(host.sounds().back(), folder() + "/sounds/whistle.wav");
    FrmPen& pen = app().frmPen();
    EXPECT_TRUE(pen.Visible());
    EXPECT_EQ(pen.Caption, "Possible Penalty Shot");
    EXPECT_EQ(pen.lblPen.Caption, "Possible Penalty Shot");
    EXPECT_EQ(lastLog(), "P-1 20:00 Northfield: GIVEAWAY R. Novak");
    EXPECT_EQ(host.sounds().front(), folder() + "/sounds/crowdA.wav");  // the other team's crowd

    // Only the whole text prompts.
    app().frmFAC().Unload();
    FrmGame& again = startWith(Backs("No Break for RD", "Penalty Shot? (2)"));
    click(again.lblGiveHome, 3);
    EXPECT_EQ(again.lblCom(2).Caption, "If break then BRK otherwise PASS");
}

TEST_F(PossessionTest, AHitLightsTheLoosePuckTextsForEitherSide) {
    struct Case {
        const char* text;
        const char* away;  // lit for an away hit: the home team is "Off"
        const char* home;  // lit for a home hit
    };
    const Case cases[] = {
        {"Off C", "lblLPHome(3)", "lblLPAway(3)"},
        {"Def C", "lblLPAway(3)", "lblLPHome(3)"},
        {"Off LW ", "", ""},
        {"Off C vs Def C", "lblLPAway(3) lblLPHome(3)", "lblLPAway(3) lblLPHome(3)"},
        {"Off LW vs Def RD", "lblLPAway(4) lblLPHome(1)", "lblLPAway(1) lblLPHome(4)"},
        {"Off LW along the boards with Def RD", "lblLPAway(4) lblLPHome(1)", "lblLPAway(1) lblLPHome(4)"},
        {"Off RD at the point with Def LW", "lblLPAway(1) lblLPHome(4)", "lblLPAway(4) lblLPHome(1)"},
        {"Off C in a scramble with Def C", "lblLPAway(3) lblLPHome(3)", "lblLPAway(3) lblLPHome(3)"},
        {"Off C vs Def LD", "lblLPAway(2) lblLPHome(3)", "lblLPAway(3) lblLPHome(2)"},
        {"Off RD vs Def LD", "lblLPAway(2) lblLPHome(4)", "lblLPAway(4) lblLPHome(2)"},
        {"Off LW vs Def LW", "", ""},
        {"Off C vs Def LW", "", ""},
        {"off c", "", ""},
        // Teams named outright light the same cells whoever hit.
        {"Home LW", "lblLPHome(1)", "lblLPHome(1)"},
        {"Vis. C vs Home C", "lblLPAway(3) lblLPHome(3)", "lblLPAway(3) lblLPHome(3)"},
        {"Home RW vs Vis. LD", "lblLPAway(2) lblLPHome(5)", "lblLPAway(2) lblLPHome(5)"},
    };
    FrmGame& g = startWith({});
    FrmFAC& fac = app().frmFAC();
    for (const Case& c : cases)
        for (Side hitter : {Side::Away, Side::Home}) {
            SCOPED_TRACE(std::string(c.text) + (hitter == Side::Away ? " away" : " home"));
            // The text on the card the hit deals next.
            auto deal = fac.cmdFlip2.Click;
            // Wraps the second flip so that, after the real deal, the loose-puck box holds the
            // case's text; the hit then reads that text. The handler is put back right after the
            // click.
            fac.cmdFlip2.Click = [&fac, deal, &c] { deal(), fac.txtLoosePuck.Text = c.text; };
            click(g.side(hitter).lblHit, 1);
            fac.cmdFlip2.Click = deal;
            EXPECT_EQ(lines().substr(0, 13 + std::string(c.text).size()), std::string("LOOSE PUCK | ") + c.text);
            // An away hit makes the home team "Off": for "Off LW vs Def RD" the home LW lights
            // lblLPHome(1) and the away RD lights lblLPAway(4); a home hit swaps the sides. Texts
            // with a trailing space, in lowercase, or with a pairing such as LW vs LW light
            // nothing.
            EXPECT_EQ(lit(), hitter == Side::Away ? c.away : c.home);
        }
}

TEST_F(PossessionTest, TheMatchupTableTurnsNothingOff) {
    FrmGame& g = startWith({});
    g.modeClear();
    g.lblLPAway(1).BackColor = ClickNextColor;
    // lblLPAway(1), lit beforehand, must stay lit; the matchup only adds the home RW (the first
    // array is Off) and the away RD.
    possession::LoosePuckMatchup("Off RW vs Def RD", g.lblLPHome, g.lblLPAway);
    EXPECT_EQ(lit(), "lblLPAway(1) lblLPAway(4) lblLPHome(5)");
}

TEST_F(PossessionTest, AHitCountsThePlayersRowAndHisTeamsStrengthAndKeepsLineThree) {
    FrmGame& g = startWith({});
    g.lblCom(3).Caption = "DEF FC=3: defender acts";
    g.lblCom(3).BackColor = AlertColor;
    app().state().HomePPUnit = 2;
    click(g.lblHitHome, 4);
    EXPECT_EQ(lastLog(), "P-1 20:00 Northfield: HIT E. Quinn");
    EXPECT_EQ(box().lblHitHome(4).Caption, "1");
    EXPECT_EQ(box().lblPPHitHome(1).Caption, "1");
    EXPECT_EQ(box().lblSHHitHome(1).Caption, "0");
    EXPECT_EQ(box().lblHitHome(0).Caption, "1");
    EXPECT_EQ(g.lblCom(3).Caption, "DEF FC=3: defender acts");
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
    EXPECT_EQ(g.lblAction(1).Caption, "HIT");
}

TEST_F(PossessionTest, AVacantPositionCreditsNoRowAndANameWornTwiceOnlyItsFirstRow) {
    FrmGame& g = startWith({});
    FrmStats& b = box();
    // Rows without a player have an empty name; a second "D. Varga" sits in row 9.
    b.lblNameAway(9).Caption = "D. Varga";
    // Position 2 now has no name, so plays there find no box-score row to credit.
    g.lblNameAway(2).Caption = "";
    app().state().AwayPKUnit = 1;
    click(g.lblTakeAway, 2);
    click(g.lblGiveAway, 2);
    click(g.lblHitAway, 2);
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        EXPECT_EQ(rt::Val(b.lblTaIntAway(r).Caption), 0) << r;
        EXPECT_EQ(rt::Val(b.lblGiveAway(r).Caption), 0) << r;
        EXPECT_EQ(rt::Val(b.lblHitAway(r).Caption), 0) << r;
    }
    // The team's short-handed cells still count the plays.
    EXPECT_EQ(b.lblSHTaIntAway(1).Caption + b.lblSHGiveAway(1).Caption + b.lblSHHitAway(1).Caption, "111");

    // Position 1 is credited in row 1 only; row 9, which holds the same name a second time, stays
    // zero, while the team total in row 0 counts the play.
    click(g.lblTakeAway, 1);
    EXPECT_EQ(b.lblTaIntAway(1).Caption, "1");
    EXPECT_EQ(rt::Val(b.lblTaIntAway(9).Caption), 0);
    EXPECT_EQ(b.lblTaIntAway(0).Caption, "1");
}

// Position 0 is the extra skater, named "Z. Extra". Passing to it runs the clock to 19:40, logs
// the pass under that name, and lights the receiver's shot cells at position 5 and the defenders'
// DEF rate for card 3's "Forced Dump In if C" text.
TEST_F(PossessionTest, TheExtraSkaterPassesAndTheReceiverIsStillAPositionOnTheIce) {
    std::vector<cards::Card> d{Card(1), Card(2), Card(3)};
    d[2].PassTo1 = "RW";
    d[2].Action = "Forced Dump In if C (DEF 4+)";
    d[2].Strategy1 = "DEF FC=0: defender acts";
    FrmGame& g = startWith(d);
    g.lblNameHome(0).Caption = "Z. Extra";
    g.fraExtraSkaterA.Visible = true;  // the defenders play six skaters
    g.optFC2A.Value = true;
    click(g.lblPassHome, 0);
    EXPECT_EQ(lastLog(), "P-1 19:40 Northfield: PASS Z. Extra");
    EXPECT_EQ(g.lblAction(2).Caption, "Z. Extra");
    EXPECT_NE(lit().find("lblShot5Home(5)"), std::string::npos);
    EXPECT_NE(lit().find("lblDefRateA(3)"), std::string::npos);
    // Against an extra skater "Forced Dump In" with "DEF FC=0" applies whatever the option.
    EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
}

TEST_F(PossessionTest, TheLabelsOfBothTeamsRunTheirPlays) {
    app().state().SoundOn = 1;
    FrmGame& g = startWith({});
    struct Case {
        ui::Array<ui::Label>& labels;
        const char* action;
        const char* sound;
    };
    const Case cases[] = {
        {g.lblPassAway, "PASS", "pass.wav"},  {g.lblPassHome, "PASS", "pass.wav"},
        {g.lblIceAway, "ICING", "pass.wav"},  {g.lblIceHome, "ICING", "pass.wav"},
        {g.lblLPA, "CONTROLLED BY", "pass.wav"}, {g.lblLPH, "CONTROLLED BY", "pass.wav"},
        {g.lblTakeAway, "TAKEAWAY", "crowdA.wav"}, {g.lblTakeHome, "TAKEAWAY", "crowdH.wav"},
        {g.lblGiveAway, "GIVEAWAY", "crowdH.wav"}, {g.lblGiveHome, "GIVEAWAY", "crowdA.wav"},
        {g.lblHitAway, "HIT", "hit.wav"},     {g.lblHitHome, "HIT", "hit.wav"},
    };
    for (const Case& c : cases) {
        // Cleared each time so front() is the first sound of this click alone.
        host.clearRecords();
        click(c.labels, 5);
        EXPECT_EQ(g.lblAction(1).Caption, c.action) << c.labels(5).Name;
        ASSERT_FALSE(host.sounds().empty()) << c.labels(5).Name;
        EXPECT_EQ(host.sounds().front(), folder() + "/sounds/" + c.sound) << c.labels(5).Name;
    }
}

}  // namespace
