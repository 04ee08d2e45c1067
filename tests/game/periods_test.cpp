// Periods on the game screen: a period played through by clock plays, NEXT PERIOD with its
// summary and log headers, the end of the third period under each overtime option, the
// overtime periods, the overtime goal and the end of a game.
#include <gtest/gtest.h>

#include "game/flow/frm_stats.h"
#include "periods_fixture.h"

namespace {

using game_test::Count;
using game_test::kAway;
using game_test::kHome;
using game_test::kTeams;
using game_test::PeriodsTest;

TEST_F(PeriodsTest, APeriodRunsOutOnItsSixtiethClockPlayAndWaitsForNextPeriod) {
    app().state().SoundOn = 1;
    FrmGame& g = startGame();

    // Each clock play takes 20 seconds off the clock, so the first pass turns the period's 20:00
    // into 19:40, and the log line carries the new time.
    pass();
    EXPECT_EQ(g.lblTime(0).Caption, "19:40");
    EXPECT_NE(log().find("P-1 19:40 Harbor City: PASS M. Okafor\r\n"), std::string::npos);
    pass(Side::Home);
    EXPECT_NE(log().find("P-1 19:20 Northfield: PASS R. Novak\r\n"), std::string::npos);
    EXPECT_FALSE(g.imgLines.Visible);
    // Six plays in all take 120 seconds off, which leaves 18:00; the line-change picture first
    // shows here.
    passes(4);
    EXPECT_EQ(g.lblTime(0).Caption, "18:00");
    EXPECT_TRUE(g.imgLines.Visible);  // the first change of lines
    // The picture is hidden again so the later check shows it coming back at the period's end.
    g.imgLines.Visible = false;
    // Fifty-nine plays leave 0:20, so the sixtieth play ends the period.
    passes(53);
    EXPECT_EQ(g.lblTime(0).Caption, "0:20");
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_EQ(horns(), 0);

    // The message box is expected before the play that raises it; the host answers it as scripted.
    host.expectMsgBox("Click Next Period");
    pass();
    EXPECT_EQ(host.boxes().back().title, "Period Over");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly + ui::vbInformation);
    EXPECT_EQ(g.lblTime(0).Caption, "0:00");
    EXPECT_TRUE(g.cmdNextPeriod.Enabled);
    EXPECT_TRUE(g.imgLines.Visible);
    EXPECT_EQ(app().state().LineOnIce, 0);
    // Two horns sound at 0:00, while none sounded during the first fifty-nine plays.
    EXPECT_EQ(horns(), 2);  // the deck window's and the game screen's
    // Each of the sixty plays wrote one "P-1 " log line, including the one at 0:00.
    EXPECT_EQ(Count(log(), "P-1 "), 60u);
    EXPECT_NE(log().find("P-1 0:00 Harbor City: PASS M. Okafor\r\n"), std::string::npos);
    EXPECT_TRUE(g.Visible());
}

TEST_F(PeriodsTest, AClockPlayAtZeroLeavesThePeriodsEndAsItWas) {
    app().state().SoundOn = 1;
    FrmGame& g = startGame();
    lastFlip("1");
    host.expectMsgBox("Click Next Period");
    // This play brings the clock to 0:00, and the values taken next are compared after a play with
    // the clock already stopped.
    pass();
    const int hornsAtTheEnd = horns();
    const std::string penaltyTime = g.lblPenTimeA(1).Caption;
    const std::string deckCard = app().frmFAC().txtNum.Text;

    // No second "Click Next Period", no horn, no time off the penalty: the clock stood.
    pass(Side::Home);
    // The only box so far is the "Click Next Period" box from the play that reached zero.
    EXPECT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(horns(), hornsAtTheEnd);
    EXPECT_EQ(g.lblPenTimeA(1).Caption, penaltyTime);
    EXPECT_EQ(app().frmFAC().txtNum.Text, deckCard);
    EXPECT_EQ(g.lblTime(0).Caption, "0:00");
    EXPECT_TRUE(g.cmdNextPeriod.Enabled);
    EXPECT_NE(log().find("P-1 0:00 Northfield: PASS R. Novak\r\n"), std::string::npos);
}

TEST_F(PeriodsTest, NextPeriodAfterAScorelessFirstWritesNoneAndTheSecondPeriodsHeaders) {
    FrmGame& g = startGame();
    lastFlip("1");
    host.expectMsgBox("Click Next Period");
    pass();
    const std::string scoringBefore = scoring(), htmlBefore = scoringHtml(), penaltiesBefore = penalties();
    const std::string logBefore = log();
    // Leftover comment texts are set so the test can show that NEXT PERIOD clears them.
    g.lblCom(2).Caption = "c9.Action";
    g.lblCom(3).Caption = "c9.Strategy1";

    g.cmdNextPeriod.press();
    EXPECT_EQ(g.lblCom(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblCom(2).Caption, "");
    EXPECT_EQ(g.lblCom(3).Caption, "");
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_EQ(g.lblPeriod(0).Caption, "2");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    // The deck's timer counts seconds: 1200 is the new period's 20:00.
    EXPECT_EQ(app().frmFAC().txtTimer.Text, "1200");
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    EXPECT_EQ(app().frmFAC().txtPeriod.Text, "2");
    // A period with no goal gets "None" before the next period's header, both in the plain summary
    // and in the HTML copy.
    EXPECT_EQ(scoring(), scoringBefore + "\r\nNone\r\n\r\n2nd Period\r\n");
    EXPECT_EQ(scoringHtml(), htmlBefore + "<BR>\r\nNone<BR>\r\n<BR>\r\n<B>2nd Period</B><BR>\r\n");
    EXPECT_EQ(penalties(), penaltiesBefore + "\r\n2nd Period\r\n");
    EXPECT_EQ(log(), logBefore + "\r\nSecond Period\r\n\r\n");

    pass();
    EXPECT_NE(log().find("\r\nSecond Period\r\n\r\nP-2 19:40 Harbor City: PASS M. Okafor\r\n"), std::string::npos);
}

TEST_F(PeriodsTest, APeriodWithAGoalGetsNoNone) {
    FrmGame& g = startGame();
    lastFlip("2");
    // A goal counted for the home side in period 2 is enough to keep "None" out of that period's
    // summary.
    app().frmStats().lblScorePerH(2).Caption = "1";
    host.expectMsgBox("Click Next Period");
    pass();
    const std::string before = scoring();
    g.cmdNextPeriod.press();
    EXPECT_EQ(scoring(), before + "\r\n3rd Period\r\n");
    EXPECT_EQ(g.lblPeriod(0).Caption, "3");
    EXPECT_NE(log().find("\r\nThird Period\r\n\r\n"), std::string::npos);
}

// A third period decided on the scoreboard ends the game whatever the overtime option.
TEST_F(PeriodsTest, ADecidedThirdPeriodEndsTheGameOnceWithTheLeaderFirst) {
    // Each case gives a final score and the two log lines the test expects, the leading team
    // first.
    struct Case {
        int away, home;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{3, 1, "Harbor City - 3", "Northfield - 1"}, Case{1, 4, "Northfield - 4", "Harbor City - 1"}}) {
        SCOPED_TRACE(c.first);
        FrmGame& g = startGame();
        g.mnuOT.Checked = false;
        g.mnuOT5.Checked = false;
        // All three menu choices are cleared, so the game ends on the score alone.
        g.mnuNoOT.Checked = false;  // "Shootout" alone
        lastFlip("3");
        score(c.away, c.home);
        host.expectMsgBox("Click Next Period");
        host.expectMsgBox("Game Over");
        pass();
        EXPECT_EQ(host.boxes().back().prompt, "Game Over");
        EXPECT_EQ(host.boxes().back().title, kTeams);
        EXPECT_FALSE(g.cmdNextPeriod.Enabled);
        EXPECT_FALSE(g.Visible());
        EXPECT_EQ(Count(log(), "Final Score"), 1u);
        EXPECT_NE(log().find(std::string("\r\nFinal Score\r\n") + c.first + "\r\n" + c.second + "\r\n"),
                  std::string::npos);
        // The screen and the event log are unloaded and the records cleared, so the next case
        // starts a fresh game.
        g.Unload();
        app().frmEventSum().Unload();
        host.clearRecords();
    }
}

TEST_F(PeriodsTest, ATiedThirdEndsTheGameWithNoOvertimeAndWhileEveryOptionIsChecked) {
    // In the first pass only the no-overtime choice is clicked; in the second the choices stay as
    // the game start leaves them.
    for (bool onlyNoOT : {true, false}) {
        SCOPED_TRACE(onlyNoOT);
        FrmGame& g = startGame();
        if (onlyNoOT) g.mnuNoOT.Click();
        lastFlip("3");
        score(2, 2);
        host.expectMsgBox("Click Next Period");
        host.expectMsgBox("Game Over");
        pass();
        EXPECT_FALSE(g.Visible());
        EXPECT_EQ(Count(log(), "Final Score"), 1u);
        EXPECT_NE(log().find("\r\nFinal Score\r\nHarbor City - 2\r\nNorthfield - 2\r\n"), std::string::npos);
        g.Unload();
        app().frmEventSum().Unload();
        host.clearRecords();
    }
}

TEST_F(PeriodsTest, FullOvertimePeriodsFollowOneAnotherUntilTheUserEndsTheGame) {
    FrmGame& g = startGame();
    // With full overtime a tie after the third leaves the screen up and waits for NEXT PERIOD.
    g.mnuOT.Click();
    lastFlip("3");
    score(1, 1);
    host.expectMsgBox("Click Next Period");
    pass();
    EXPECT_TRUE(g.cmdNextPeriod.Enabled);
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(g.mnuEndGame.Visible);

    // NEXT PERIOD after a tied third starts a 20-minute overtime period named "OT", with one
    // header in each summary and in the log.
    g.cmdNextPeriod.press();
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(app().frmFAC().txtPeriod.Text, "OT");
    EXPECT_EQ(Count(scoring(), "\r\nOT Period\r\n"), 1u);
    EXPECT_EQ(Count(penalties(), "\r\nOT Period\r\n"), 1u);
    EXPECT_EQ(Count(scoringHtml(), "<B>OT Period</B><BR>\r\n"), 1u);
    EXPECT_EQ(Count(log(), "\r\nOvertime Period\r\n\r\n"), 1u);

    // A whole overtime period without a goal: the user chooses.
    passes(59);
    host.expectMsgBox("Click Next Period");
    host.expectMsgBox("Click End Game on Menu to end or Next Period to continue");
    pass();
    EXPECT_EQ(host.boxes().back().title, "OT Options");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly + ui::vbInformation);
    // Only after a scoreless full overtime period does End Game appear on the menu.
    EXPECT_TRUE(g.mnuEndGame.Visible);
    EXPECT_TRUE(g.cmdNextPeriod.Enabled);
    EXPECT_EQ(Count(log(), "P-OT "), 60u);

    const size_t nones = Count(scoring(), "\r\nNone\r\n");
    // A second overtime period writes a "None" for the scoreless first one, but no second "OT
    // Period" header in the summary; the log gets a second "Overtime Period" header.
    g.cmdNextPeriod.press();
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(Count(scoring(), "\r\nOT Period\r\n"), 1u);
    EXPECT_EQ(Count(scoring(), "\r\nNone\r\n"), nones + 1);
    EXPECT_EQ(Count(log(), "\r\nOvertime Period\r\n\r\n"), 2u);

    const std::string logBefore = log();
    // Answering No leaves the game on screen and adds nothing to the log.
    host.expectMsgBox("Are you sure you want to end the game?", ui::vbNo);
    g.mnuEndGame.Click();
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(log(), logBefore);

    host.expectMsgBox("Are you sure you want to end the game?", ui::vbYes);
    host.expectMsgBox("Game Over");
    g.mnuEndGame.Click();
    EXPECT_FALSE(g.Visible());
    // Ending the game writes the tied final score to the log.
    EXPECT_EQ(log(), logBefore + "\r\nFinal Score\r\nHarbor City - 1\r\nNorthfield - 1\r\n");
}

TEST_F(PeriodsTest, AFiveMinuteOvertimeEndsTheGameAtFifteenMinutesLeft) {
    app().state().SoundOn = 1;
    FrmGame& g = startGame();
    g.mnuOT5.Click();
    lastFlip("3");
    score(0, 0);
    host.expectMsgBox("Click Next Period");
    pass();
    g.cmdNextPeriod.press();
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    // Fourteen plays take 280 seconds off, leaving 15:20; the fifteenth reaches the five-minute
    // mark.
    passes(14);
    EXPECT_EQ(g.lblTime(0).Caption, "15:20");
    EXPECT_TRUE(g.Visible());

    const int before = horns();
    host.expectMsgBox("Game Over");
    pass();
    // The end of a five-minute overtime sounds a single horn.
    EXPECT_EQ(horns(), before + 1);
    EXPECT_FALSE(g.Visible());
    EXPECT_EQ(g.lblTime(0).Caption, "15:00");
    // The game ends within the clock flip, before the play writes its own line.
    EXPECT_NE(log().find("Northfield - 0\r\nP-OT 15:00 Harbor City: PASS M. Okafor\r\n"), std::string::npos);
}

TEST_F(PeriodsTest, TheShootoutFollowsFiveMinutesOfOvertimeNotTheEndOfTheThird) {
    app().state().SoundOn = 1;
    FrmGame& g = startGame();
    g.mnuSO.Click();
    lastFlip("3");
    score(2, 2);
    host.expectMsgBox("Click Next Period");
    pass();
    g.cmdNextPeriod.press();
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    EXPECT_TRUE(g.Visible());
    // As with the five-minute overtime, fourteen plays leave 15:20 and the period is still "OT".
    passes(14);
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");

    const int before = horns();
    host.expectMsgBox("Shootout!");
    pass();
    EXPECT_EQ(host.boxes().back().title, "Shootout");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbInformation);
    EXPECT_EQ(horns(), before + 1);
    // The shootout resets the screen's period to "SO" at 20:00 and hides the game screen.
    EXPECT_EQ(g.lblPeriod(0).Caption, "SO");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_FALSE(g.Visible());
    EXPECT_EQ(Count(log(), "Overtime Period"), 1u);
    // The last play line is followed only by blank lines, and no third-period or shootout header
    // is written.
    EXPECT_TRUE(log().ends_with("P-OT 15:00 Harbor City: PASS M. Okafor\r\n\r\n\r\n"));
}

TEST_F(PeriodsTest, AnOvertimeGoalThatDecidesTheGameStopsItAndNoShootoutFollows) {
    FrmGame& g = startGame();
    g.mnuSO.Click();
    lastFlip("3");
    score(2, 2);
    host.expectMsgBox("Click Next Period");
    pass();
    g.cmdNextPeriod.press();
    // Five plays into overtime, the clock stands at 18:20.
    passes(5);

    // A level score, or a goal outside overtime, is no stop.
    g.modeOvertimeGoal();
    g.lblPeriod(0).Caption = "3";
    score(3, 2);
    // With the period set back to "3" a one-goal lead raises no box either.
    g.modeOvertimeGoal();
    // The single box so far is the one from the end of the third.
    EXPECT_TRUE(host.boxes().size() == 1);
    g.lblPeriod(0).Caption = "OT";

    // NEXT PERIOD is turned on by hand so the check after the deciding goal shows that the goal
    // turns it off.
    g.cmdNextPeriod.Enabled = true;
    host.expectMsgBox("Game Over - select End Game from menu");
    // Back in "OT" with the away team ahead, the goal stops play and asks the user to end the game
    // from the menu.
    g.modeOvertimeGoal();
    EXPECT_EQ(host.boxes().back().title, kTeams);
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_TRUE(g.mnuEndGame.Visible);

    // Play goes on if the user wants; at 15:00 the game stays decided.
    passes(10);
    EXPECT_EQ(g.lblTime(0).Caption, "15:00");
    EXPECT_EQ(g.lblPeriod(0).Caption, "OT");
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);

    host.expectMsgBox("Are you sure you want to end the game?", ui::vbYes);
    host.expectMsgBox("Game Over");
    g.mnuEndGame.Click();
    // Ending the game from the menu writes the decided score, away team first.
    EXPECT_NE(log().find("\r\nFinal Score\r\nHarbor City - 3\r\nNorthfield - 2\r\n"), std::string::npos);
}

}  // namespace
