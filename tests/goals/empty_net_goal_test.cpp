// The empty-net goal: two goals into the net the away team emptied for an extra skater,
// with their lines, counts, plus-minus, the empty-net goals charged to the pulled goalie
// and the goalies of record; the pulled goalie leaves no trace once he is back.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/board.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/game_start.h"
#include "goals_fixture.h"

namespace goals_test {
namespace {

class EmptyNetGoalTest : public GoalsTest {
protected:
    // Late in the third, the away team ahead 2-1 has pulled its goalie for H. Extra.
    void pulledAway() {
        deck({"RW (2)", "a2", "LD", "a4", "a5", "a6", "a7", "a8"});
        FrmGame& g = game();
        g.lblPeriod(0).Caption = "3";
        g.lblTime(0).Caption = "0:40";
        g.lblGAway(1).Caption = "2";
        g.lblGHome(1).Caption = "1";
        g.fraExtraSkaterA.Visible = true;
        g.lblNameAway(6).Caption = board::kPullTheGoalie;
        g.lblNameAway(0).Caption = "H. Extra";
        st().AwayPulledGoalie = "P. Halloran";
        st().WinningGoalie = "P. Halloran";
        st().LosingGoalie = "B. Ostrowski";
    }
    void pressEmptyNet(Side emptied, const std::string& scorer, int seconds) {
        shotBy(scorer, emptied);
        app().random().script({(seconds - 1 + 0.5) / 20});
        game().side(emptied).cmdEmptyNetGoal.userClick();
    }
};

TEST_F(EmptyNetGoalTest, TwoGoalsIntoTheEmptyNetCountTwiceAndChargeThePulledGoalie) {
    pulledAway();
    FrmGame& g = game();
    const size_t plainFrom = plain().size(), htmlFrom = html().size(), logFrom = log().size();
    const int pos = app().deck().DeckPos;

    pressEmptyNet(Side::Away, "R. Novak", 5);
    // One deal; the assists read-out narrows the highlight to the right wing.
    EXPECT_EQ(app().deck().DeckPos, pos + 1);
    EXPECT_EQ(g.lblCom(1).Caption + "|" + g.lblCom(2).Caption + "|" + g.lblCom(3).Caption, "ASSIST|RW (2)|");
    EXPECT_EQ(g.lblAction(1).Caption + "|" + g.lblAction(2).Caption, "EMPTY NET GOAL|R. Novak");
    EXPECT_EQ(g.lblAstRateH(5).BackColor, ClickNextColor);
    EXPECT_FALSE(g.lblAstRateHome(3).Enabled);
    // The level score: no winner yet, and the away tie goalie is the goalie, not the marker.
    EXPECT_EQ(st().WinningGoalie + st().LosingGoalie, "");
    EXPECT_EQ(st().AwayTieGoalie + "/" + st().HomeTieGoalie, "P. Halloran/B. Ostrowski");
    EXPECT_FALSE(app().isLoaded<FrmPen>());

    pressEmptyNet(Side::Away, "A. Moreau", 9);
    EXPECT_EQ(st().WinningGoalie + "/" + st().LosingGoalie, "B. Ostrowski/P. Halloran");
    EXPECT_EQ(st().AwayTieGoalie + st().HomeTieGoalie, "");
    // The pull stays: the frame, the marker, the pulled goalie.
    EXPECT_TRUE(g.fraExtraSkaterA.Visible);
    EXPECT_EQ(g.lblNameAway(6).Caption, board::kPullTheGoalie);

    EXPECT_EQ(plain().substr(plainFrom),
              "\r\nNorthfield       19:25      R. Novak (EN)\r\nAssists :  "
              "\r\nNorthfield       19:29      A. Moreau (EN)\r\nAssists :  ");
    EXPECT_EQ(html().substr(htmlFrom),
              "<BR>\r\nNorthfield       19:25      R. Novak (EN)<BR>\r\nAssists :  <BR>"
              "<BR>\r\nNorthfield       19:29      A. Moreau (EN)<BR>\r\nAssists :  <BR>");
    EXPECT_EQ(log().substr(logFrom),
              "P-3 0:40 Northfield: EMPTY NET GOAL  R. Novak\r\nP-3 0:40 Northfield: EMPTY NET GOAL  A. Moreau\r\n");

    FrmStats::SideCells home = box(Side::Home), away = box(Side::Away);
    EXPECT_EQ(home.lblG(3).Caption + home.lblSog(3).Caption + home.lblG(1).Caption + home.lblSog(1).Caption, "1111");
    EXPECT_EQ(home.lblG(0).Caption, "2");
    EXPECT_EQ(home.lblPPG(0).Caption + home.lblSHG(0).Caption, "00");
    EXPECT_EQ(home.lblScorePer(3).Caption + "/" + home.lblScorePer(6).Caption, "2/2");
    EXPECT_EQ(home.lblSogPer(3).Caption + "/" + home.lblSogPer(5).Caption, "2/2");
    // The pulled goalie is charged the empty-net goals, and no goal or shot against.
    EXPECT_EQ(away.lblEN(1).Caption + away.lblEN(2).Caption, "20");
    EXPECT_EQ(away.lblGa(1).Caption + away.lblSogG(1).Caption + away.lblSvPer(1).Caption, "00");
    // Plus-minus: the home skaters +2; the away skaters and the extra skater -2.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(home.txtPlusMinus(r).Text, "2") << r;
        EXPECT_EQ(away.txtPlusMinus(r).Text, "-2") << r;
    }
    EXPECT_EQ(away.txtPlusMinus(6).Text, "-2");
    EXPECT_EQ(away.lblPlusMinus(6).Caption, "-2");
    EXPECT_EQ(g.lblGHome(1).Caption + "-" + g.lblGAway(1).Caption + " " + g.lblSOGH(1).Caption, "3-2 2");

    // The second line takes the assists; the first stays a bare "Assists :  ".
    clickAssist(Side::Home, 5);
    clickAssist(Side::Home, 2);
    EXPECT_TRUE(plain().ends_with("A. Moreau (EN)\r\nAssists :  (L. Fischer, K. Sato)\r\nNorthfield : 3, Harbor City : 2\r\n"));
    EXPECT_TRUE(html().ends_with("Assists :  <BR>(L. Fischer, K. Sato)<BR>\r\nNorthfield : 3, Harbor City : 2<BR>\r\n"));
}

TEST_F(EmptyNetGoalTest, AnEmptyNetGoalInOvertimeThatDecidesTheGameStopsPlay) {
    pulledAway();
    game().lblPeriod(0).Caption = "OT";
    game().lblGHome(1).Caption = "2";
    host.expectMsgBox("Game Over - select End Game from menu");
    pressEmptyNet(Side::Away, "R. Novak", 1);
    EXPECT_EQ(host.boxes().back().title, "Harbor City vs. Northfield");
    EXPECT_FALSE(game().cmdNextPeriod.Enabled);
    EXPECT_TRUE(game().mnuEndGame.Visible);
    EXPECT_EQ(box(Side::Home).lblScorePer(4).Caption, "1");
}

TEST_F(EmptyNetGoalTest, TheGoalieBackInNetIsNoLongerThePulledOneAndNoMarkerIsEverOnRecord) {
    pulledAway();
    FrmGame& g = game();
    // Removing the extra skater puts the goalie back and forgets the pull.
    st().AwayPrevGoalie = "P. Halloran";
    g.lblNameAway(0).userClick();
    const std::vector<std::string> entries = g.cboNameAway(0).items();
    const auto remove = std::find(entries.begin(), entries.end(), board::kRemoveExtraSkater);
    ASSERT_NE(remove, entries.end());
    g.cboNameAway(0).userSelect(static_cast<int>(remove - entries.begin()));
    EXPECT_FALSE(g.fraExtraSkaterA.Visible);
    EXPECT_EQ(g.lblNameAway(6).Caption, "P. Halloran");
    EXPECT_EQ(st().AwayPulledGoalie, "");

    // A goal against a net whose goalie nobody knows names no goalie for it.
    g.lblNameAway(6).Caption = board::kPullTheGoalie;
    shotBy("R. Novak", Side::Away);
    clickGoalOn(Side::Away);
    EXPECT_EQ(st().AwayTieGoalie, "");
    EXPECT_EQ(st().HomeTieGoalie, "B. Ostrowski");
}

TEST_F(EmptyNetGoalTest, TheFaceoffAtALevelScoreTiesThePulledGoalieAndEnablesEveryAssistLabel) {
    pulledAway();
    FrmGame& g = game();
    g.lblGHome(1).Caption = "2";
    // The extra skater's label, clicked in an earlier stoppage.
    g.lblAstRateAway(0).Enabled = false;
    faceoff();
    EXPECT_EQ(st().AwayTieGoalie + "/" + st().HomeTieGoalie, "P. Halloran/B. Ostrowski");
    // A level game has no winner on record, whatever stood there before.
    EXPECT_EQ(st().WinningGoalie + st().LosingGoalie, "");
    EXPECT_TRUE(g.lblAstRateAway(0).Enabled);
}

TEST_F(EmptyNetGoalTest, AGameStartsWithNoGoalieOfRecordAndNoPullOfTheGameBefore) {
    GameState& s = st();
    s.WinningGoalie = "W", s.LosingGoalie = "L", s.AwayTieGoalie = "AT", s.HomeTieGoalie = "HT";
    s.AwayPulledGoalie = "P. Halloran", s.HomePulledGoalie = "B. Ostrowski";
    app().dispatch([&] { DropThePuck(app()); });
    EXPECT_EQ(s.WinningGoalie + s.LosingGoalie + s.AwayTieGoalie + s.HomeTieGoalie, "");
    EXPECT_EQ(s.AwayPulledGoalie + s.HomePulledGoalie, "");
}

}  // namespace
}  // namespace goals_test
