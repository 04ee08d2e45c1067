// The goal on the defending goalie's GOAL cell, its assists and the faceoff that closes the
// line: the summaries and the log byte for byte, the box score, the save percentage, the
// special-teams percentages, the goalies of record and the deck's deals; the kinds of goal
// by strength, the hat trick and the overtime goal.
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "goals_fixture.h"
#include "league/roster_store.h"
#include "platform/runtime/basic.h"

namespace goals_test {
namespace {

// The start of the plain scoring summary before any goal; tests compare against it or slice the
// text after a saved length.
constexpr const char* kHeader = "Harbor City vs. Northfield\r\n\r\n1st Period\r\n";

class GoalTest : public GoalsTest {
protected:
    // The next event time takes this many seconds past the clock.
    void nextSeconds(int s) { app().random().script({(s - 1 + 0.5) / 20}); }
    // DeckPos counts the cards dealt, so differences in it give the deals per click.
    int deckPos() { return app().deck().DeckPos; }
    std::string after(const std::string& text, size_t from) { return text.substr(from); }
};

TEST_F(GoalTest, AShotAGoalTwoAssistsAndTheFaceoffWriteEveryRecordOfTheGoal) {
    // The goal deals two cards and each assist one, and the back of the last card read gives the
    // next read-out: "LW (3)", then "RD 2", then "Cross".
    deck({"a1", "a2", "a3", "LW (3)", "RD 2", "Cross", "a7", "a8", "a9", "a10", "a11", "a12"});
    FrmGame& g = game();
    FrmStats& b = box();
    // What the game had counted before: the home goalie's seven saves, the chances.
    b.lblSogGHome(1).Caption = "7";
    b.lblSvsHome(1).Caption = "7";
    // Power-play and short-handed chances for both teams, so an even-strength goal leaves 0 of
    // each on the power play and every kill at 100%.
    b.lblPPA.Caption = "3", b.lblSHA.Caption = "2", b.lblPPH.Caption = "2", b.lblSHH.Caption = "3";
    // The opening faceoff closes no line and leaves the plain summary at its header.
    faceoff();
    const std::string logBefore = log();
    const std::string htmlBefore = html();
    ASSERT_EQ(plain(), kHeader);

    // The log stamps the clock shown, 13:40; the summary stamps the elapsed 6:20 plus the
    // six-second draw, 6:26.
    g.lblTime(0).Caption = "13:40";
    shotBy("M. Okafor", Side::Home);
    // (6 - 1 + 0.5) / 20 = 0.275, and Int(0.275 * 20) + 1 = 6 seconds.
    nextSeconds(6);
    const int pos = deckPos();
    clickGoalOn(Side::Home);

    // Two deals without the clock; the second card's back holds the assists read-out.
    EXPECT_EQ(deckPos(), pos + 2);
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    EXPECT_EQ(g.lblCom(1).Caption, "ASSIST");
    EXPECT_EQ(g.lblCom(2).Caption, "LW (3)");
    EXPECT_EQ(g.lblCom(3).Caption, "");
    EXPECT_EQ(g.lblAction(1).Caption, "GOAL");
    EXPECT_EQ(g.lblAction(2).Caption, "M. Okafor");
    // State 0: a goal line is open with no assist yet.
    EXPECT_EQ(st().SummaryLineState, 0);
    // The line ends on an open "Assists :  " that the assists or the faceoff's " (Unassisted)"
    // finish.
    EXPECT_EQ(plain(), std::string(kHeader) + "\r\nHarbor City       6:26      M. Okafor\r\nAssists :  ");
    // The pop-up announces it.
    FrmPen& pen = app().frmPen();
    EXPECT_TRUE(pen.Visible());
    EXPECT_EQ(pen.Caption, "Harbor City Goal!");
    EXPECT_EQ(pen.lblPen.Caption, "Goal - M. Okafor");
    EXPECT_EQ(pen.picPen.Picture, pen.imgGoal.Picture);
    // The highlight narrowed to the left wing; the goalie's cell in the team's colours.
    EXPECT_EQ(g.lblAstRateA(1).BackColor, ClickNextColor);
    for (int p = 2; p <= 5; ++p) EXPECT_EQ(g.lblAstRateA(p).BackColor, GreyRestColor) << p;
    // The goalie's cell takes the team's colours from the roster's colour cells, read as colour
    // literals.
    EXPECT_EQ(g.lblAstRateA(6).BackColor, rt::ColorFromLiteral(app().roster(Side::Away).lblCol3(1).Caption));
    EXPECT_EQ(g.lblAstRateA(6).ForeColor, rt::ColorFromLiteral(app().roster(Side::Away).lblCol4(1).Caption));
    // The scorer, in position 3, cannot assist on his own goal; the other skaters and the goalie
    // stay clickable.
    EXPECT_FALSE(g.lblAstRateAway(3).Enabled);
    EXPECT_TRUE(g.lblAstRateAway(1).Enabled && g.lblAstRateAway(6).Enabled);

    // The conceding team's labels credit no assist, whatever they show.
    const std::string logAfterGoal = log();
    // The home labels belong to the team that conceded: the click writes nothing and deals no
    // card.
    clickAssist(Side::Home, 2);
    EXPECT_EQ(log(), logAfterGoal);
    EXPECT_EQ(deckPos(), pos + 2);

    // The first assist deals one card, moves the state to 1 and narrows the highlight to the
    // position the new card names, the right defender in position 4.
    clickAssist(Side::Away, 1);
    EXPECT_EQ(st().SummaryLineState, 1);
    EXPECT_EQ(deckPos(), pos + 3);
    EXPECT_EQ(g.lblCom(2).Caption, "RD 2");
    EXPECT_EQ(g.lblAction(1).Caption + "/" + g.lblAction(2).Caption, "ASSIST/D. Varga");
    EXPECT_EQ(g.lblAstRateA(4).BackColor, ClickNextColor);
    EXPECT_EQ(g.lblAstRateA(1).BackColor, GreyRestColor);
    // The assister's own label goes off after his credit, so he cannot be credited twice.
    EXPECT_FALSE(g.lblAstRateAway(1).Enabled);
    EXPECT_TRUE(g.lblAstRateAway(4).Enabled);

    // The second assist closes the line: state 2, every away label off and every home label on.
    clickAssist(Side::Away, 4);
    EXPECT_EQ(st().SummaryLineState, 2);
    EXPECT_EQ(g.lblCom(2).Caption, "Cross");
    EXPECT_EQ(g.lblAstRateA(3).BackColor, ClickNextColor);
    for (int p = 0; p <= 6; ++p) EXPECT_FALSE(g.lblAstRateAway(p).Enabled) << p;
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(g.lblAstRateHome(p).Enabled) << p;

    // A closed line takes no further assist.
    const std::string closed = plain();
    // Enabled by hand so that the state alone is shown to block a third assist.
    g.lblAstRateAway(2).Enabled = true;
    clickAssist(Side::Away, 2);
    EXPECT_EQ(plain(), closed);

    // The closing faceoff writes the running score and enables every credit label of both teams
    // again.
    faceoff();
    EXPECT_EQ(deckPos(), pos + 5);
    for (Side s : {Side::Away, Side::Home})
        for (int p = 0; p <= 6; ++p) EXPECT_TRUE(g.side(s).lblAstCredit(p).Enabled) << p;

    EXPECT_EQ(plain(), std::string(kHeader) +
                           "\r\nHarbor City       6:26      M. Okafor\r\nAssists :  (D. Varga, J. Brandt)\r\n"
                           "Harbor City : 1, Northfield : 0\r\n");
    // The HTML line joins team, time and scorer with hyphens where the plain one pads with spaces.
    EXPECT_EQ(after(html(), htmlBefore.size()),
              "<BR>\r\nHarbor City-6:26-M. Okafor<BR>\r\nAssists :  (D. Varga, J. Brandt)<BR>\r\n"
              "Harbor City : 1, Northfield : 0<BR>\r\n");
    // The goal and assist entries carry the board's 13:40, while the faceoff's entry already reads
    // 20:00.
    EXPECT_EQ(after(log(), logBefore.size()),
              "P-1 13:40 Harbor City: GOAL  M. Okafor\r\n"
              "P-1 13:40 Harbor City: ASSIST D. Varga\r\n"
              "P-1 13:40 Harbor City: ASSIST J. Brandt\r\n"
              "P-1 20:00 FACE OFF: c7.Faceoff\r\n");

    // The box score: the scorer, the assists, the totals, the goalie, plus-minus.
    FrmStats::SideCells away = box(Side::Away), home = box(Side::Home);
    // Scorer in position 3: a goal and a shot; assisters in positions 1 and 4: one assist each;
    // index 0 holds the team totals.
    EXPECT_EQ(away.lblG(3).Caption + away.lblSog(3).Caption, "11");
    EXPECT_EQ(away.lblAst(1).Caption + away.lblAst(4).Caption + away.lblAst(3).Caption, "110");
    EXPECT_EQ(away.lblG(0).Caption + "/" + away.lblAst(0).Caption + "/" + away.lblSog(0).Caption, "1/2/1");
    EXPECT_EQ(away.lblPPG(0).Caption + away.lblSHG(0).Caption + away.lblPPAst(1).Caption, "000");
    EXPECT_EQ(home.lblGa(1).Caption + "/" + home.lblSogG(1).Caption + "/" + home.lblSvs(1).Caption, "1/8/7");
    // 7 saves of 8 shots is 87.5%, shown rounded as 88%.
    EXPECT_EQ(home.lblSvPer(1).Caption, "88%");
    // The five skaters on each side get +1 or -1; the goalie's row 6 is not charged.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(away.txtPlusMinus(r).Text, "1") << r;
        EXPECT_EQ(away.lblPlusMinus(r).Caption, "+1") << r;
        EXPECT_EQ(home.txtPlusMinus(r).Text, "-1") << r;
    }
    EXPECT_EQ(away.txtPlusMinus(6).Text, "0");
    // Column 1 is the first period; score column 6 and shot column 5 hold the game totals.
    EXPECT_EQ(away.lblScorePer(1).Caption + away.lblScorePer(6).Caption, "11");
    EXPECT_EQ(away.lblSogPer(1).Caption + away.lblSogPer(5).Caption, "11");
    // Even strength: the power-play and penalty-kill figures read no goal.
    EXPECT_EQ(b.lblPPPerA.Caption + " " + b.lblSHPerA.Caption + " " + b.lblPPPerH.Caption + " " + b.lblSHPerH.Caption,
              "0% 100% 0% 100%");
    EXPECT_EQ(g.lblGAway(1).Caption + "-" + g.lblGHome(1).Caption + " " + g.lblSOGA(1).Caption, "1-0 1");

    // Ahead 1-0, the away goalie is the winner of record and the home goalie the loser, with no
    // tie goalie standing.
    EXPECT_EQ(st().WinningGoalie, "P. Halloran");
    EXPECT_EQ(st().LosingGoalie, "B. Ostrowski");
    EXPECT_EQ(st().AwayTieGoalie + st().HomeTieGoalie, "");
}

TEST_F(GoalTest, AGoalTheFaceoffClosesIsUnassistedAndAScorerNamedInTheHtmlIsEscaped) {
    deck({"a1", "a2", "a3", "zz", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    // The name goes onto both the board and the box score row, so the goal is credited to that
    // row.
    g.lblNameHome(3).Caption = "R. <Novak> & Co";
    box(Side::Home).lblName(3).Caption = "R. <Novak> & Co";
    shotBy("R. <Novak> & Co", Side::Away);
    // One second past 20:00 gives the elapsed time 0:01.
    nextSeconds(1);
    const std::string htmlBefore = html();
    clickGoalOn(Side::Away);
    // No position named: all six cells green, the goalie's lettering the button text.
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.lblAstRateH(p).BackColor, ClickNextColor) << p;
    EXPECT_EQ(g.lblAstRateH(6).ForeColor, ButtonTextColor);
    // No assist was clicked, so the faceoff closes the line as unassisted.
    faceoff();
    EXPECT_EQ(plain(), std::string(kHeader) +
                           "\r\nNorthfield       0:01      R. <Novak> & Co\r\nAssists :   (Unassisted)\r\n"
                           "Northfield : 1, Harbor City : 0\r\n");
    // Only the HTML copy escapes the scorer's name.
    EXPECT_EQ(html().substr(htmlBefore.size()),
              "<BR>\r\nNorthfield-0:01-R. &lt;Novak&gt; &amp; Co<BR>\r\nAssists :   (Unassisted)<BR>\r\n"
              "Northfield : 1, Harbor City : 0<BR>\r\n");
    EXPECT_EQ(box(Side::Home).lblG(3).Caption, "1");
}

// A goal answers the shot pending on the conceding goalie's card, once, as a save does.
TEST_F(GoalTest, AGoalCountsOnlyForTheShotPendingOnThatGoaliesCard) {
    deck({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    g.fraExtraSkaterH.Visible = true;  // the home net empty, for the button's case
    struct Case {
        const char* name;
        std::function<void()> before;  // what stands on the board before the click
        std::function<void()> click;
    };
    // Each case must change nothing: not the score, the shots, either text or the deck.
    const Case cases[] = {
        {"no shot", [] {}, [&] { clickGoalOn(Side::Home); }},
        {"a shot at the other goalie", [&] { shotBy("M. Okafor", Side::Away, 2); }, [&] { clickGoalOn(Side::Home); }},
        {"the shot already answered by a save", [&] { shotBy("M. Okafor", Side::Home, 2); g.lblHeldH(1).userClick(); },
         [&] { clickGoalOn(Side::Home); }},
        {"the empty net with no shot", [] {}, [&] { g.cmdEmptyNetGoalH.userClick(); }},
    };
    for (const Case& c : cases) {
        g.modeClear();
        c.before();
        const std::string plainBefore = plain(), logBefore = log();
        const std::string score = g.lblGAway(1).Caption + "-" + g.lblGHome(1).Caption;
        const std::string shots = g.lblSOGA(1).Caption;
        const int pos = deckPos();
        c.click();
        EXPECT_EQ(g.lblGAway(1).Caption + "-" + g.lblGHome(1).Caption, score) << c.name;
        EXPECT_EQ(g.lblSOGA(1).Caption, shots) << c.name;
        EXPECT_EQ(plain(), plainBefore) << c.name;
        EXPECT_EQ(log(), logBefore) << c.name;
        EXPECT_EQ(deckPos(), pos) << c.name;
    }

    // One shot, one goal: the second click on the same card counts nothing more.
    shotBy("M. Okafor", Side::Home, 4);
    // The goal on the pending shot counts and takes the away score to 1.
    clickGoalOn(Side::Home);
    ASSERT_EQ(g.lblGAway(1).Caption, "1");
    const std::string logAfter = log(), shotsAfter = g.lblSOGA(1).Caption;
    // Neither the goal cell again nor the empty-net button finds a shot pending, so both do
    // nothing.
    clickGoalOn(Side::Home);
    g.cmdEmptyNetGoalH.userClick();
    EXPECT_EQ(g.lblGAway(1).Caption, "1");
    EXPECT_EQ(g.lblSOGA(1).Caption, shotsAfter);
    EXPECT_EQ(log(), logAfter);
}

// One strength per row: the unit counts of each team, the flag on the summary line, the expected
// plus-minus and four counts written as one string of digits.
struct StrengthCase {
    const char* name;
    int16_t awayPP, awayPK, homePP, homePK;
    const char* flag;
    const char* plusMinusAway;  // an away skater's, a home skater's
    const char* plusMinusHome;
    const char* counts;  // the scorer's PP and SH goals, the team's PP and SH shots
};

class StrengthGoalTest : public GoalTest, public testing::WithParamInterface<StrengthCase> {};

TEST_P(StrengthGoalTest, GoalsByStrengthFlagTheLineAndCountTheirTeamsFigures) {
    const StrengthCase& c = GetParam();
    deck({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    // The units tell which team is on a power play or killing one; the away team scores in every
    // case.
    st().AwayPPUnit = c.awayPP, st().AwayPKUnit = c.awayPK, st().HomePPUnit = c.homePP, st().HomePKUnit = c.homePK;
    // Away power-play chances 2, home kill chances 2, away kill chances 4; one away power-play
    // goal makes 1 of 2, 50%, for the away power play and the home kill.
    box().lblPPA.Caption = "2";
    box().lblSHH.Caption = "2";
    box().lblSHA.Caption = "4";
    shotBy("S. Ruiz", Side::Home);
    // (20 - 1 + 0.5) / 20 = 0.975, so the draw is 20 and the line reads 0:20.
    nextSeconds(20);
    const size_t from = plain().size();
    clickGoalOn(Side::Home);
    EXPECT_EQ(plain().substr(from), "\r\nHarbor City       0:20      S. Ruiz" + std::string(c.flag) + "\r\nAssists :  ");
    FrmStats::SideCells away = box(Side::Away);
    EXPECT_EQ(away.lblPPG(5).Caption + away.lblSHG(5).Caption + away.lblPPSog(1).Caption + away.lblSHSog(1).Caption,
              c.counts);
    // Index 0 repeats the scorer's power-play and short-handed goals as the team totals.
    EXPECT_EQ(away.lblPPG(0).Caption + away.lblSHG(0).Caption, std::string(c.counts).substr(0, 2));
    EXPECT_EQ(away.txtPlusMinus(1).Text, c.plusMinusAway);
    EXPECT_EQ(box(Side::Home).txtPlusMinus(1).Text, c.plusMinusHome);
    // The percentages read the power-play goals just counted.
    const bool pp = c.awayPP > 0;
    EXPECT_EQ(box().lblPPPerA.Caption, pp ? "50%" : "0%");
    EXPECT_EQ(box().lblSHPerH.Caption, pp ? "50%" : "100%");
    EXPECT_EQ(box().lblSHPerA.Caption, "100%");
    // An assist on the power play or short-handed counts for the team as well.
    clickAssist(Side::Away, 1);
    // The assister in position 1 gets a power-play assist on the power play and a short-handed one
    // otherwise.
    EXPECT_EQ(away.lblPPAst(1).Caption + away.lblSHAst(1).Caption, pp ? "10" : "01");
}

// Plus-minus by the cases: the scoring team's skaters get +1 unless it has a power-play unit, and
// the conceding team's get -1 unless it has a killing unit; a full-strength home team is charged.
INSTANTIATE_TEST_SUITE_P(Strengths, StrengthGoalTest,
                         testing::Values(StrengthCase{"PowerPlay", 1, 0, 0, 1, " (PP)", "0", "0", "1010"},
                                         StrengthCase{"PowerPlayAgainstFullStrength", 2, 0, 0, 0, " (PP)", "0", "-1", "1010"},
                                         StrengthCase{"ShortHanded", 0, 1, 1, 0, " (SH)", "1", "-1", "0101"},
                                         StrengthCase{"ShortHandedAgainstAKillingTeam", 0, 1, 0, 1, " (SH)", "1", "0", "0101"}),
                         [](const testing::TestParamInfo<StrengthCase>& i) { return std::string(i.param.name); });

TEST_F(GoalTest, TheThirdGoalOfOnePlayerIsAHatTrickAndTheFourthIsNot) {
    deck({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    // Two goals already stand for position 2, so this goal is his third.
    box(Side::Away).lblG(2).Caption = "2";
    shotBy("T. Lindqvist", Side::Home);
    host.expectMsgBox("HAT TRICK for T. Lindqvist!");
    clickGoalOn(Side::Home);
    ASSERT_EQ(host.boxes().size(), 1u);
    // The box is titled with the scoring team and shows the information icon with OK only.
    EXPECT_EQ(host.boxes().back().title, "Harbor City");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbInformation | ui::vbOKOnly);
    faceoff();
    shotBy("T. Lindqvist", Side::Home);
    // The fourth goal raises no box: the count goes to 4 and the list of boxes still holds one.
    clickGoalOn(Side::Home);
    EXPECT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(box(Side::Away).lblG(2).Caption, "4");
}

TEST_F(GoalTest, AnOvertimeGoalThatDecidesTheGameStopsPlayForTheEndOfTheGame) {
    deck({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    // Overtime with the away team behind 2-3: the first goal levels the game, the second decides
    // it.
    g.lblPeriod(0).Caption = "OT";
    g.lblGAway(1).Caption = "2";
    g.lblGHome(1).Caption = "3";
    g.cmdNextPeriod.Enabled = true;
    // A level score in overtime stops nothing.
    shotBy("M. Okafor", Side::Home);
    // At 3-3 nothing stops, and both goalies stand as tie goalies with no winner of record.
    clickGoalOn(Side::Home);
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_TRUE(g.cmdNextPeriod.Enabled);
    EXPECT_EQ(st().AwayTieGoalie + "/" + st().HomeTieGoalie, "P. Halloran/B. Ostrowski");
    EXPECT_EQ(st().WinningGoalie + st().LosingGoalie, "");

    shotBy("M. Okafor", Side::Home);
    host.expectMsgBox("Game Over - select End Game from menu");
    clickGoalOn(Side::Home);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes().back().title, "Harbor City vs. Northfield");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly);
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_TRUE(g.mnuEndGame.Visible);
    FrmStats::SideCells away = box(Side::Away);
    // Column 4 holds the overtime goals and shots; the totals of 2 in columns 6 and 5 include the
    // levelling goal.
    EXPECT_EQ(away.lblScorePer(4).Caption + "/" + away.lblScorePer(6).Caption, "2/2");
    EXPECT_EQ(away.lblSogPer(4).Caption + "/" + away.lblSogPer(5).Caption, "2/2");
    EXPECT_EQ(st().WinningGoalie + "/" + st().LosingGoalie, "P. Halloran/B. Ostrowski");
    // The board stays in play: the assists still count.
    clickAssist(Side::Away, 1);
    EXPECT_EQ(away.lblAst(1).Caption, "1");
}

TEST_F(GoalTest, EndGameAfterAnOvertimeGoalClosesItsScoringLine) {
    deck({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
    FrmGame& g = game();
    g.lblPeriod(0).Caption = "OT";
    g.lblGAway(1).Caption = "3";
    g.lblGHome(1).Caption = "3";
    shotBy("M. Okafor", Side::Home);
    host.expectMsgBox("Game Over - select End Game from menu");
    clickGoalOn(Side::Home);
    // One assist leaves the line open at state 1.
    clickAssist(Side::Away, 1);
    // End Game asks for confirmation, answered Yes here, then announces the end.
    host.expectMsgBox("Are you sure you want to end the game?", ui::vbYes);
    host.expectMsgBox("Game Over");
    g.mnuEndGame.userClick();
    EXPECT_FALSE(g.Visible());
    // Ending the game closes the open line with the running score, 4-3, as a faceoff would.
    EXPECT_TRUE(plain().ends_with(")\r\nHarbor City : 4, Northfield : 3\r\n")) << plain();
    EXPECT_EQ(st().SummaryLineState, 2);
}

TEST_F(GoalTest, TheScoreboardsGoalCountsOpenTheScoringSummary) {
    for (Side s : {Side::Away, Side::Home}) {
        app().frmScoreSum().Hide();
        // Clicking either team's goal count on the game screen shows the scoring summary, titled
        // "away at home".
        game().side(s).lblG(1).userClick();
        EXPECT_TRUE(app().frmScoreSum().Visible());
        EXPECT_EQ(app().frmScoreSum().Caption, "Scoring Summary : Harbor City at Northfield");
    }
}

}  // namespace
}  // namespace goals_test
