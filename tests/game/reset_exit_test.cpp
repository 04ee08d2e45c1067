// Reset Game in the middle of a game, Exit with the order it drops the game's windows in,
// and the hidden Close.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "periods_fixture.h"
#include "shell/frm_main.h"

namespace {

using game_test::Count;
using game_test::kAway;
using game_test::kHome;
using game_test::PeriodsTest;
using game_test::Snapshot;

// Builds a second-period game with nearly every piece of board, state and summary text away from
// its starting value, so a reset must touch each of them.
class ResetTest : public PeriodsTest {
protected:
    // A game well under way in the second period: goals, a power play on the third line,
    // the home goalie pulled, a penalty called, every text written, NEXT PERIOD and End
    // Game offered.
    FrmGame& midGame() {
        FrmGame& g = startGame();
        for (Side s : {Side::Away, Side::Home}) {
            RosterStore& store = app().roster(s);
            // Roster slots 1..3 in slot order, slot 2 left empty as the store leaves it.
            store.lblName(1).Caption = s == Side::Away ? "Z. Abbott" : "Y. Brook";
            // Slot 2 holds a single space; after a reset the box score shows it as "".
            store.lblName(2).Caption = " ";
            store.lblName(3).Caption = s == Side::Away ? "A. Zeller" : "B. Yates";
            store.lblNameG(1).Caption = s == Side::Away ? "P. Halloran" : "B. Ostrowski";
        }
        // Twenty passes fill the log and move the clock before the period is set to 2.
        passes(20);
        g.lblPeriod(0).Caption = "2";
        score(2, 1);
        g.lblAction(1).Caption = "GOAL";
        g.lblAction(2).Caption = "M. Okafor";
        g.optFC0A.Value = true;
        g.optHighH.Value = true;
        g.lblForA(1).BackColor = SelectorRestColor;
        g.lblForA(3).BackColor = CurrentLineColor;
        g.lblPPForH(2).BackColor = CurrentLineColor;
        g.lblLW(1).BackColor = AlertColor;
        g.lblRD(2).BackColor = ClickNextColor;
        g.lblPenBoxH(2).Caption = "K. Sato";
        g.lblPenTimeH(2).Caption = "2:00";
        g.cmdNextPeriod.Enabled = true;
        g.mnuEndGame.Visible = true;
        g.imgLines.Visible = true;
        g.ImgAwaySH(3).Visible = true;
        g.fraExtraSkaterH.Visible = true;
        // The home goalie is pulled: slot 6 shows the prompt and HomePulledGoalie keeps the name a
        // reset puts back.
        g.lblNameHome(6).Caption = "PULL THE GOALIE";
        g.lblNameHome(0).Caption = "E. Quinn";

        GameState& s = app().state();
        s.HomePulledGoalie = "B. Ostrowski";
        // Nonzero counters and texts that a reset must clear, next to ReportPrinted, WinningGoalie
        // and SoundOn, which it keeps.
        s.AwayForLine = 3, s.HomeForLine = 6, s.HomePPUnit = 2, s.AwayPKUnit = 2, s.HomePPCounted = 1;
        s.AwaySHCounted = 1, s.SummaryLineState = 0, s.LineOnIce = 1, s.EventTimeTaken = 1, s.PenaltyPending = 1;
        s.ReportPrinted = 1, s.AwayMisconduct1 = "J. Brandt", s.WinningGoalie = "P. Halloran", s.SoundOn = 1;

        // A line in the scoring summary and a per-period score of 2, which a reset must start
        // over.
        app().frmScoreSum().append("goal line\r\n", "goal line<BR>\r\n");
            FrmStats::SideCells box = app().frmStats().side(Side::Away);
        box.lblG(3).Caption = "2";
        box.lblName(3).Caption = "M. Okafor";
        app().frmScoreSum().lblScorePerA(2).Caption = "2";
        return g;
    }
};

TEST_F(ResetTest, ResetAnsweredNoChangesNothing) {
    FrmGame& g = midGame();
    // Board, state, log, summary and clock are all copied before the No answer, so any change made
    // by the refused reset shows up in one of the comparisons below.
    const Snapshot before = game_test::Take(g);
    const GameState state = app().state();
    const std::string logText = log(), scoreText = scoring(), clock = app().frmFAC().txtClock.Text;
    // The queued answer No is returned for the confirmation box, whose title and Yes/No buttons
    // are checked after the click.
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbNo);
    g.mnuReset.Click();
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_TRUE(game_test::Changed(before, game_test::Take(g)).empty());
    EXPECT_TRUE(app().state() == state);
    EXPECT_EQ(log(), logText);
    EXPECT_EQ(scoring(), scoreText);
    EXPECT_EQ(app().frmFAC().txtClock.Text, clock);
    EXPECT_EQ(g.lblPeriod(0).Caption, "2");
}

TEST_F(ResetTest, ResetTakesTheGameBackToTheFirstFaceoffWithTheSameTeams) {
    FrmGame& g = midGame();
    // Two boxes are queued: the Yes to the question, then the information box that ends the reset.
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbYes);
    host.expectMsgBox("Reset Complete");
    g.mnuReset.Click();
    EXPECT_EQ(host.boxes().back().title, "Game Reset");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly + ui::vbInformation);

    // Scoreboard, instruction and action lines, strategy options.
    for (ui::Label* l : {&g.lblGAway(1), &g.lblGHome(1), &g.lblSOGA(1), &g.lblSOGH(1), &g.lblPIMA(1), &g.lblPIMH(1)})
        EXPECT_EQ(l->Caption, "0") << l->displayName();
    EXPECT_EQ(g.lblPeriod(0).Caption, "1");
    EXPECT_EQ(g.lblTime(0).Caption, "20:00");
    EXPECT_EQ(g.lblCom(1).Caption, "FACE OFF");
    EXPECT_EQ(g.lblCom(2).Caption + g.lblCom(3).Caption + g.lblAction(1).Caption + g.lblAction(2).Caption, "");
    EXPECT_TRUE(g.optFC2A.Value && g.optFC2H.Value && g.optMedA.Value && g.optMedH.Value);
    EXPECT_FALSE(g.optFC0A.Value || g.optHighH.Value);

    // The game's variables, and what a reset keeps.
    const GameState& s = app().state();
    EXPECT_EQ(s.SummaryLineState, 2);
    EXPECT_EQ(s.LineOnIce, 0);
    EXPECT_EQ(s.AwayForLine + s.AwayDefPair + s.HomeForLine + s.HomeDefPair, 4);
    EXPECT_EQ(s.EventTimeTaken + s.PenaltyPending + s.EventRingIndex, 0);
    EXPECT_EQ(s.AwayPPUnit + s.HomePPUnit + s.AwayPKUnit + s.HomePKUnit, 0);
    EXPECT_EQ(s.AwayPPCounted + s.HomePPCounted + s.AwaySHCounted + s.HomeSHCounted, 0);
    EXPECT_EQ(s.ReportPrinted, 1);
    // Every game value but ReportPrinted equals its default.
    EXPECT_TRUE(s.game() == GameValues{.ReportPrinted = 1});
    EXPECT_EQ(s.SoundOn, 1);
    // The misconduct cells go with the penalty boxes they belong to.
    EXPECT_EQ(s.AwayMisconduct1, "");
    EXPECT_EQ(s.WinningGoalie, "P. Halloran");

    // One current selector per row: line 1 and pair 1.
    for (Side t : {Side::Away, Side::Home}) {
        FrmGame::SideCells c = g.side(t);
        for (ui::Array<ui::Label>* row : {&c.lblFor, &c.lblDefPair, &c.lblPPFor, &c.lblPPDef, &c.lblPKFor, &c.lblPKDef})
            for (int i = row->LBound(); i <= row->UBound(); ++i) {
                const bool current = i == 1 && (row == &c.lblFor || row == &c.lblDefPair);
                EXPECT_EQ((*row)(i).BackColor, current ? CurrentLineColor : SelectorRestColor) << (*row)(i).displayName();
            }
    }
    // Nothing to move on to, no game to end.
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_FALSE(g.mnuEndGame.Visible);

    // A new deck and clock.
    EXPECT_EQ(app().frmFAC().txtTimer.Text, "1200");
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
    EXPECT_EQ(app().frmFAC().txtPeriod.Text, "1");

    // The summaries begin again, their HTML without the link line; the game log is empty.
    EXPECT_EQ(scoring(), "Harbor City vs. Northfield\r\n\r\n1st Period\r\n");
    EXPECT_EQ(penalties(), "Harbor City vs. Northfield\r\n\r\n1st Period\r\n");
    EXPECT_TRUE(scoringHtml().starts_with(HtmlTitleLine("Scoring Summary")));
    EXPECT_TRUE(std::string(app().frmPenSum().txtCom2.Text).starts_with(HtmlTitleLine("Penalty Summary")));
    EXPECT_EQ(log(), "");
    EXPECT_EQ(app().frmScoreSum().lblScorePerA(2).Caption, "0");
    for (ui::Form* w : {static_cast<ui::Form*>(&app().frmScoreSum()), static_cast<ui::Form*>(&app().frmPenSum()),
                        static_cast<ui::Form*>(&app().frmEventSum())})
        EXPECT_FALSE(w->Visible());

    // The pulled goalie is back in net; the overlays hidden; headers and penalty boxes at rest.
    EXPECT_EQ(g.lblNameHome(6).Caption, "B. Ostrowski");
    EXPECT_EQ(g.lblNameHome(0).Caption, "");
    EXPECT_FALSE(g.fraExtraSkaterH.Visible || g.fraExtraSkaterA.Visible || g.imgLines.Visible || g.ImgAwaySH(3).Visible);
    for (ui::Array<ui::Label>* h : {&g.lblLW, &g.lblLD, &g.lblC, &g.lblRD, &g.lblRW})
        for (int row = 1; row <= 2; ++row) {
            // Header cells go back to the button and header text colours, including lblLW(1) and
            // lblRD(2) coloured in midGame.
            EXPECT_EQ((*h)(row).BackColor, ButtonTextColor);
            EXPECT_EQ((*h)(row).ForeColor, HeaderTextColor);
        }
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(g.lblPenBoxA(k).Caption + g.lblPenTimeA(k).Caption + g.lblPenBoxH(k).Caption + g.lblPenTimeH(k).Caption, "");
    // The players on the board stay.
    EXPECT_EQ(g.lblNameAway(3).Caption, "M. Okafor");

    // The box score starts again with the rosters' names in slot order.
    FrmStats::SideCells away = app().frmStats().side(Side::Away), home = app().frmStats().side(Side::Home);
    EXPECT_EQ(away.lblG(3).Caption, "0");
    EXPECT_EQ(away.lblName(1).Caption, "Z. Abbott");
    EXPECT_EQ(away.lblName(2).Caption, "");
    EXPECT_EQ(away.lblName(3).Caption, "A. Zeller");
    EXPECT_EQ(home.lblName(3).Caption, "B. Yates");
    EXPECT_EQ(home.lblNameG(1).Caption, "B. Ostrowski");
    for (int k : {0, 1, 2}) {
        EXPECT_EQ(away.lblTeam(k).Caption, kAway);
        EXPECT_EQ(home.lblTeam(k).Caption, kHome);
    }

    // The board is at rest, and the game goes on from the first period.
    EXPECT_EQ(g.lblFOAway(3).BackColor, RestColor);
    // The first pass after the reset is logged in period 1 at 19:40, so the clock restarted from
    // 20:00.
    pass();
    EXPECT_TRUE(log().ends_with("P-1 19:40 Harbor City: PASS M. Okafor\r\n"));
}

// With no name kept, the reset can't put a goalie back: the prompt stays and so does the home
// extra-skater frame, while the away frame stays hidden.
TEST_F(ResetTest, AGoalieWhoseNameWasNotKeptStaysPulledWithItsFrame) {
    FrmGame& g = midGame();
    app().state().HomePulledGoalie = "";
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbYes);
    host.expectMsgBox("Reset Complete");
    g.mnuReset.Click();
    EXPECT_EQ(g.lblNameHome(6).Caption, "PULL THE GOALIE");
    EXPECT_TRUE(g.fraExtraSkaterH.Visible);
    EXPECT_FALSE(g.fraExtraSkaterA.Visible);
}

// Records the order in which Exit presses each window's unload or close button.
class ExitTest : public PeriodsTest {
protected:
    // Records each press of the buttons that drop the game's windows.
    void watch(ui::CommandButton& button, const std::string& name) {
        auto click = button.Click;
        // Each wrapper records the name, then runs the button's original handler, so the window is
        // still dropped.
        button.Click = [this, click, name] {
            dropped.push_back(name);
            click();
        };
    }
    std::vector<std::string> dropped;
};

TEST_F(ExitTest, ExitAnsweredNoLeavesTheGameAsItWas) {
    FrmGame& g = startGame();
    passes(3);
    host.expectMsgBox("Are you sure you want to exit?", ui::vbNo);
    g.mnuEnd.Click();
    EXPECT_EQ(host.boxes().back().title, "RKA");
    // After No the game screen and the face-off window stay loaded, the three passes stay in the
    // log, and the main menu is never loaded.
    EXPECT_TRUE(g.loaded());
    EXPECT_TRUE(g.Visible());
    EXPECT_TRUE(app().isLoaded<FrmFAC>());
    EXPECT_EQ(Count(log(), "P-1 "), 3u);
    EXPECT_FALSE(app().isLoaded<FrmMain>());
}

TEST_F(ExitTest, ExitDropsTheGamesWindowsInOrderAndShowsTheMainMenu) {
    FrmGame& g = startGame();
    passes(3);
    app().state().WinningGoalie = "P. Halloran";
    app().state().AwayTieGoalie = "P. Halloran";
    app().state().HomeTieGoalie = "B. Ostrowski";
    watch(app().frmLineupA().cmdUnload, "frmLineupA");
    watch(app().frmLineupH().cmdUnload, "frmLineupH");
    watch(app().frmStats().cmdUnload, "frmStats");
    watch(app().frmPenSum().cmdUnload, "frmPenSum");
    watch(app().frmScoreSum().cmdUnload, "frmScoreSum");
    watch(app().frmEventSum().cmdUnload, "frmEventSum");
    watch(app().frmAway().cmdClose, "frmAway");
    watch(app().frmHome().cmdClose, "frmHome");
    watch(app().frmFAC().cmdClose, "frmFAC");

    host.expectMsgBox("Are you sure you want to exit?", ui::vbYes);
    // The click runs through app().dispatch, like the hidden Close press below.
    app().dispatch([&] { g.mnuEnd.Click(); });
    // Lineups first, then statistics, the three summaries, both team windows, and the face-off
    // window last.
    EXPECT_EQ(dropped, (std::vector<std::string>{"frmLineupA", "frmLineupH", "frmStats", "frmPenSum", "frmScoreSum",
                                                 "frmEventSum", "frmAway", "frmHome", "frmFAC"}));
    EXPECT_FALSE(app().isLoaded<FrmGame>());
    for (bool loaded : {app().isLoaded<FrmLineupA>(), app().isLoaded<FrmLineupH>(), app().isLoaded<FrmStats>(),
                        app().isLoaded<FrmPenSum>(), app().isLoaded<FrmScoreSum>(), app().isLoaded<FrmEventSum>(),
                        app().isLoaded<FrmAway>(), app().isLoaded<FrmHome>(), app().isLoaded<FrmFAC>()})
        EXPECT_FALSE(loaded);
    EXPECT_TRUE(app().frmMain().Visible());
    // The main menu is the last window shown.
    EXPECT_EQ(host.shownLog.back(), "frmMain");

    // Nothing of this game's record reaches the next one.
    EXPECT_EQ(app().state().WinningGoalie + app().state().AwayTieGoalie + app().state().HomeTieGoalie, "");

    // The next game starts from a fresh screen and deck.
    FrmGame& next = game();
    EXPECT_EQ(next.lblPeriod(0).Caption, "1");
    EXPECT_FALSE(next.mnuEndGame.Visible);
    EXPECT_EQ(app().frmFAC().txtClock.Text, "20:00");
}

TEST_F(ExitTest, TheHiddenCloseUnloadsOnlyTheGameScreen) {
    FrmGame& g = startGame();
    passes(2);
    app().state().LosingGoalie = "B. Ostrowski";
    // Close unloads the game screen alone; the face-off and event summary windows stay loaded, and
    // LosingGoalie is cleared.
    app().dispatch([&] { g.cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmGame>());
    EXPECT_TRUE(app().isLoaded<FrmFAC>());
    EXPECT_TRUE(app().isLoaded<FrmEventSum>());
    EXPECT_FALSE(app().isLoaded<FrmMain>());
    EXPECT_EQ(app().state().LosingGoalie, "");
}

}  // namespace
