// The shootout window driven as a user drives it, with the mouse alone: the clock play at
// "15:00" of a tied overtime opens it, clicks choose the goalies and pick the shooters, the
// SHOT buttons deal from an injected deck, the result buttons record each attempt, and
// the "Finished" menu ends the game.
#include <gtest/gtest.h>

#include "game/flow/frm_stats.h"
#include "league/frm_home.h"
#include "shootout_fixture.h"

namespace shootout_test {
namespace {

using game_test::Count;
using game_test::kTeams;

std::string Attempt(const std::string& team, const std::string& shooter, const std::string& goalie,
                    const std::string& result, const std::string& first, const std::string& second) {
    return team + "\r\n" + shooter + " shootout attempt against " + goalie + " results in a " + result + "\r\n\r\n" +
           first + "\r\n" + second + "\r\n\r\n";
}

TEST_F(ShootoutTest, TheClockPlayAtFifteenMinutesOpensTheWindowFilledFromTheRosters) {
    FrmShootout& w = openShootout({});
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(game().Visible());
    EXPECT_EQ(w.Caption, "Shootout");
    EXPECT_EQ(game().lblPeriod(0).Caption, "SO");

    // Rated skaters first, each group in roster order; the others with "0".
    const int awayRated[] = {4, 9, 14, 17, 22};
    const char* awayValues[] = {" +9", "+12", " +5", "abc", " +7"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(side(Side::Away).lblPlayer(r).Caption, AwaySkater(awayRated[r - 1]));
        EXPECT_EQ(side(Side::Away).lblSO(r).Caption, awayValues[r - 1]);
    }
    EXPECT_EQ(side(Side::Away).lblPlayer(6).Caption, AwaySkater(1));
    EXPECT_EQ(side(Side::Away).lblSO(6).Caption, "0");
    EXPECT_EQ(side(Side::Away).lblPlayer(24).Caption, AwaySkater(24));
    EXPECT_EQ(side(Side::Home).lblPlayer(4).Caption, HomeSkater(18));
    EXPECT_EQ(side(Side::Home).lblPlayer(5).Caption, HomeSkater(1));
    EXPECT_EQ(side(Side::Home).lblSO(5).Caption, "0");

    // Rated goalies only; an "O:" value shows blank and cannot be chosen; the goalie in
    // net on the game screen is bold.
    struct Row {
        const char* name;
        const char* value;
        bool enabled, bold;
    };
    const Row away[] = {{kAwayInNet, " 40", true, true}, {"H. Third", "", false, false}, {"", "", true, false}};
    const Row home[] = {{"C. Reserve", " 34", true, false}, {kHomeInNet, " 37", true, true}, {"", "", true, false}};
    for (int g = 1; g <= 3; ++g) {
        for (auto [s, row] : {std::pair{Side::Away, away[g - 1]}, std::pair{Side::Home, home[g - 1]}}) {
            SCOPED_TRACE(g);
            EXPECT_EQ(side(s).lblGoalie(g).Caption, row.name);
            EXPECT_EQ(side(s).lblGoalieSO(g).Caption, row.value);
            EXPECT_EQ(side(s).lblGoalie(g).Enabled.get(), row.enabled);
            EXPECT_EQ(side(s).lblGoalie(g).Font.Bold, row.bold);
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        FrmShootout::SideCells t = side(s);
        EXPECT_EQ(t.lblGoalie(0).Caption, "");
        EXPECT_EQ(t.lblG(1).Caption, "0");
        EXPECT_EQ(t.lblTeam(1).Caption, s == Side::Away ? game_test::kAway : game_test::kHome);
        EXPECT_TRUE(t.cmdClear.Enabled);
        for (int k = 1; k <= 3; ++k) {
            for (ui::CommandButton* b : {&t.cmdShot(k), &t.cmdMiss(k), &t.cmdSave(k), &t.cmdGoal(k)})
                EXPECT_FALSE(b->Enabled) << b->displayName();
            EXPECT_EQ(t.cmdGoal(k).ToolTipText, kGoalTip);
            EXPECT_EQ(t.cmdSave(k).ToolTipText, kSaveTip);
            EXPECT_EQ(t.cmdMiss(k).ToolTipText, kMissTip);
        }
    }
    EXPECT_FALSE(w.cmdNewShooters.Visible);
    EXPECT_TRUE(w.cmdNewShooters.Enabled);
    EXPECT_FALSE(w.Label3.Visible || w.Label1(3).Visible || w.Label1(4).Visible || w.cmdClose.Visible);
    EXPECT_FALSE(w.mnuFinished.Enabled);
    EXPECT_EQ(app().state().ShootoutAttempt, 1);
    EXPECT_EQ(soLog(), "SHOOTOUT\r\nHarbor City vs. Northfield\r\n\r\n");
}

TEST_F(ShootoutTest, GoalRangesFollowThePicksAndTheGoalieInNet) {
    openShootout({"#20"});
    FrmShootout::SideCells away = side(Side::Away);
    pick(Side::Away, 1);
    pick(Side::Away, 4);  // the rating that is not a number reads 0
    EXPECT_EQ(away.lblShooter(1).Caption, AwaySkater(4));
    EXPECT_EQ(away.lblShooter(2).Caption, AwaySkater(17));
    EXPECT_FALSE(away.lblPlayer(1).Enabled);
    EXPECT_EQ(away.lblGoal(1).Caption, "");  // no home goalie yet
    EXPECT_TRUE(away.cmdShot(1).Enabled);

    // "SHOT" without the opposing goalie in net starts nothing.
    host.expectMsgBox("Please select a goalie!");
    shot(Side::Away, 1);
    EXPECT_EQ(host.boxes().back().title, "Error Message");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbInformation);
    EXPECT_EQ(away.lblShot(1).Caption, "");
    EXPECT_TRUE(away.cmdShot(1).Enabled);
    EXPECT_EQ(soLog(), "SHOOTOUT\r\nHarbor City vs. Northfield\r\n\r\n");

    chooseGoalie(Side::Home, 2);
    EXPECT_EQ(side(Side::Home).lblGoalie(0).Caption, kHomeInNet);
    EXPECT_EQ(side(Side::Home).lblPercent(1).Caption, " 37");
    EXPECT_EQ(away.lblGoal(1).Caption, "1-46");
    EXPECT_EQ(away.lblGoal(2).Caption, "1-37");
    pick(Side::Away, 2);
    EXPECT_EQ(away.lblGoal(3).Caption, "1-49");

    // A change of goalie moves every range, also of a slot already shot.
    shot(Side::Away, 1);
    chooseGoalie(Side::Home, 1);
    EXPECT_EQ(away.lblGoal(1).Caption, "1-43");
    EXPECT_EQ(away.lblGoal(3).Caption, "1-46");
    // An empty row leaves no goalie in net and the ranges as they were; a goalie without
    // a value cannot be chosen.
    chooseGoalie(Side::Home, 3);
    EXPECT_EQ(side(Side::Home).lblGoalie(0).Caption, "");
    EXPECT_EQ(away.lblGoal(1).Caption, "1-43");
    chooseGoalie(Side::Away, 2);
    EXPECT_EQ(side(Side::Away).lblGoalie(0).Caption, "");
}

TEST_F(ShootoutTest, AFirstSetIsShotInFullAndDecidedAfterTheSixthResult) {
    app().state().SoundOn = 1;
    FrmShootout& w = openShootout({"#12", "Wide of net", "#40", "#7", "#30", "#55"});
    setUpFirstSet();
    EXPECT_EQ(enabledShots(), "away 1");

    struct Step {
        Side side;
        int slot;
        const char* readOut;
        Result result;
        const char* shotsAfter;
        const char* sound;
    };
    const Step steps[] = {
        {Side::Away, 1, "#12", Result::Goal, "home 1", "siren.wav"},
        {Side::Home, 1, "Wide of net", Result::Miss, "away 2", "crowdA.wav"},
        {Side::Away, 2, "#40", Result::Goal, "home 2", "siren.wav"},
        {Side::Home, 2, "#7", Result::Save, "away 3", "crowdA.wav"},
        // 2-0 with two attempts left: the set goes on.
        {Side::Away, 3, "#30", Result::Save, "home 3", "crowdH.wav"},
        {Side::Home, 3, "#55", Result::Goal, "", "siren.wav"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(static_cast<int>(s.side)) + "/" + std::to_string(s.slot));
        EXPECT_FALSE(w.decided());
        shot(s.side, s.slot);
        EXPECT_EQ(side(s.side).lblShot(s.slot).Caption, s.readOut);
        EXPECT_FALSE(side(s.side).cmdClear.Enabled);
        EXPECT_EQ(enabledShots(), "");
        // A number is read against the range (save or goal); any other text is a miss.
        const bool number = s.readOut[0] == '#';
        EXPECT_EQ(side(s.side).cmdGoal(s.slot).Enabled.get(), number);
        EXPECT_EQ(side(s.side).cmdSave(s.slot).Enabled.get(), number);
        EXPECT_EQ(side(s.side).cmdMiss(s.slot).Enabled.get(), !number);
        result(s.side, s.slot, s.result);
        EXPECT_EQ(enabledShots(), s.shotsAfter);
        EXPECT_EQ(host.sounds().back(), folder() + "/sounds/" + s.sound);
    }
    EXPECT_EQ(soLog(),
              "SHOOTOUT\r\nHarbor City vs. Northfield\r\n\r\n" +
                  Attempt("Harbor City", AwaySkater(4), kHomeInNet, "GOAL", "Harbor City - 1", "Northfield - 0") +
                  Attempt("Northfield", HomeSkater(2), kAwayInNet, "MISS", "Harbor City - 1", "Northfield - 0") +
                  Attempt("Harbor City", AwaySkater(9), kHomeInNet, "GOAL", "Harbor City - 2", "Northfield - 0") +
                  Attempt("Northfield", HomeSkater(5), kAwayInNet, "SAVE", "Harbor City - 2", "Northfield - 0") +
                  Attempt("Harbor City", AwaySkater(14), kHomeInNet, "SAVE", "Harbor City - 2", "Northfield - 0") +
                  Attempt("Northfield", HomeSkater(11), kAwayInNet, "GOAL", "Harbor City - 2", "Northfield - 1"));
    EXPECT_TRUE(w.decided());
    EXPECT_TRUE(w.Label3.Visible);
    EXPECT_TRUE(w.mnuFinished.Enabled);
    EXPECT_FALSE(w.cmdNewShooters.Visible);

    // "Finished": the shootout goal goes to the winner's shootout column and total and
    // onto the game screen; his goalie in net wins.
    FrmScoreSum& sum = app().frmScoreSum();
    sum.lblScorePerA(1).Caption = "1";
    sum.lblScorePerA(3).Caption = "1";
    sum.lblScorePerH(2).Caption = "2";
    sum.lblScorePerA(6).Caption = sum.lblScorePerH(6).Caption = "2";
    game().modeShotScore();  // the box score's copy, as the last goal of the game left it
    FrmStats& box = app().frmStats();
    const std::string boxBefore = box.lblScorePerA(5).Caption + "/" + box.lblScorePerA(6).Caption + "/" +
                                  box.lblScorePerH(5).Caption + "/" + box.lblScorePerH(6).Caption;
    EXPECT_EQ(boxBefore, "0/2/0/2");
    // What the level score before the shootout left on record.
    GameState& st = app().state();
    st.WinningGoalie = st.LosingGoalie = "";
    st.AwayTieGoalie = kAwayInNet;
    st.HomeTieGoalie = kHomeInNet;
    host.expectMsgBox("Game Over");
    w.mnuFinished.userClick();
    EXPECT_EQ(host.boxes().back().title, kTeams);
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly);
    EXPECT_EQ(sum.lblScorePerA(5).Caption, "1");
    EXPECT_EQ(sum.lblScorePerA(6).Caption, "3");
    EXPECT_EQ(sum.lblScorePerH(5).Caption, "0");
    // The box score keeps the level score, so the end-of-game ratings see no margin.
    EXPECT_EQ(box.lblScorePerA(5).Caption + "/" + box.lblScorePerA(6).Caption + "/" + box.lblScorePerH(5).Caption +
                  "/" + box.lblScorePerH(6).Caption,
              boxBefore);
    EXPECT_EQ(box.lblScoreModA(1).Caption, "0");
    EXPECT_EQ(box.lblScoreModH(1).Caption, "0");
    EXPECT_EQ(game().lblGAway(1).Caption, "3");
    EXPECT_EQ(game().lblGHome(1).Caption, "2");
    // A winner and no tie on record; the shootout's loser takes no loss.
    EXPECT_EQ(st.WinningGoalie, kAwayInNet);
    EXPECT_EQ(st.LosingGoalie + st.AwayTieGoalie + st.HomeTieGoalie, "");
    EXPECT_TRUE(log().ends_with("\r\n\r\nShootout Score\r\nHarbor City - 2\r\nNorthfield - 1\r\n"
                                "\r\nFinal Score\r\nHarbor City - 3\r\nNorthfield - 2\r\n"))
        << log();
    EXPECT_EQ(app().peek<FrmShootout>(), nullptr);
    EXPECT_FALSE(game().Visible());
}

TEST_F(ShootoutTest, ALevelSetLeadsToSuddenDeathWhichOnlyACompletePairDecides) {
    FrmShootout& w = openShootout({"#1", "#2", "#3", "#4", "Goalpost", "Crossbar",  // 1-1
                                   "#5", "#6", "#7", "#8"});
    setUpFirstSet();
    const Result first[] = {Result::Goal, Result::Goal, Result::Save, Result::Save, Result::Miss, Result::Miss};
    for (int a = 0; a < 6; ++a) {
        const Side s = a % 2 ? Side::Home : Side::Away;
        shot(s, a / 2 + 1);
        result(s, a / 2 + 1, first[a]);
    }
    EXPECT_TRUE(w.cmdNewShooters.Visible);
    EXPECT_TRUE(w.cmdNewShooters.Enabled);
    EXPECT_FALSE(w.mnuFinished.Enabled);
    EXPECT_EQ(enabledShots(), "");

    w.cmdNewShooters.userClick();
    EXPECT_TRUE(soLog().ends_with("Northfield - 1\r\n\r\nSUDDEN DEATH\r\n\r\n"));
    EXPECT_TRUE(w.Label1(3).Visible && w.Label1(4).Visible);
    EXPECT_FALSE(w.cmdNewShooters.Enabled);
    EXPECT_TRUE(w.cmdNewShooters.Visible);
    for (Side s : {Side::Away, Side::Home}) {
        EXPECT_TRUE(side(s).cmdClear.Enabled);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(side(s).lblShooter(k).Caption, "");
            EXPECT_EQ(side(s).lblShot(k).Caption, "");
            EXPECT_EQ(side(s).lblGoal(k).Caption, "");
            // The first set's shooters stay used.
            EXPECT_FALSE(side(s).lblPlayer(k).Enabled);
        }
    }
    EXPECT_EQ(side(Side::Home).lblGoalie(0).Caption, kHomeInNet);
    for (int row : {4, 5}) {
        pick(Side::Away, row);
        pick(Side::Home, row);
    }
    EXPECT_EQ(enabledShots(), "away 1");

    // An away goal waits for the home reply; a reply that levels goes on to the next pair.
    shot(Side::Away, 1);
    result(Side::Away, 1, Result::Goal);
    EXPECT_FALSE(w.decided());
    EXPECT_EQ(enabledShots(), "home 1");
    shot(Side::Home, 1);
    result(Side::Home, 1, Result::Goal);
    EXPECT_FALSE(w.decided());
    EXPECT_EQ(enabledShots(), "away 2");
    shot(Side::Away, 2);
    result(Side::Away, 2, Result::Save);
    EXPECT_FALSE(w.decided());
    shot(Side::Home, 2);
    result(Side::Home, 2, Result::Goal);
    EXPECT_TRUE(w.decided());
    EXPECT_FALSE(w.Label1(3).Visible || w.Label1(4).Visible || w.cmdNewShooters.Visible);
    EXPECT_EQ(enabledShots(), "");  // the buttons are locked once decided
    EXPECT_TRUE(soLog().ends_with(Attempt("Northfield", HomeSkater(1), kAwayInNet, "GOAL", "Northfield - 3",
                                          "Harbor City - 2")));
    EXPECT_EQ(Count(soLog(), "SUDDEN DEATH"), 1u);

    host.expectMsgBox("Game Over");
    w.mnuFinished.userClick();
    EXPECT_EQ(app().frmScoreSum().lblScorePerH(5).Caption, "1");
    EXPECT_EQ(app().frmScoreSum().lblScorePerA(5).Caption, "0");
    EXPECT_EQ(game().lblGHome(1).Caption, "3");
    EXPECT_EQ(app().state().WinningGoalie, kHomeInNet);
    EXPECT_TRUE(log().ends_with("\r\n\r\nShootout Score\r\nNorthfield - 3\r\nHarbor City - 2\r\n"
                                "\r\nFinal Score\r\nNorthfield - 3\r\nHarbor City - 2\r\n"));
}

TEST_F(ShootoutTest, ASuddenDeathGoalAnsweredByASaveDecidesAfterTheReply) {
    FrmShootout& w = openShootout({"#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"});
    setUpFirstSet();
    for (int a = 0; a < 6; ++a) {
        const Side s = a % 2 ? Side::Home : Side::Away;
        shot(s, a / 2 + 1);
        result(s, a / 2 + 1, Result::Save);
    }
    w.cmdNewShooters.userClick();
    pick(Side::Away, 6);
    pick(Side::Home, 6);
    shot(Side::Away, 1);
    result(Side::Away, 1, Result::Goal);
    EXPECT_FALSE(w.decided());
    EXPECT_FALSE(w.mnuFinished.Enabled);
    shot(Side::Home, 1);
    result(Side::Home, 1, Result::Save);
    EXPECT_TRUE(w.decided());
    EXPECT_TRUE(w.mnuFinished.Enabled);
}

// Picks place a shooter only in a free slot and open the set's first SHOT only before it
// has been shot; the home side may change its shooters until its own first SHOT.
TEST_F(ShootoutTest, PicksAndClearsNeverAddOrLoseAnAttempt) {
    FrmShootout& w = openShootout({"#1", "#2", "#3"});
    chooseGoalie(Side::Away, 1);
    chooseGoalie(Side::Home, 2);
    FrmShootout::SideCells away = side(Side::Away), home = side(Side::Home);
    for (int row = 1; row <= 3; ++row) pick(Side::Home, row);
    pick(Side::Home, 4);  // all three slots filled: nobody is placed, the name stays free
    EXPECT_TRUE(home.lblPlayer(4).Enabled);
    EXPECT_EQ(home.lblShooter(3).Caption, HomeSkater(11));

    pick(Side::Away, 1);
    shot(Side::Away, 1);
    result(Side::Away, 1, Result::Save);
    EXPECT_EQ(app().state().ShootoutAttempt, 2);
    pick(Side::Away, 2);  // a later pick fills a slot but opens no extra SHOT
    EXPECT_EQ(away.lblShooter(2).Caption, AwaySkater(9));
    EXPECT_EQ(enabledShots(), "home 1");

    home.cmdClear.userClick();
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(home.lblPlayer(row).Enabled);
    EXPECT_EQ(home.lblShooter(1).Caption, "");
    EXPECT_EQ(enabledShots(), "home 1");  // its due SHOT stays usable
    pick(Side::Home, 4);
    EXPECT_EQ(home.lblGoal(1).Caption, "1-49");
    shot(Side::Home, 1);
    EXPECT_FALSE(home.cmdClear.Enabled);
    result(Side::Home, 1, Result::Save);
    EXPECT_EQ(enabledShots(), "away 2");
    EXPECT_TRUE(soLog().ends_with(Attempt("Northfield", HomeSkater(18), kAwayInNet, "SAVE", "Harbor City - 0",
                                          "Northfield - 0")));
    EXPECT_FALSE(w.decided());
}

TEST_F(ShootoutTest, ADragOverAResultButtonShowsWhatTheResultMeans) {
    FrmShootout& w = openShootout({});
    for (Side s : {Side::Away, Side::Home}) {
        FrmShootout::SideCells t = side(s);
        for (int k = 1; k <= 3; ++k) {
            struct Case {
                ui::CommandButton& button;
                const char* tip;
            };
            for (const Case& c :
                 {Case{t.cmdGoal(k), kGoalTip}, Case{t.cmdSave(k), kSaveTip}, Case{t.cmdMiss(k), kMissTip}}) {
                c.button.ToolTipText = "";
                // A drag of a skater's name passing over the disabled button.
                c.button.userDragOver(t.lblPlayer(1), 30, 30, 0);
                EXPECT_EQ(c.button.ToolTipText, c.tip) << c.button.displayName();
            }
        }
    }
    EXPECT_EQ(w.txtCom.Text, "SHOOTOUT\r\nHarbor City vs. Northfield\r\n\r\n");
}

// The close box never strands the game: a decided shootout closes as "Finished" does, an
// undecided one ends the game tied once the user agrees.
TEST_F(ShootoutTest, TheCloseBoxEndsTheGameOrLeavesTheShootoutAsItWas) {
    FrmShootout& w = openShootout({"#1"});
    app().state().WinningGoalie = "earlier";
    host.expectMsgBox("The shootout is not decided. End the game tied?", ui::vbNo);
    EXPECT_FALSE(w.userClose());
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo + ui::vbQuestion);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(Count(log(), "Final Score"), 0u);

    host.expectMsgBox("The shootout is not decided", ui::vbYes);
    host.expectMsgBox("Game Over");
    EXPECT_TRUE(w.userClose());
    EXPECT_EQ(app().peek<FrmShootout>(), nullptr);
    EXPECT_EQ(game().lblGAway(1).Caption, "2");
    EXPECT_EQ(game().lblGHome(1).Caption, "2");
    // Ended level: the goalies in net share the tie, and the stale winner is gone.
    EXPECT_EQ(app().state().WinningGoalie + app().state().LosingGoalie, "");
    EXPECT_EQ(app().state().AwayTieGoalie, game().lblNameAway(6).Caption);
    EXPECT_EQ(app().state().HomeTieGoalie, game().lblNameHome(6).Caption);
    EXPECT_FALSE(app().state().AwayTieGoalie.empty());
    EXPECT_TRUE(log().ends_with("\r\n\r\nShootout Score\r\nHarbor City - 0\r\nNorthfield - 0\r\n"
                                "\r\nFinal Score\r\nHarbor City - 2\r\nNorthfield - 2\r\n"));
}

TEST_F(ShootoutTest, ClosingADecidedShootoutFinishesIt) {
    FrmShootout& w = openShootout({"#1", "#2", "#3", "#4", "#5", "#6"});
    setUpFirstSet();
    for (int a = 0; a < 6; ++a) {
        const Side s = a % 2 ? Side::Home : Side::Away;
        shot(s, a / 2 + 1);
        result(s, a / 2 + 1, a == 0 ? Result::Goal : Result::Save);
    }
    ASSERT_TRUE(w.decided());
    host.expectMsgBox("Game Over");
    EXPECT_TRUE(w.userClose());
    EXPECT_EQ(game().lblGAway(1).Caption, "3");
    EXPECT_EQ(app().state().WinningGoalie, kAwayInNet);
    EXPECT_EQ(Count(log(), "Shootout Score"), 1u);
}

// A team without a rated goalie has no goalie to choose: the other side cannot shoot, and
// the close box is the way on.
TEST_F(ShootoutTest, WithoutARatedGoalieTheOtherSideCannotShoot) {
    FrmShootout& w = openShootout({"#1"});
    w.Unload();
    for (int g = 1; g <= 3; ++g) app().frmHome().lblSOG(g).Caption = "0";
    app().frmShootout().Show();
    FrmShootout& again = so();
    EXPECT_EQ(side(Side::Home).lblGoalie(1).Caption, "");
    chooseGoalie(Side::Away, 1);
    pick(Side::Away, 1);
    host.expectMsgBox("Please select a goalie!");
    shot(Side::Away, 1);
    EXPECT_EQ(side(Side::Away).lblShot(1).Caption, "");
    host.expectMsgBox("The shootout is not decided", ui::vbYes);
    host.expectMsgBox("Game Over");
    EXPECT_TRUE(again.userClose());
}

}  // namespace
}  // namespace shootout_test
