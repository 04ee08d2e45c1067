// The end of the game: the hand-over from the game screen and from the shootout, the
// ratings, the ranking and the three stars, the goalies of record, and the end-of-game
// window's commands down to the main menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "end_game_fixture.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/penalties/frm_pen_box.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_stats.h"
#include "postgame/frm_stars.h"
#include "shell/frm_main.h"

namespace {

using namespace postgame_test;

// Adds a seeded 4-2 win and helpers that press the end-of-game commands through dispatch, as
// clicks would.
class GameOverTest : public EndGameTest {
protected:
    // A 4-2 away win whose stars are clear: a skater in the last row (23), the winning
    // goalie (20) and a skater with four shots (6); everyone else rates the team's margin.
    void seedWin() {
        seedGame(4, 2);
        FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
        // Row 24 lies beyond the named rows, so it is named here explicitly.
        a.lblName(24).Caption = "Zed Archer";
        a.txtMin(24).Text = "90";
        a.lblG(24).Caption = "2";
        a.lblAst(24).Caption = "1";
        a.lblSog(24).Caption = "4";
        a.txtPlusMinus(24).Text = "1";
        a.lblHit(24).Caption = "3";
        a.lblTaInt(24).Caption = "1";
        a.lblBsWs(24).Caption = "2";
        a.lblPen(24).Caption = "2";
        a.lblPim(24).Caption = "4";
        a.lblGive(24).Caption = "1";
        // Row 5 ("Ed Archer") gets four shots; with the margin of 2 this gives the rating of 6
        // that the test expects.
        a.lblSog(5).Caption = "4";
        a.lblSvs(1).Caption = "30";
        a.lblGa(1).Caption = "2";
        a.lblSogG(1).Caption = "32";
        a.lblSvPer(1).Caption = "94%";
        a.lblAstG(1).Caption = "1";
        h.lblSvs(1).Caption = "25";
        h.lblGa(1).Caption = "3";
        app().frmStats().modeStatsTotal();
        // The goalies of record are set in the state, the way the game would set them before it
        // ends.
        app().state().WinningGoalie = Goalie(Side::Away, 1);
        app().state().LosingGoalie = Goalie(Side::Home, 1);
    }
    FrmGameOver& over() { return app().frmGameOver(); }
    // Past the stars: the end-of-game window is shown.
    void closeStars() { app().dispatch([&] { app().frmStars().cmdClose.press(); }); }
    void click(ui::MenuItem& item) { app().dispatch([&] { item.Click(); }); }
};

// Sets StatsSaved to 1 to show that ending the game resets it to 0.
TEST_F(GameOverTest, EndGameRatesRanksNamesTheStarsAndMarksTheGoaliesOfRecord) {
    seedWin();
    app().state().StatsSaved = 1;
    endGame();

    // The first message box is titled with the two team names.
    EXPECT_EQ(host.boxes().front().title, kAway + " vs. " + kHome);
    EXPECT_FALSE(app().frmGame().Visible());
    EXPECT_TRUE(app().frmEventSum().txtCom.Text.get().ends_with("Final Score\r\n" + kAway + " - 4\r\n" + kHome + " - 2\r\n"));
    // The end-of-game window is loaded but stays hidden until the stars window closes.
    ASSERT_TRUE(app().isLoaded<FrmGameOver>());
    EXPECT_FALSE(over().Visible());
    EXPECT_EQ(over().Caption, "Game Over : " + kAway + " vs. " + kHome);
    EXPECT_EQ(app().state().StatsSaved, 0);

    FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
    // Each side's score modifier is its goal margin: +2 for the away side, -2 for the home side.
    EXPECT_EQ(a.lblScoreMod(1).Caption, "2");
    EXPECT_EQ(h.lblScoreMod(1).Caption, "-2");
    EXPECT_EQ(a.lblPlayer(24).Caption, "23");
    // Index 25 holds the first goalie's rating, the one that also appears in the ranking: 20 for
    // the away side and 5 for the home side.
    EXPECT_EQ(a.lblPlayer(25).Caption, "20");
    EXPECT_EQ(h.lblPlayer(25).Caption, "5");
    EXPECT_EQ(a.lblPlayer(21).Caption, "2");  // an empty row rates the margin, unranked
    // A named home skater with only ice time rates the home margin, -2.
    EXPECT_EQ(h.lblPlayer(3).Caption, "-2");

    const std::vector<std::string> list = ranking();
    // The away side has 20 named skaters plus row 24, and two goalies; the home side has 20 and
    // two, which makes 45 entries. Unnamed rows are not ranked.
    ASSERT_EQ(list.size(), 21u + 2u + 20u + 2u);
    // Entries read "name - rating", highest rating first.
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 4),
              (std::vector<std::string>{"Zed Archer - 23", "Gil Ambler - 20", "Ed Archer - 6", "Gil Hewitt - 5"}));

    FrmStars& stars = app().frmStars();
    EXPECT_TRUE(stars.Visible());
    // Each star caption is the player's name and his team, separated by " : ".
    EXPECT_EQ(stars.lblStar(1).Caption, "Zed Archer : " + kAway);
    EXPECT_EQ(stars.lblStats(1).Caption,
              "G:2, AST:1, SOG:4, GIVE:1, TA/INT:1, HIT:3, BS/WS:2, WDS:0, PEN:2, PIM:4, +/-:+1");
    EXPECT_EQ(stars.lblStar(2).Caption, "Gil Ambler : " + kAway);
    // The goalie's own assists, not the skater's of row 1.
    EXPECT_EQ(stars.lblStats(2).Caption, "GA:2, SOG:32, SVS:30, SV%:94%, PEN:0, PIM:0, AST:1");
    EXPECT_EQ(stars.lblStar(3).Caption, "Ed Archer : " + kAway);
    FrmStats& b = app().frmStats();
    EXPECT_EQ(b.lblStars(1).Caption, "* Zed Archer *");
    EXPECT_EQ(b.lblStars(2).Caption, "** Gil Ambler **");
    EXPECT_EQ(b.lblStars(3).Caption, "*** Ed Archer ***");
    // Index 0, the heading, is shown along with the three stars.
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(b.lblStars(k).Visible) << k;

    // Only goalie 1 of each side is marked: a W for the away winner and an L for the home loser.
    EXPECT_EQ(a.lblWL(1).Caption + "|" + a.lblWL(2).Caption + "|" + h.lblWL(1).Caption + "|" + h.lblWL(2).Caption,
              "W||L|");

    closeStars();
    // Closing the stars window unloads it.
    EXPECT_FALSE(app().isLoaded<FrmStars>());
    EXPECT_TRUE(over().Visible());
    EXPECT_TRUE(over().mnuSaveStats.Enabled);
}

// Players of equal rating end where the exchange of every pair leaves them.
struct Order {
    // Shots for away rows 1, 2, 3 and so on, which are named "A", "B", "C" and so on.
    std::vector<int> shots;
    std::vector<std::string> expected;
};
// Each case runs in a fresh fixture with only the rows it names.
class RankingOrder : public GameOverTest, public testing::WithParamInterface<Order> {};

TEST_P(RankingOrder, TiesEndInTheOrderTheExchangeLeaves) {
    // With a 0-0 score the margin adds nothing, and all names are cleared so that only the
    // lettered rows are ranked.
    seedGame(0, 0);
    for (Side s : {Side::Away, Side::Home}) {
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r) box(s).lblName(r).Caption = "";
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) box(s).lblNameG(g).Caption = "";
    }
    const std::vector<int>& shots = GetParam().shots;
    for (size_t k = 0; k < shots.size(); ++k) {
        box(Side::Away).lblName(static_cast<int>(k) + 1).Caption = std::string(1, static_cast<char>('A' + k));
        box(Side::Away).lblSog(static_cast<int>(k) + 1).Caption = std::to_string(shots[k]);
    }
    endGame();
    std::vector<std::string> names;
    // The " - rating" part is cut off, leaving only the names to compare.
    for (const std::string& e : ranking()) names.push_back(e.substr(0, e.find(" - ")));
    EXPECT_EQ(names, GetParam().expected);
}

// {4,4,1} gives B, A, C, while {5,9,9,2} gives B, C, A, D, so a tied pair does not always keep its
// row order; {1,...,5} comes out exactly reversed.
INSTANTIATE_TEST_SUITE_P(Cases, RankingOrder,
                         testing::Values(Order{{4, 4, 1}, {"B", "A", "C"}}, Order{{4, 1, 4}, {"A", "C", "B"}},
                                         Order{{5, 9, 9, 2}, {"B", "C", "A", "D"}},
                                         Order{{1, 2, 3, 4, 5}, {"E", "D", "C", "B", "A"}}));

// Both sides have a "J. Smith" with seven shots in a 0-0 game, so the two tie for the top two
// stars.
TEST_F(GameOverTest, TwoStarsOfTheSameNameAndRatingEachShowTheirOwnRow) {
    seedGame(0, 0);
    for (Side s : {Side::Away, Side::Home}) {
        box(s).lblName(1).Caption = "J. Smith";
        box(s).lblSog(1).Caption = "7";
    }
    // Hits and giveaways are set to zero on both rows so that only WDS tells the two rows apart.
    box(Side::Home).lblHit(1).Caption = "0";
    box(Side::Away).lblHit(1).Caption = "0";
    box(Side::Away).lblGive(1).Caption = "0";
    box(Side::Home).lblWds(1).Caption = "3";  // tells the two lines apart
    endGame();
    FrmStars& stars = app().frmStars();
    // The names are sorted because the test does not fix which of the tied players comes first.
    std::vector<std::string> teams = {stars.lblStar(1).Caption, stars.lblStar(2).Caption};
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(teams, (std::vector<std::string>{"J. Smith : " + kAway, "J. Smith : " + kHome}));
    const bool awayFirst = stars.lblStar(1).Caption == "J. Smith : " + kAway;
    // Each star's stats line comes from his own side's row.
    EXPECT_NE(stars.lblStats(awayFirst ? 1 : 2).Caption.find("WDS:0"), std::string::npos);
    EXPECT_NE(stars.lblStats(awayFirst ? 2 : 1).Caption.find("WDS:3"), std::string::npos);
}

// A 3-3 game won in the shootout: the home goalie gets the W and no goalie gets an L.
TEST_F(GameOverTest, AShootoutGivesItsGoalieTheWinAndNobodyTheLoss) {
    seedGame(3, 3);
    box(Side::Home).lblSvs(1).Caption = "28";
    box(Side::Home).lblGa(1).Caption = "3";
    finishShootout(Side::Home);
    EXPECT_EQ(over().Caption, "Game Over : " + kAway + " vs. " + kHome);
    EXPECT_TRUE(app().frmStars().Visible());
    // The box score keeps the level score: both margins are 0.
    EXPECT_EQ(box(Side::Away).lblScoreMod(1).Caption, "0");
    EXPECT_EQ(box(Side::Home).lblScoreMod(1).Caption, "0");
    // The home goalie's rating with 28 saves, 3 goals against and a margin of 0.
    EXPECT_EQ(box(Side::Home).lblPlayer(25).Caption, "10");
    for (Side s : {Side::Away, Side::Home})
        for (int g = 1; g <= 3; ++g) {
            // Only the home side's goalie 1 should carry a mark.
            const std::string expected = s == Side::Home && g == 1 ? "W" : "";
            EXPECT_EQ(box(s).lblWL(g).Caption, expected) << g;
        }
}

// No goalie of record is set before a level end, so no goalie on either side gets a W or an L.
TEST_F(GameOverTest, ALevelGameMarksNoGoalie) {
    seedGame(2, 2);
    endGame();
    for (Side s : {Side::Away, Side::Home})
        for (int g = 1; g <= 3; ++g) EXPECT_EQ(box(s).lblWL(g).Caption, "");
}

// Each view is captioned with its title and "away at home", and the box score shows only the rows
// that have names.
TEST_F(GameOverTest, TheViewsCaptionAndShowTheSummariesAndTheBoxScore) {
    seedWin();
    endGame();
    closeStars();
    click(over().mnuScoreSum);
    EXPECT_EQ(app().frmScoreSum().Caption, "Scoring Summary : " + kAway + " at " + kHome);
    EXPECT_TRUE(app().frmScoreSum().Visible());
    click(over().mnuPenSum);
    EXPECT_EQ(app().frmPenSum().Caption, "Penalty Summary : " + kAway + " at " + kHome);
    click(over().mnuEventSum);
    EXPECT_EQ(app().frmEventSum().Caption, "Game Log : " + kAway + " at " + kHome);
    EXPECT_TRUE(app().frmEventSum().Visible());
    click(over().mnuStats);
    FrmStats& b = app().frmStats();
    EXPECT_EQ(b.Caption, "Statistics : " + kAway + " at " + kHome);
    EXPECT_TRUE(b.Visible());
    // Row 21 has no name, so its cells are hidden; row 24 has one, so its cells show.
    EXPECT_FALSE(box(Side::Away).lblG(21).Visible);
    EXPECT_TRUE(box(Side::Away).lblG(24).Visible);
    EXPECT_FALSE(box(Side::Home).lblMinG(3).Visible);
    EXPECT_TRUE(box(Side::Home).lblMinG(2).Visible);  // a named goalie shows his zeros
}

// Prints the full report and checks the three jobs, their orientation, what goes into each, and
// that the report counts as printed.
TEST_F(GameOverTest, TheFullGameReportPrintsThreeJobsAndCountsAsPrinted) {
    seedWin();
    endGame();
    closeStars();
    FrmScoreSum& scoring = app().frmScoreSum();
    // "FIRST PERIOD\r\n" is 14 characters, so the selection starts at "selected goal line", which
    // is 18 characters long. Only that text is printed, and "rest" is left out.
    scoring.txtCom.Text = "FIRST PERIOD\r\nselected goal line\r\nrest\r\n";
    scoring.txtCom.SelStart = 14;
    scoring.txtCom.SelLength = 18;
    // The penalty summary has no selection, so all of it is printed.
    app().frmPenSum().txtCom.Text = "PENALTIES\r\nall of it\r\n";
    click(over().mnuPrintSummaries);

    const std::vector<ui::PrintJob>& jobs = host.jobs();
    // Scoring summary, penalty summary, then the box score, in that order.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].orientation, ui::vbPRORPortrait);
    EXPECT_EQ(jobs[1].orientation, ui::vbPRORPortrait);
    EXPECT_EQ(jobs[2].orientation, ui::vbPRORLandscape);
    auto texts = [](const ui::PrintJob& job) {
        std::string all;
        for (const ui::PrintPage& p : job.pages)
            for (const ui::PrintItem& i : p.items) all += i.text + "|";
        return all;
    };
    EXPECT_NE(texts(jobs[0]).find("Rinkora-Scoring Summary"), std::string::npos);
    EXPECT_NE(texts(jobs[0]).find("selected"), std::string::npos);
    EXPECT_EQ(texts(jobs[0]).find("rest"), std::string::npos);
    EXPECT_NE(texts(jobs[1]).find("Rinkora-Penalty Summary"), std::string::npos);
    EXPECT_NE(texts(jobs[1]).find("all"), std::string::npos);
    EXPECT_NE(texts(jobs[2]).find("* Zed Archer *"), std::string::npos);
    // The box score's Close button does not appear in the print, yet it is visible again
    // afterwards.
    EXPECT_EQ(texts(jobs[2]).find("Close|"), std::string::npos);
    EXPECT_TRUE(app().frmStats().cmdClose.Visible);
    // The printer is left in landscape after the box score job.
    EXPECT_EQ(app().printer().Orientation, ui::vbPRORLandscape);
    EXPECT_EQ(app().state().ReportPrinted, 1);

    // Printed, the save asks nothing.
    click(over().mnuSaveStats);
    EXPECT_TRUE(app().frmSaveStatsV().Visible());
}

// The host tells why a job failed; the window adds a box of its own only when part of the
// report did reach the printer.
TEST_F(GameOverTest, AFailedPrintIsReportedAndLeavesTheReportUnprinted) {
    seedWin();
    endGame();
    closeStars();
    // Only the box score job, the landscape one, fails.
    host.printFails = [](const ui::PrintJob& job) { return job.orientation == ui::vbPRORLandscape; };
    host.expectMsgBox("The Game Report could not be printed completely.");
    click(over().mnuPrintSummaries);
    // The host keeps only the two jobs that went through.
    EXPECT_EQ(host.jobs().size(), 2u);
    EXPECT_EQ(app().state().ReportPrinted, 0);
    EXPECT_TRUE(app().frmStats().cmdClose.Visible);

    // Nothing printed: nothing more to say than the host has said.
    host.printFails = [](const ui::PrintJob&) { return true; };
    click(over().mnuPrintSummaries);
    EXPECT_EQ(app().state().ReportPrinted, 0);
    EXPECT_TRUE(app().frmStats().cmdClose.Visible);

    // So the save asks; No changes nothing, StatsSaved included.
    host.expectMsgBox("Are you sure you want to continue without Printing the Game Report?", ui::vbNo);
    click(over().mnuSaveStats);
    EXPECT_TRUE(over().mnuSaveStats.Enabled);
    EXPECT_TRUE(over().Visible());
    EXPECT_EQ(app().state().StatsSaved, 0);
    // Players are not marked as having played when the save is refused.
    EXPECT_EQ(box(Side::Away).txtGame(1).Text, "0");
    host.expectMsgBox("Are you sure you want to exit without Saving the Game Stats?", ui::vbNo);
    click(over().mnuExit);
    EXPECT_TRUE(over().Visible());
}

// Without a printer the report's three jobs go into one file. A file that cannot be saved
// is told of once, by the host that could not save it: every job reached the file, so the
// window has nothing to add, and nothing of the report counts as printed.
TEST_F(GameOverTest, AReportWhoseFileCannotBeSavedIsToldOfInOneBox) {
    seedWin();
    endGame();
    closeStars();
    const std::string why = "The printout could not be saved in " + folder() + "/Printouts: No space left on device";
    int ends = 0;
    host.runFileSaved = [&] {
        ++ends;
        app().MsgBox(why, ui::vbExclamation);
        // Returning false tells the window that the file was not saved.
        return false;
    };
    // Recorded so the test can prove that exactly one new box appears.
    const size_t before = host.boxes().size();
    host.expectMsgBox(why);
    click(over().mnuPrintSummaries);
    EXPECT_EQ(ends, 1) << "one run for the three jobs";
    EXPECT_EQ(host.jobs().size(), 3u);
    ASSERT_EQ(host.boxes().size(), before + 1);
    EXPECT_EQ(host.boxes().back().prompt, why);
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_EQ(app().state().ReportPrinted, 0);
    EXPECT_TRUE(app().frmStats().cmdClose.Visible);

    // So the save still asks.
    host.expectMsgBox("Are you sure you want to continue without Printing the Game Report?", ui::vbNo);
    click(over().mnuSaveStats);
    EXPECT_TRUE(over().Visible());
}

// Row 3 of the home side gets an ice time that is not a number, and home goalie 2 gets 45 minutes,
// to check which players are marked as having played.
TEST_F(GameOverTest, SaveGameStatisticsMarksThePlayersAndOpensTheAwaySave) {
    seedWin();
    box(Side::Home).txtMin(3).Text = "x";
    box(Side::Home).txtMinG(2).Text = "45";
    endGame();
    closeStars();
    host.expectMsgBox("Are you sure you want to continue without Printing the Game Report?", ui::vbYes);
    click(over().mnuSaveStats);

    FrmStats::SideCells a = box(Side::Away), h = box(Side::Home);
    EXPECT_EQ(a.txtGame(1).Text, "1");
    EXPECT_EQ(a.txtGame(24).Text, "1");
    EXPECT_EQ(a.txtGame(21).Text, "0");
    EXPECT_EQ(h.txtGame(3).Text, "0");  // an ice time that is no number
    // Reads away G1, away G2, home G1, home G2. Away goalie 2 has no minutes, so it gets 0; the
    // home goalie 2 played 45 minutes, so it gets 1.
    EXPECT_EQ(a.txtGameG(1).Text + a.txtGameG(2).Text + h.txtGameG(1).Text + h.txtGameG(2).Text, "1011");
    EXPECT_FALSE(over().mnuSaveStats.Enabled);
    // The end-of-game window stays loaded, though hidden, while the away save is open.
    EXPECT_FALSE(over().Visible());
    EXPECT_TRUE(app().isLoaded<FrmGameOver>());
    EXPECT_EQ(app().frmSaveStatsV().Caption, "Save Stats - " + kAway);
    EXPECT_TRUE(app().frmSaveStatsV().Visible());
    // Nothing is saved yet, so leaving now would still warn.
    EXPECT_EQ(app().state().StatsSaved, 0);

    // Cancel: back to the end-of-game window, the command offered again.
    app().dispatch([&] { app().frmSaveStatsV().cmdCancel.press(); });
    EXPECT_FALSE(app().isLoaded<FrmSaveStatsV>());
    EXPECT_TRUE(over().Visible());
    EXPECT_TRUE(over().mnuSaveStats.Enabled);
    EXPECT_EQ(app().frmStats().lblStars(1).Caption, "* Zed Archer *");
}

// Tracks which forms' unload buttons are pressed, and in what order, when the game is left for the
// main menu.
class MainMenuTest : public GameOverTest {
protected:
    // The FAC data file is copied into the folder as well.
    MainMenuTest() { copyFromProgramFolder("FAC_Data.txt"); }
    // The original handler is captured by value, so the wrapper records the name and then runs it,
    // without calling itself.
    void watch(ui::CommandButton& button, const std::string& name) {
        auto click = button.Click;
        button.Click = [this, click, name] {
            dropped.push_back(name);
            click();
        };
    }
    void watchAll() {
        watch(app().frmLineupA().cmdUnload, "frmLineupA");
        watch(app().frmLineupH().cmdUnload, "frmLineupH");
        watch(app().frmGame().cmdClose, "frmGame");
        watch(app().frmPenSum().cmdUnload, "frmPenSum");
        watch(app().frmScoreSum().cmdUnload, "frmScoreSum");
        watch(app().frmEventSum().cmdUnload, "frmEventSum");
        watch(app().frmAway().cmdClose, "frmAway");
        watch(app().frmHome().cmdClose, "frmHome");
        watch(app().frmFAC().cmdClose, "frmFAC");
        watch(app().frmAutoLineA().cmdClose, "frmAutoLineA");
        watch(app().frmAutoLineH().cmdClose, "frmAutoLineH");
        watch(app().frmStats().cmdUnload, "frmStats");
    }
    // Names in the order their unload buttons were pressed.
    std::vector<std::string> dropped;
};

TEST_F(MainMenuTest, MainMenuDropsTheGamesStoresInOrderAndShowsAFreshMainMenu) {
    seedWin();
    // A home player is left in the penalty box so the test can see it cleared for the next game.
    app().frmPenBox().side(Side::Home).lblPenBox(1).Caption = "Ty Hollis";
    app().frmPenBox().side(Side::Home).lblPenTime(1).Caption = "2:00";
    endGame();
    closeStars();
    watchAll();
    host.expectMsgBox("Are you sure you want to exit without Saving the Game Stats?", ui::vbYes);
    click(over().mnuExit);
    // Every store of the game is unloaded, in this fixed order, ending with the box score.
    EXPECT_EQ(dropped, (std::vector<std::string>{"frmLineupA", "frmLineupH", "frmGame", "frmPenSum", "frmScoreSum",
                                                 "frmEventSum", "frmAway", "frmHome", "frmFAC", "frmAutoLineA",
                                                 "frmAutoLineH", "frmStats"}));
    for (bool loaded :
         {app().isLoaded<FrmLineupA>(), app().isLoaded<FrmLineupH>(), app().isLoaded<FrmGame>(),
          app().isLoaded<FrmPenSum>(), app().isLoaded<FrmScoreSum>(), app().isLoaded<FrmEventSum>(),
          app().isLoaded<FrmAway>(), app().isLoaded<FrmHome>(), app().isLoaded<FrmFAC>(),
          app().isLoaded<FrmAutoLineA>(), app().isLoaded<FrmAutoLineH>(), app().isLoaded<FrmStats>(),
          app().isLoaded<FrmGameOver>(), app().isLoaded<FrmStars>()})
        EXPECT_FALSE(loaded);
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_EQ(host.shownLog.back(), "frmMain");
    // Nobody of this game waits for a penalty-box slot in the next.
    if (FrmPenBox* box = app().peek<FrmPenBox>()) {
        EXPECT_EQ(box->side(Side::Home).lblPenBox(1).Caption, "");
        EXPECT_EQ(box->side(Side::Home).lblPenTime(1).Caption, "");
    }
    // The next game's box score starts empty.
    EXPECT_EQ(app().frmStats().lstPlayers.ListCount(), 0);
    EXPECT_FALSE(app().frmStats().lblStars(0).Visible);
}

// Answering No presses no unload button and keeps all 45 ranking entries.
TEST_F(MainMenuTest, MainMenuAnsweredNoLeavesEverything) {
    seedWin();
    endGame();
    closeStars();
    watchAll();
    host.expectMsgBox("Are you sure you want to exit without Saving the Game Stats?", ui::vbNo);
    click(over().mnuExit);
    EXPECT_TRUE(dropped.empty());
    EXPECT_TRUE(over().Visible());
    EXPECT_TRUE(app().isLoaded<FrmStats>());
    EXPECT_EQ(ranking().size(), 45u);
}

// The box score's own Save and Exit menus, tried after the end-of-game window is up.
TEST_F(MainMenuTest, TheBoxScoresHiddenSaveAndExitAreTheTwinsOfTheEndOfGameCommands) {
    seedWin();
    endGame();
    closeStars();
    FrmStats& b = app().frmStats();
    // The save window's caption comes from this label, not from the away team form.
    b.lblTeamA(1).Caption = "Box Away";
    app().state().ReportPrinted = 0;
    b.Show();
    click(b.mnuSave);  // asks nothing, though nothing was printed
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(box(Side::Away).txtGame(1).Text, "1");
    // The save marks the players just as the end-of-game command does.
    EXPECT_EQ(app().frmSaveStatsV().Caption, "Save Stats - Box Away");
    // The end-of-game window's own save command stays enabled.
    EXPECT_TRUE(over().mnuSaveStats.Enabled);
    app().dispatch([&] { app().frmSaveStatsV().cmdCancel.press(); });

    watchAll();
    // This exit asks a different question, one that does not mention saving.
    host.expectMsgBox("Are you sure you want to exit?", ui::vbYes);
    click(b.mnuExit);
    // Neither the event summary's nor the box score's unload button is pressed, yet the box score
    // ends up unloaded, while the end-of-game window stays loaded.
    EXPECT_EQ(dropped, (std::vector<std::string>{"frmLineupA", "frmLineupH", "frmGame", "frmPenSum", "frmScoreSum",
                                                 "frmAway", "frmHome", "frmFAC", "frmAutoLineA", "frmAutoLineH"}));
    EXPECT_FALSE(app().isLoaded<FrmStats>());
    EXPECT_TRUE(app().isLoaded<FrmGameOver>());
    EXPECT_TRUE(app().frmMain().Visible());
}

}  // namespace
