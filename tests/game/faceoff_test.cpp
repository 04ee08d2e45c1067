// The faceoff, "FO", on a full board and a card file of the test's own: the deal without
// the clock, the instruction lines, the log line, the lit cells, the stoppage's flags, the
// tie goalies, the scoring summary's open line, the sound, the special-teams percentages
// and the power play a penalty call left pending.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "game_fixture.h"

namespace {

using game_test::Changed;
using game_test::GameTest;
using game_test::Names;
using game_test::Snapshot;
using game_test::Take;

constexpr ui::Color Yellow = 0x00FFFF;

class FaceoffTest : public GameTest {
protected:
    FaceoffTest() {
        game_test::FillSampleBoard(app());
        writeCards(game_test::CardFile(8));
        WriteGameHeaders(app(), "Harbor City", "Northfield");
    }
    // The deck's shuffle, scripted: the cards in file order, after what draws before it.
    void script(std::vector<double> first = {}) {
        const std::vector<double> shuffle = game_test::Draws(game_test::InOrder(8), 8);
        first.insert(first.end(), shuffle.begin(), shuffle.end());
        app().random().script(first);
    }
    void faceoff() { game().cmdFO.userClick(); }
    std::string gameLog() { return app().frmEventSum().txtCom.Text; }
    std::string scorePlain() { return app().frmScoreSum().txtCom.Text; }
};

TEST_F(FaceoffTest, TheFaceoffDealsWithoutTheClockShowsAndLogsTheCardsFaceoffAndLightsTheFaceoffRatings) {
    script();
    FrmGame& g = game();
    GameState& st = app().state();
    // What the stoppage left: a disabled LP TIE and assist credits, a red line 3, a
    // delayed-penalty marker and a possession mark on the headers, a major's name.
    g.cmdLPTie.Enabled = false;
    g.lblCom(3).BackColor = AlertColor;
    for (int i = 1; i <= 6; ++i) g.lblAstRateAway(i).Enabled = g.lblAstRateHome(i).Enabled = false;
    g.lblLD(2).Caption = "DELAYED PENALTY";
    g.lblLD(2).BackColor = AlertColor;
    st.PenaltyShot = 1;
    st.EventTimeTaken = 1;
    st.MajorName = "Fighting";
    st.LineOnIce = 0;
    // The home centre's faceoff cell is empty: his position is vacant.
    g.lblFOHome(3).Caption = "";
    g.modeClear();
    const Snapshot before = Take(g);
    const std::string log = gameLog();
    ASSERT_FALSE(app().isLoaded<FrmFAC>());

    faceoff();

    // The first touch of the deck loaded and shuffled it; the deal left the clock alone.
    FrmFAC& deck = app().frmFAC();
    EXPECT_EQ(deck.txtNum.Text, "3");
    EXPECT_EQ(deck.txtNum2.Text, "1");
    EXPECT_EQ(deck.txtClock.Text, "20:00");
    EXPECT_EQ(deck.txtTimer.Text, "1200");

    EXPECT_EQ(g.lblCom(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblCom(2).Caption, "c1.Faceoff");
    EXPECT_EQ(g.lblCom(3).Caption, "");
    EXPECT_EQ(g.lblAction(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblAction(2).Caption, "");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(st.EventText, "FACE OFF: c1.Faceoff");
    EXPECT_EQ(gameLog().substr(log.size()), "P-2 20:00 FACE OFF: c1.Faceoff\r\n");
    EXPECT_EQ(app().frmEventSum().txtSum(1).Text, "FACE OFF: c1.Faceoff");

    EXPECT_EQ(st.FaceoffPending, 1);
    EXPECT_EQ(st.PenaltyShot, 0);
    EXPECT_EQ(st.LineOnIce, 1);
    EXPECT_EQ(st.EventTimeTaken, 0);
    EXPECT_EQ(st.MajorName, "");

    // Exactly these cells changed: the ten PASS labels yellow, the faceoff rating of each
    // occupied position green, the marked home header and the away headers with the
    // puck back at rest, line 3 white again, LP TIE and the assist credits enabled.
    EXPECT_EQ(Names(Changed(before, Take(g))),
              "cmdLPTie lblAstRateAway(1) lblAstRateAway(2) lblAstRateAway(3) lblAstRateAway(4) lblAstRateAway(5) "
              "lblAstRateAway(6) lblAstRateHome(1) lblAstRateHome(2) lblAstRateHome(3) lblAstRateHome(4) "
              "lblAstRateHome(5) lblAstRateHome(6) lblC(1) lblCom(3) lblFOAway(3) lblLD(1) lblLD(2) lblLW(1) "
              "lblPassAway(1) lblPassAway(2) lblPassAway(3) lblPassAway(4) lblPassAway(5) lblPassHome(1) "
              "lblPassHome(2) lblPassHome(3) lblPassHome(4) lblPassHome(5) lblRD(1) lblRW(1)");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(g.side(Side::Away).header(p).BackColor, ButtonTextColor);
        EXPECT_EQ(g.side(Side::Away).header(p).ForeColor, HeaderTextColor);
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(g.lblPassAway(p).BackColor, Yellow);
        EXPECT_EQ(g.lblPassHome(p).BackColor, Yellow);
    }
    EXPECT_EQ(g.lblFOAway(3).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblFOHome(3).BackColor, RestColor);
    EXPECT_EQ(g.lblLD(2).Caption, "LD");
    EXPECT_EQ(g.lblLD(2).BackColor, ButtonTextColor);
    EXPECT_EQ(g.lblLD(2).ForeColor, HeaderTextColor);
    EXPECT_EQ(g.lblCom(3).BackColor, RestColor);
    EXPECT_TRUE(g.cmdLPTie.Enabled);

    // Silent: no sound, and no draw taken from the shuffle's fractions.
    EXPECT_TRUE(host.sounds().empty());
}

TEST_F(FaceoffTest, AFaceoffAtTheEndOfThePeriodIsDealtAndLoggedAtZero) {
    script();
    faceoff();
    FrmFAC& deck = app().frmFAC();
    deck.txtTimer.Text = "0";
    deck.txtClock.Text = "0:00";
    const std::string log = gameLog();
    faceoff();
    EXPECT_EQ(deck.txtNum.Text, "4");
    EXPECT_EQ(game().lblTime(0).Caption, "0:00");
    EXPECT_EQ(gameLog().substr(log.size()), "P-2 0:00 FACE OFF: c3.Faceoff\r\n");
    EXPECT_EQ(app().frmEventSum().txtSum(2).ForeColor, ui::vbRed);
    EXPECT_EQ(app().state().FaceoffPending, 1);
}

TEST_F(FaceoffTest, WithSoundOnOneOfTheSevenFaceoffSoundsPlaysBeforeTheDeal) {
    copyFromProgramFolder("sounds");
    app().state().SoundOn = 1;
    struct Case {
        double fraction;
        const char* file;
    };
    // The first faceoff's draw comes before the deck's load shuffles.
    script({0.0});
    faceoff();
    EXPECT_EQ(game().lblCom(2).Caption, "c1.Faceoff");
    for (const Case& c : {Case{0.99, "faceoff7.wav"}, Case{0.5, "faceoff4.wav"}, Case{0.142, "faceoff1.wav"}}) {
        app().random().script({c.fraction});
        faceoff();
    }
    const std::string sounds = folder() + "/sounds/";
    EXPECT_EQ(host.sounds(), (std::vector<std::string>{sounds + "faceoff1.wav", sounds + "faceoff7.wav",
                                                        sounds + "faceoff4.wav", sounds + "faceoff1.wav"}));
}

TEST_F(FaceoffTest, TheTieGoaliesAreTheGoaliesInNetAtEveryFaceoffAtALevelScore) {
    script();
    GameState& st = app().state();
    FrmGame& g = game();
    st.AwayTieGoalie = "Earlier A";
    st.HomeTieGoalie = "Earlier H";
    // 2 : 1, a lead: left alone.
    faceoff();
    EXPECT_EQ(st.AwayTieGoalie, "Earlier A");
    EXPECT_EQ(st.HomeTieGoalie, "Earlier H");
    // 2 : 2, level by the numbers: the goalies in net, whatever was there.
    g.lblGHome(1).Caption = "02";
    faceoff();
    EXPECT_EQ(st.AwayTieGoalie, "P. Halloran");
    EXPECT_EQ(st.HomeTieGoalie, "B. Ostrowski");
}

TEST_F(FaceoffTest, AGoalsOpenAssistLineClosesAtTheFaceoffWithTheRunningScoreOnce) {
    script();
    app().state().SummaryLineState = 0;
    const std::string before = scorePlain();
    faceoff();
    EXPECT_EQ(scorePlain().substr(before.size()), " (Unassisted)\r\nHarbor City : 2, Northfield : 1\r\n");
    EXPECT_EQ(app().state().SummaryLineState, 2);
    const std::string after = scorePlain();
    faceoff();
    EXPECT_EQ(scorePlain(), after);
}

TEST_F(FaceoffTest, TheFaceoffRefreshesTheSpecialTeamsPercentages) {
    struct Case {
        const char* what;
        const char *awayPPG, *homePPG;
        const char *ppa, *sha, *pph, *shh;
        const char *ppPerA, *shPerA, *ppPerH, *shPerH;
    };
    const Case cases[] = {
        {"no opportunity yet", "0", "0", "0", "0", "0", "0", "", "", "", ""},
        {"more goals than chances", "2", "0", "1", "0", "0", "1", "100%", "", "", "0%"},
        {"more goals against than spells", "0", "3", "0", "2", "1", "0", "", "0%", "100%", ""},
        // 12.5 goes to 12 and 37.5 to 38, the even neighbours; 2 in 3 is 67.
        {"halves to even", "3", "1", "8", "8", "3", "8", "38%", "88%", "33%", "62%"},
        {"two in three", "2", "0", "3", "0", "0", "3", "67%", "", "", "33%"},
    };
    script();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().frmStats().cmdUnload.press();
        FrmStats& box = app().frmStats();
        box.lblPPGAway(0).Caption = c.awayPPG;
        box.lblPPGHome(0).Caption = c.homePPG;
        box.lblPPA.Caption = c.ppa;
        box.lblSHA.Caption = c.sha;
        box.lblPPH.Caption = c.pph;
        box.lblSHH.Caption = c.shh;
        faceoff();
        EXPECT_EQ(box.lblPPPerA.Caption, c.ppPerA);
        EXPECT_EQ(box.lblSHPerA.Caption, c.shPerA);
        EXPECT_EQ(box.lblPPPerH.Caption, c.ppPerH);
        EXPECT_EQ(box.lblSHPerH.Caption, c.shPerH);
    }
}

TEST_F(FaceoffTest, APenaltyCallLeftPendingIsCountedAfterThePercentagesAndOnlyThen) {
    script();
    GameState& st = app().state();
    FrmStats& box = app().frmStats();
    // J. Brandt of the away team sits in a board slot. Without a call pending the faceoff
    // counts nothing, although the difference is not counted yet.
    faceoff();
    EXPECT_EQ(box.lblPPH.Caption, "0");
    EXPECT_EQ(box.lblSHA.Caption, "0");
    EXPECT_EQ(st.HomePPCounted, 0);

    // A minor was called: the home team gains a chance, the away team a short-handed spell.
    st.PenaltyPending = 1;
    faceoff();
    EXPECT_EQ(box.lblPPH.Caption, "1");
    EXPECT_EQ(box.lblSHA.Caption, "1");
    EXPECT_EQ(box.lblPPA.Caption, "0");
    EXPECT_EQ(box.lblSHH.Caption, "0");
    EXPECT_EQ(st.HomePPCounted, 1);
    EXPECT_EQ(st.AwaySHCounted, 1);
    EXPECT_EQ(st.AwayPPCounted, 0);
    EXPECT_EQ(st.HomeSHCounted, 0);
    EXPECT_EQ(st.PenaltyPending, 0);
    // The percentages were worked out before the count: none yet.
    EXPECT_EQ(box.lblPPPerH.Caption, "");
    EXPECT_EQ(box.lblSHPerA.Caption, "");
    // The next faceoff shows them.
    faceoff();
    EXPECT_EQ(box.lblPPPerH.Caption, "0%");
    EXPECT_EQ(box.lblSHPerA.Caption, "100%");
    EXPECT_EQ(box.lblPPH.Caption, "1");
}

TEST_F(FaceoffTest, WithoutCardsTheFaceoffSaysWhyAndLogsNothing) {
    folder_.write("FAC_Data.txt", "");
    const std::string log = gameLog();
    const std::string line2 = game().lblCom(2).Caption;
    host.expectMsgBox("trying to read FACs.");
    host.expectMsgBox("trying to read FACs.");
    faceoff();
    EXPECT_EQ(host.pendingScripts(), 0u);
    EXPECT_EQ(gameLog(), log);
    EXPECT_EQ(game().lblCom(2).Caption, line2);
    EXPECT_EQ(app().state().EventRingIndex, 0);
}

}  // namespace
