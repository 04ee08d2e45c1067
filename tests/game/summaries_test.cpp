// The game's running texts as they reach the report files: the scoring and penalty
// summaries (plain and HTML), the game log with its ring of recent plays, the event time.
#include <gtest/gtest.h>

#include "game/flow/event_ring.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// The centred link line that opens each HTML summary written by WriteGameHeaders; the headers
// rewritten after a reset start without it, as the reset test below shows.
const std::string kLink = "<CENTER><A HREF=https://rinkora.example/>Velquard</A></CENTER><BR>";

// Drives the summary writers directly through the program fixture and reads the report texts back
// from the text boxes of the scoring, penalty and event summary forms.
class SummariesTest : public ProgramTest {
protected:
    // The teams as the roster stores hold them; the game screen's labels read the same.
    void startGame(const std::string& away = "Lakers", const std::string& home = "Comets") {
        app().frmAway().lblTeamName(1).Caption = away;
        app().frmHome().lblTeamName(1).Caption = home;
        // Writes "away vs. home" titles into both summaries with a 1st Period header, and "away at
        // home" with First Period into the game log, as the expected texts below show.
        WriteGameHeaders(app(), away, home);
    }
    void log(const std::string& period, const std::string& clock, const std::string& text) {
        // LogPlay reads the play's text from the shared EventText field rather than from an
        // argument, so it must be stored first; each call appends one "P-period clock text" line
        // and moves the ring of recent plays on by one box.
        app().state().EventText = text;
        LogPlay(app(), period, clock);
    }
    // NEXT PERIOD's writes, from the period left to the period now shown.
    void nextPeriod(const std::string& left, const std::string& header, const std::string& shown) {
        // Appends "None" to the scoring summary when the box score holds no goal for the period
        // left; the penalty summary never gets one.
        WriteScorelessPeriod(app(), left);
        // Writes the next period's header into both summaries from the period number: "2" gives
        // "2nd Period", "4" gives "OT Period", and a further "OT" or "SO" writes none.
        WritePeriodHeaders(app(), header);
        // The log's header follows the label now shown: "Second Period", "Overtime Period" for
        // every overtime, and only two empty lines for "SO".
        WriteLogPeriod(app(), shown);
    }
    // txtCom holds each summary's plain text and txtCom2 its HTML copy.
    std::string scorePlain() { return app().frmScoreSum().txtCom.Text; }
    std::string scoreHtml() { return app().frmScoreSum().txtCom2.Text; }
    std::string penPlain() { return app().frmPenSum().txtCom.Text; }
    std::string penHtml() { return app().frmPenSum().txtCom2.Text; }
    // The game log has a plain text only.
    std::string gameLog() { return app().frmEventSum().txtCom.Text; }
};

// Three plays and the move to the second period, with every text compared whole, CRLF line ends
// included.
TEST_F(SummariesTest, AScorelessFirstPeriodReadsExactlySoInEveryText) {
    startGame();
    log("1", "20:00", "FACE OFF: Center wins draw to LD");
    log("1", "19:40", "PASS: Kowalski to Ferris");
    log("1", "0:00", "FACE OFF: Center wins draw to RW");
    // Period 1 ends with no goal in the box score, so the scoring summary takes its "None" line.
    nextPeriod("1", "2", "2");

    EXPECT_EQ(scorePlain(),
              "Lakers vs. Comets\r\n"
              "\r\n"
              "1st Period\r\n"
              "\r\n"
              "None\r\n"
              "\r\n"
              "2nd Period\r\n");
    // The HTML copy holds the same lines with <BR> before each CRLF and <B> around the headers,
    // after the link and title lines.
    EXPECT_EQ(scoreHtml(),
              kLink + "<B><CENTER>Rinkora-Scoring Summary</CENTER></B><BR>"
                      "<B><CENTER>Lakers vs. Comets</CENTER></B> <BR>\r\n"
                      "<BR>\r\n"
                      "<B>1st Period</B><BR>\r\n"
                      "<BR>\r\n"
                      "None<BR>\r\n"
                      "<BR>\r\n"
                      "<B>2nd Period</B><BR>\r\n");
    // The penalty summary gets the period's header, never a "None".
    EXPECT_EQ(penPlain(),
              "Lakers vs. Comets\r\n"
              "\r\n"
              "1st Period\r\n"
              "\r\n"
              "2nd Period\r\n");
    EXPECT_EQ(penHtml(),
              kLink + "<B><CENTER>Rinkora-Penalty Summary</CENTER></B><BR>"
                      "<B><CENTER>Lakers vs. Comets</CENTER></B> <BR>\r\n"
                      "<BR>\r\n"
                      "<B>1st Period</B><BR>\r\n"
                      "<BR>\r\n"
                      "<B>2nd Period</B><BR>\r\n");
    // The log spells the period out and writes each play as "P-period clock text", in the order
    // logged.
    EXPECT_EQ(gameLog(),
              "Lakers at Comets\r\n"
              "\r\n"
              "First Period\r\n"
              "\r\n"
              "P-1 20:00 FACE OFF: Center wins draw to LD\r\n"
              "P-1 19:40 PASS: Kowalski to Ferris\r\n"
              "P-1 0:00 FACE OFF: Center wins draw to RW\r\n"
              "\r\n"
              "Second Period\r\n"
              "\r\n");
    // The scoring summary's load took the scoreboard's names for its tables.
    FrmScoreSum& s = app().frmScoreSum();
    // Both index 0 and index 1 of each team label carry the name.
    EXPECT_EQ(s.lblTeamA(0).Caption, "Lakers");
    EXPECT_EQ(s.lblTeamA(1).Caption, "Lakers");
    EXPECT_EQ(s.lblTeamH(0).Caption, "Comets");
    EXPECT_EQ(s.lblTeamH(1).Caption, "Comets");
    // Loading the summary in order to write it does not show it.
    EXPECT_FALSE(s.Visible());
}

TEST_F(SummariesTest, APeriodWithAGoalGetsNoNoneLine) {
    startGame();
    // Only the home team's cell for period 1 is set; the overtime case below uses the away team's
    // cell, so a goal by either team drops the line.
    app().frmStats().lblScorePerH(1).Caption = "1";
    nextPeriod("1", "2", "2");
    EXPECT_EQ(scorePlain(), "Lakers vs. Comets\r\n\r\n1st Period\r\n\r\n2nd Period\r\n");
}

TEST_F(SummariesTest, AfterTheThirdPeriodAndInOvertimeTheHtmlNoneLeavesItsLineOpen) {
    startGame();
    nextPeriod("1", "2", "2");
    nextPeriod("2", "3", "3");
    const std::string beforeOT = scoreHtml();
    const std::string penBeforeOT = penPlain();
    const std::string logBeforeOT = gameLog();
    // The label passes through "4" before it reads "OT".
    nextPeriod("3", "4", "OT");
    // From period 3 on, the HTML "None<BR>" gets no line end of its own; the OT header's leading
    // "<BR>\r\n" closes it, which gives "None<BR><BR>".
    EXPECT_EQ(scoreHtml().substr(beforeOT.size()), "<BR>\r\nNone<BR><BR>\r\n<B>OT Period</B><BR>\r\n");
    EXPECT_EQ(penPlain().substr(penBeforeOT.size()), "\r\nOT Period\r\n");
    EXPECT_EQ(gameLog().substr(logBeforeOT.size()), "\r\nOvertime Period\r\n\r\n");

    // A further overtime period: "None" again, no header in the summaries, the log's header again.
    const std::string plain = scorePlain(), html = scoreHtml(), pen = penPlain(), logText = gameLog();
    // Header and shown label are both already "OT", so the summaries take no new header, while the
    // log writes "Overtime Period" again.
    nextPeriod("OT", "OT", "OT");
    EXPECT_EQ(scorePlain().substr(plain.size()), "\r\nNone\r\n");
    // The line stays open here as well, ending in "None<BR>" with no CRLF.
    EXPECT_EQ(scoreHtml().substr(html.size()), "<BR>\r\nNone<BR>");
    // The penalty summary is unchanged, since it takes no "None" and "OT" writes no header.
    EXPECT_EQ(penPlain(), pen);
    EXPECT_EQ(gameLog().substr(logText.size()), "\r\nOvertime Period\r\n\r\n");

    // The shootout: two empty lines in the log only; an overtime goal stops the "None".
    app().frmStats().lblScorePerA(4).Caption = "1";
    const std::string html2 = scoreHtml(), logText2 = gameLog();
    nextPeriod("OT", "SO", "SO");
    // The overtime goal in column 4 stops the "None", and "SO" writes no header, so the HTML
    // summary is unchanged.
    EXPECT_EQ(scoreHtml(), html2);
    EXPECT_EQ(gameLog().substr(logText2.size()), "\r\n\r\n");
}

TEST_F(SummariesTest, NamesGoIntoTheHtmlEscapedAndTheMarkupStays) {
    // The plain texts keep "&" and "<" as they are; only the HTML copies are escaped.
    startGame("Hawks & Doves", "<Comets>");
    EXPECT_EQ(scorePlain(), "Hawks & Doves vs. <Comets>\r\n\r\n1st Period\r\n");
    EXPECT_EQ(scoreHtml(),
              kLink + "<B><CENTER>Rinkora-Scoring Summary</CENTER></B><BR>"
                      "<B><CENTER>Hawks &amp; Doves vs. &lt;Comets&gt;</CENTER></B> <BR>\r\n"
                      "<BR>\r\n"
                      "<B>1st Period</B><BR>\r\n");
    EXPECT_NE(penHtml().find("<B><CENTER>Hawks &amp; Doves vs. &lt;Comets&gt;</CENTER></B> <BR>\r\n"), std::string::npos);

    // The running score of a goal line closed by the faceoff.
    app().state().SummaryLineState = 0;
    const std::string plain = scorePlain(), html = scoreHtml();
    // A Scoreline holds the away name, away goals, home name and home goals, in that order.
    CloseScoringLine(app(), {"Hawks & Doves", "1", "<Comets>", "0"});
    EXPECT_EQ(scoreHtml().substr(html.size()), " (Unassisted)<BR>\r\nHawks &amp; Doves : 1, &lt;Comets&gt; : 0<BR>\r\n");
    EXPECT_EQ(scorePlain().substr(plain.size()), " (Unassisted)\r\nHawks & Doves : 1, <Comets> : 0\r\n");

    // Double quotes, "&", "<" and ">" become entities; the apostrophe stays as it is.
    EXPECT_EQ(HtmlEscape("O'Neil \"The Wall\" <b>&</b>"), "O'Neil &quot;The Wall&quot; &lt;b&gt;&amp;&lt;/b&gt;");
}

TEST_F(SummariesTest, TheFaceoffClosesAnOpenAssistLineWithTheRunningScore) {
    struct Case {
        // The line state before the faceoff: 0 after a goal, 1 after one assist, 2 once the line
        // is closed.
        int16_t state;
        Scoreline score;
        std::string plain, html;
    };
    const Case cases[] = {
        // A goal without assists; the away team leads.
        {0, {"Lakers", "1", "Comets", "0"}, " (Unassisted)\r\nLakers : 1, Comets : 0\r\n",
         " (Unassisted)<BR>\r\nLakers : 1, Comets : 0<BR>\r\n"},
        // One assist; the home team leads by the numbers, not by the texts.
        {1, {"Lakers", "9", "Comets", "10"}, ")\r\nComets : 10, Lakers : 9\r\n", ")<BR>\r\nComets : 10, Lakers : 9<BR>\r\n"},
        // A level score lists the away team first.
        {0, {"Lakers", "2", "Comets", "2"}, " (Unassisted)\r\nLakers : 2, Comets : 2\r\n",
         " (Unassisted)<BR>\r\nLakers : 2, Comets : 2<BR>\r\n"},
        // A closed line gets nothing.
        {2, {"Lakers", "1", "Comets", "0"}, "", ""},
    };
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // Every case appends to the same texts, so only the part after the lengths saved here is
        // compared.
        const std::string plain = scorePlain(), html = scoreHtml();
        app().state().SummaryLineState = c.state;
        // The leader is chosen by the goal counts as numbers: compared as texts "9" would rank
        // above "10", but the home team leads 10 to 9.
        CloseScoringLine(app(), c.score);
        EXPECT_EQ(scorePlain().substr(plain.size()), c.plain);
        EXPECT_EQ(scoreHtml().substr(html.size()), c.html);
        // Whatever the state was, closing leaves it at 2, so a further faceoff adds nothing.
        EXPECT_EQ(app().state().SummaryLineState, 2);
    }
}

TEST_F(SummariesTest, TheFinalScoreListsTheLeaderFirstAndAtALevelScoreTheAwayTeam) {
    startGame();
    const std::string start = gameLog();
    // Only the log takes the final score, leader first, one "name - goals" line per team.
    WriteFinalScore(app(), {"Lakers", "9", "Comets", "10"});
    EXPECT_EQ(gameLog().substr(start.size()), "\r\nFinal Score\r\nComets - 10\r\nLakers - 9\r\n");
    const std::string before = gameLog();
    // At 3-3 the away team is listed first.
    WriteFinalScore(app(), {"Lakers", "3", "Comets", "3"});
    EXPECT_EQ(gameLog().substr(before.size()), "\r\nFinal Score\r\nLakers - 3\r\nComets - 3\r\n");
    // The summaries get nothing at the end of a game.
    EXPECT_EQ(scorePlain(), "Lakers vs. Comets\r\n\r\n1st Period\r\n");
}

TEST_F(SummariesTest, AResetBeginsTheSummariesWithTheirTitleLineAloneAndLeavesTheLogEmpty) {
    startGame();
    log("1", "20:00", "FACE OFF: Center wins draw to LD");
    // Text added here and a box score cell set here must not survive the reset.
    app().frmScoreSum().txtCom.Text += "a goal";
    app().frmStats().lblScorePerA(1).Caption = "1";

    // As the game's reset drops and recreates the three stores.
    app().frmPenSum().cmdUnload.press();
    app().frmPenSum().Hide();
    app().frmScoreSum().cmdUnload.press();
    app().frmScoreSum().Hide();
    app().frmEventSum().cmdUnload.press();
    app().frmEventSum().Hide();
    // The ring index returns to 0 with the stores, so the next play lands in box 1 again.
    app().state().EventRingIndex = 0;
    // Rewrites the titles and the first-period header of the summaries only; the game log stays
    // empty.
    RewriteSummaryHeaders(app(), "Lakers", "Comets");

    EXPECT_EQ(scorePlain(), "Lakers vs. Comets\r\n\r\n1st Period\r\n");
    // No link line this time: the rewritten HTML header starts straight at the title.
    EXPECT_EQ(scoreHtml(),
              "<B><CENTER>Rinkora-Scoring Summary</CENTER></B><BR>"
              "<B><CENTER>Lakers vs. Comets</CENTER></B> <BR>\r\n"
              "<BR>\r\n"
              "<B>1st Period</B><BR>\r\n");
    EXPECT_TRUE(penHtml().starts_with("<B><CENTER>Rinkora-Penalty Summary</CENTER></B><BR><B><CENTER>Lakers"));
    EXPECT_EQ(gameLog(), "");
    for (int i = 1; i <= kEventRingBoxes; ++i) EXPECT_EQ(app().frmEventSum().txtSum(i).Text, "");
    EXPECT_EQ(app().frmScoreSum().lblTeamA(0).Caption, "Lakers");
    // The per-period score cell set to 1 before the reset reads 0 again after the reload.
    EXPECT_EQ(app().frmScoreSum().lblScorePerA(1).Caption, "0");
}

// Close hides the form and keeps its text and cells; unload empties the texts, sets the number
// cells to "0" and the team names to "".
TEST_F(SummariesTest, CloseHidesASummaryAndKeepsItsTextUnloadDropsIt) {
    startGame();
    FrmScoreSum& s = app().frmScoreSum();
    s.lblScorePerA(6).Caption = "3";
    s.Show();
    s.cmdClose.press();
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(s.loaded());
    EXPECT_EQ(scorePlain(), "Lakers vs. Comets\r\n\r\n1st Period\r\n");
    EXPECT_EQ(s.lblScorePerA(6).Caption, "3");

    s.cmdUnload.press();
    EXPECT_EQ(scorePlain(), "");
    EXPECT_EQ(scoreHtml(), "");
    EXPECT_EQ(s.lblScorePerA(6).Caption, "0");
    EXPECT_EQ(s.lblSogPerH(5).Caption, "0");
    EXPECT_EQ(s.lblTeamA(0).Caption, "");
    // Close on the event summary keeps the log as the start of the game wrote it.
    app().frmEventSum().cmdClose.press();
    EXPECT_EQ(gameLog(), "Lakers at Comets\r\n\r\nFirst Period\r\n\r\n");
}

TEST_F(SummariesTest, TheRingOfTenTakesTheEleventhPlayInItsFirstBoxAndOnlyTheNewestIsRed) {
    startGame();
    FrmEventSum& ev = app().frmEventSum();
    log("1", "20:00", "play 1");
    // The index names the box the latest play went into, counting 1 to kEventRingBoxes.
    EXPECT_EQ(app().state().EventRingIndex, 1);
    EXPECT_EQ(ev.txtSum(1).Text, "play 1");
    EXPECT_EQ(ev.txtSum(1).ForeColor, ui::vbRed);
    // Ten more plays: box 10 gets play 10, and play 11 wraps round into box 1.
    for (int i = 2; i <= 11; ++i) log("1", "20:00", "play " + std::to_string(i));

    EXPECT_EQ(app().state().EventRingIndex, 1);
    EXPECT_EQ(ev.txtSum(1).Text, "play 11");
    EXPECT_EQ(ev.txtSum(2).Text, "play 2");
    EXPECT_EQ(ev.txtSum(10).Text, "play 10");
    // Older boxes lose the red to the newest play and show the system button text colour.
    EXPECT_EQ(ev.txtSum(10).ForeColor, ui::sys::ButtonText);
    int red = 0;
    for (int i = 1; i <= kEventRingBoxes; ++i) red += ev.txtSum(i).ForeColor == ui::vbRed;
    EXPECT_EQ(red, 1);
    EXPECT_EQ(ev.txtSum(1).ForeColor, ui::vbRed);
    // The log keeps every play.
    EXPECT_NE(gameLog().find("P-1 20:00 play 1\r\nP-1 20:00 play 2\r\n"), std::string::npos);
    EXPECT_NE(gameLog().find("P-1 20:00 play 11\r\n"), std::string::npos);
}

TEST_F(SummariesTest, TheEventTimeIsTheElapsedTimePlusTheDrawAndNeverPassesThePeriodsEnd) {
    struct Case {
        const char* clock;
        double fraction;  // the draw 1..20 is Int(fraction * 20) + 1
        const char* time;
    };
    // For "19:40" and 0.5 the elapsed time is 0:20 and the draw Int(0.5 * 20) + 1 = 11, so 0:31;
    // for "0:20" and 0.999 the sum is exactly 20:00, and for "0:00" it would pass 20:00, so it
    // stops there.
    const Case cases[] = {
        {"20:00", 0.0, "0:01"},   {"20:00", 0.999, "0:20"}, {"19:40", 0.5, "0:31"},
        {"10:00", 0.0, "10:01"},  {"0:40", 0.999, "19:40"}, {"0:20", 0.999, "20:00"},
        // In the flip after the period's last the time stops at the period's end.
        {"0:00", 0.0, "20:00"},   {"0:00", 0.999, "20:00"},
        // A five-minute overtime runs from 20:00 to 15:00.
        {"15:20", 0.999, "5:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        // The second scripted value is left over on purpose: after the time is taken, draw(4) on
        // 0.25 gives Int(0.25 * 4) + 1 = 2, which shows the first value was the only one used.
        app().random().script({c.fraction, 0.25});
        TakeEventTime(app(), c.clock);
        EXPECT_EQ(app().state().EventTime, c.time);
        // One draw, no more.
        EXPECT_EQ(app().random().draw(4), 2);
    }
}

}  // namespace
