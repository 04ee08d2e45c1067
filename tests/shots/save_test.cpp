// The goalie's answers to a shot: the counts every save makes, the held puck and the puck
// out of play that stop play, and the drops to a skater that go on with a pass.
#include <gtest/gtest.h>

#include "game/flow/frm_score_sum.h"
#include "lineups/auto_line_sheet.h"
#include "shots_fixture.h"

namespace {

using namespace shots_test;

class Saves : public ShotsTest {
protected:
    // The team's shots as the scoreboard, the period cells, the box score's total and the
    // other team's goalies count them.
    void expectShots(Side shooter, int n) {
        // Nested inside a caller's trace, this tells which team's count failed.
        SCOPED_TRACE(shooter == Side::Away ? "away shots" : "home shots");
        const std::string want = std::to_string(n);
        EXPECT_EQ(side(shooter).lblSOG(1).Caption, want);
        EXPECT_EQ(perPeriod(shooter)(5).Caption, want);
        EXPECT_EQ(box(shooter).lblSog(0).Caption, want);
        // Row 1 of the other team's goalie rows holds the goalie in net at the start.
        EXPECT_EQ(box(Other(shooter)).lblSogG(1).Caption, want);
    }
};

TEST_F(Saves, ShotsAndSavesAgreeOnTheScoreboardThePeriodsTheBoxScoreAndTheGoalie) {
    FrmGame& g = start();
    shoot(Side::Away, 2, 4);
    click(g.lblHeldH);
    shoot(Side::Home, 1, 3);
    click(g.lblOOPA);
    // The period is changed through its caption alone, which is what the count reads.
    g.lblPeriod(0).Caption = "2";
    shoot(Side::Away, 3, 1);
    click(g.lblRebH);
    g.lblPeriod(0).Caption = "OT";
    shoot(Side::Away, 5, 5);
    click(g.lblDCH);
    expectShots(Side::Away, 3);
    expectShots(Side::Home, 1);
    // Box rows follow the shooter's position here: positions 4, 1 and 5 shot once each.
    EXPECT_EQ(box(Side::Away).lblSog(4).Caption, "1");  // J. Brandt
    EXPECT_EQ(box(Side::Away).lblSog(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSog(5).Caption, "1");
    // Cells 1..4 are P1, P2, P3 and OT; cell 5 is their total. Away shot once in P1, twice in P2
    // and none in P3: "1", "1", "0", "1", "3".
    const std::string periods[] = {"1", "1", "0", "1", "3"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(perPeriod(Side::Away)(k).Caption, periods[k - 1]) << k;
    EXPECT_EQ(box(Side::Home).lblSvs(1).Caption, "3");
    EXPECT_EQ(box(Side::Home).lblSvPer(1).Caption, "100%");
    // The box score's copy of the shots per period.
    EXPECT_EQ(box(Side::Away).lblSogPer(4).Caption, "1");
    // The shootout has no period cell; the total stays the sum of the four.
    g.lblPeriod(0).Caption = "SO";
    shoot(Side::Away, 1, 3);
    click(g.lblHeldH);
    EXPECT_EQ(side(Side::Away).lblSOG(1).Caption, "4");
    EXPECT_EQ(perPeriod(Side::Away)(5).Caption, "3");
    EXPECT_EQ(box(Side::Home).lblSogG(1).Caption, "4");
}

TEST_F(Saves, SpecialTeamsShotsFollowTheShootingTeamsUnits) {
    FrmGame& g = start();
    GameState& st = app().state();
    // Only the shooting team's units count, so the home power play adds nothing to away shots.
    st.HomePPUnit = 1;  // the home team's units do not count away shots
    shoot(Side::Away, 1, 3);
    click(g.lblHeldH);
    EXPECT_EQ(box(Side::Away).lblPPSog(1).Caption, "0");
    EXPECT_EQ(box(Side::Away).lblSHSog(1).Caption, "0");
    st.AwayPPUnit = 2;
    shoot(Side::Away, 1, 3);
    click(g.lblHeldH);
    // The PP unit is cleared first, so the third shot counts as short-handed only.
    st.AwayPPUnit = 0;
    st.AwayPKUnit = 1;
    shoot(Side::Away, 1, 3);
    click(g.lblOOPH);
    EXPECT_EQ(box(Side::Away).lblPPSog(1).Caption, "1");
    EXPECT_EQ(box(Side::Away).lblSHSog(1).Caption, "1");
}

TEST_F(Saves, SavePercentageRoundsHalvesToTheEvenNumber) {
    FrmGame& g = start();
    struct Case {
        const char* shotsBefore;
        const char* goalsAgainst;
        const char* saves;
        const char* percent;
    };
    // Shots are the preset count plus one, and saves are shots less goals against. "7", 1 GA: 8
    // shots, 7 saves, 87.5 → 88%. "7", 3 GA: 5 of 8 = 62.5 → 62%. An empty count reads as 0.
    const Case cases[] = {
        {"7", "1", "7", "88%"},  // 87.5
        {"7", "3", "5", "62%"},  // 62.5
        {"9", "1", "9", "90%"},
        {"", "0", "1", "100%"},
        {"0", "1", "0", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // Both cells are reset before each shot, so every case stands alone.
        box(Side::Home).lblSogG(1).Caption = c.shotsBefore;
        box(Side::Home).lblGa(1).Caption = c.goalsAgainst;
        shoot(Side::Away, 1, 3);
        click(g.lblHeldH);
        EXPECT_EQ(box(Side::Home).lblSvs(1).Caption, c.saves);
        EXPECT_EQ(box(Side::Home).lblSvPer(1).Caption, c.percent);
    }
}

// One shot takes one result, on the card of the goalie it was shot at, while it is still
// the play in progress.
TEST_F(Saves, AResultCountsOnlyAsTheAnswerToTheShotInProgress) {
    FrmGame& g = start();
    ui::Array<ui::Label>* results[] = {&g.lblHeldH, &g.lblOOPH, &g.lblRebH, &g.lblDCH,
                                       &g.lblDLDH,  &g.lblDLWH, &g.lblDRDH, &g.lblDRWH};
    ui::Array<ui::Label>* otherCard[] = {&g.lblHeldA, &g.lblOOPA, &g.lblRebA, &g.lblDCA,
                                         &g.lblDLDA,  &g.lblDLWA, &g.lblDRDA, &g.lblDRWA};
    int shots = 0;
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        // The column r % 6 runs 0..5 and then 0, 1, so every column is used.
        shoot(Side::Away, r % 6, 3);
        const std::string logged = log();
        // A result on the card of the goalie not shot at leaves the log unchanged.
        click(*otherCard[r]);
        EXPECT_EQ(log(), logged);
        click(*results[r]);
        ++shots;
        const std::string after = log();
        // Once a shot has its answer, clicking every result again changes nothing.
        for (ui::Array<ui::Label>* again : results) click(*again);
        EXPECT_EQ(log(), after);
        expectShots(Side::Away, shots);
    }
    // A play in between (here the rest state every play starts from) ends the shot.
    shoot(Side::Away, 2, 3);
    // The held puck after this counts nothing, since the shot is no longer the play in progress.
    g.modeClear();
    click(g.lblHeldH);
    expectShots(Side::Away, shots);
}

TEST_F(Saves, APlayerIsCountedInOneRowAndAnEmptyNameInNone) {
    FrmGame& g = start();
    FrmStats::SideCells away = box(Side::Away), home = box(Side::Home);
    // Row 9 repeats the row-3 name; only row 3, the first match, takes the shot. Goalie row 3
    // likewise repeats row 1's name.
    away.lblName(9).Caption = "M. Okafor";  // the same name twice
    home.lblNameG(3).Caption = "B. Ostrowski";
    shoot(Side::Away, 1, 3);
    click(g.lblHeldH);
    EXPECT_EQ(away.lblSog(3).Caption, "1");
    EXPECT_EQ(away.lblSog(9).Caption, "0");
    EXPECT_EQ(home.lblSogG(1).Caption, "1");
    EXPECT_EQ(home.lblSogG(3).Caption, "0");
    // With nobody in net the empty goalie rows take nothing.
    g.lblNameHome(6).Caption = "";
    shoot(Side::Away, 1, 3);
    click(g.lblOOPH);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(home.lblSogG(r).Caption, r == 1 ? "1" : "0") << r;
    // Row 2 has no name, so its save percentage is never written; the scoreboard still counts the
    // shot.
    EXPECT_EQ(home.lblSvPer(2).Caption, "");
    EXPECT_EQ(g.lblSOGA(1).Caption, "2");
}

TEST_F(Saves, AHeldPuckOrAPuckOutOfPlayStopsPlayForAFaceoff) {
    FrmGame& g = start();
    app().state().SoundOn = 1;
    FrmStats::SideCells away = box(Side::Away);
    // With 8 power plays and 1 away power-play goal, the refresh gives 1/8 = 12.5 → "12%".
    away.lblPP.Caption = "8";
    box(Side::Home).lblPPG(0).Caption = "0";
    away.lblPPG(0).Caption = "1";
    struct Case {
        ui::Array<ui::Label>& result;
        const char* logLine;
        const char* action;
    };
    const Case cases[] = {
        {g.lblHeldH, "Northfield: SAVE - B. Ostrowski SHOT HELD", "SHOT HELD"},
        {g.lblOOPA, "Shot OUT-OF-PLAY (fo)", "OUT-OF-PLAY (fo)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        deal({{"txtStrategy2", "DEF FC=0"}});
        g.optFC0A.Value = g.optFC0H.Value = true;
        // The held puck is the home goalie's answer to an away shot; the out-of-play result is the
        // away goalie's answer to a home shot.
        shoot(&c.result == &g.lblHeldH ? Side::Away : Side::Home, 1, 3);
        ASSERT_EQ(g.lblCom(3).BackColor, AlertColor);
        const std::string card = app().frmFAC().txtNum.Text;
        click(c.result);
        EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + c.logLine);
        EXPECT_EQ(host.sounds().back(), folder() + "/sounds/whistle.wav");
        // The card is not redealt; the whistle and "FACE OFF" mean the next play starts from a
        // faceoff.
        EXPECT_EQ(app().frmFAC().txtNum.Text, card);
        EXPECT_EQ(line(1), "FACE OFF");
        EXPECT_EQ(line(2), "");
        EXPECT_EQ(line(3), "");
        EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
        EXPECT_EQ(g.lblAction(1).Caption, c.action);
        EXPECT_EQ(g.lblAction(2).Caption, "");
        // The shooter and goalie-column cells the shot lit are cleared.
        EXPECT_FALSE(lit(g.lblSH1Away(3)));
        EXPECT_FALSE(lit(g.lblHeldRateH(1)));
        // The special-teams percentages are refreshed at the end.
        EXPECT_EQ(away.lblPPPer.Caption, "12%");
    }
}

TEST_F(Saves, ADropGivesThePuckToTheReceiverWithoutACardOrTheClock) {
    FrmGame& g = start();
    app().state().SoundOn = 1;
    g.mnu33.Checked = true;
    struct Case {
        ui::Array<ui::Label>& result;
        int receiver;
    };
    const Case cases[] = {{g.lblDCA, 3}, {g.lblDLDA, 2}, {g.lblDLWA, 1}, {g.lblDRDA, 4}, {g.lblDRWA, 5}};
    int shots = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        deal({{"txtStrategy2", "DEF FC=1"}});
        g.optFC1A.Value = true;
        shoot(Side::Home, 2, 5);
        ASSERT_EQ(g.lblCom(3).BackColor, AlertColor);
        FrmFAC& fac = app().frmFAC();
        // A drop changes none of the card, the timer or the clock, which are all saved here to
        // compare.
        const std::string card = fac.txtNum.Text, timer = fac.txtTimer.Text, clock = g.lblTime(0).Caption;
        click(c.result);
        ++shots;
        const std::string receiver = g.lblNameAway(c.receiver).Caption;
        EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + kAway + ": SAVE - P. Halloran DROPPED TO " + receiver);
        EXPECT_EQ(host.sounds().back(), folder() + "/sounds/crowdA.wav");
        EXPECT_EQ(fac.txtNum.Text, card);
        EXPECT_EQ(fac.txtTimer.Text, timer);
        EXPECT_EQ(g.lblTime(0).Caption, clock);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(line(k), "") << k;
        EXPECT_EQ(g.lblCom(3).BackColor, AlertColor);
        EXPECT_EQ(g.lblAction(1).Caption, "DROPPED TO");
        EXPECT_EQ(g.lblAction(2).Caption, receiver);
        // Only the receiver's pass cell is lit, for the next pass.
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(lit(g.lblPassAway(p)), p == c.receiver) << p;
        EXPECT_TRUE(lit(g.lblLW(1)));  // the away team has the puck
        EXPECT_NE(app().frmAutoLineA().lblNextFor(0).Caption, "4");
        // Home shoots from position 5 each time, so row 5 and the away goalie row grow together
        // with every drop.
        EXPECT_EQ(box(Side::Home).lblSog(5).Caption, std::to_string(shots));
        EXPECT_EQ(box(Side::Away).lblSogG(1).Caption, std::to_string(shots));
    }
}

TEST_F(Saves, ADropToAVacantPositionLightsTheSkatersWhoAreThere) {
    FrmGame& g = start();
    // With the C empty, the log and the action line name nobody.
    g.lblNameAway(3).Caption = "";  // killing a penalty with four skaters
    shoot(Side::Home, 2, 5);
    click(g.lblDCA);
    EXPECT_EQ(lastLogLine(), std::string("P-1 20:00 ") + kAway + ": SAVE - P. Halloran DROPPED TO ");
    EXPECT_EQ(g.lblAction(2).Caption, "");
    // Every position except the empty C is lit for the pass.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(lit(g.lblPassAway(p)), p != 3) << p;
    EXPECT_EQ(g.lblSOGH(1).Caption, "1");
}

}  // namespace
