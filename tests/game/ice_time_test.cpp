// Ice time, one clock flip at a time: the players on the ice gain 20 seconds unless they
// serve a penalty, on the game screen or in the waiting box; the extra skater and the
// goalie in net gain it too. And the box score's copy of the goals and shots per period.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// The box score's rows as the seeding orders them: the board's skaters among the bench.
const char* const kAwayRows[] = {"Bench A1", "S. Ruiz", "D. Varga", "T. Lindqvist", "Bench A2", "M. Okafor", "J. Brandt"};
const char* const kHomeRows[] = {"K. Sato", "A. Moreau", "R. Novak", "E. Quinn", "L. Fischer", "Bench H1"};

class IceTimeTest : public ProgramTest {
protected:
    IceTimeTest() {
        game_test::FillSampleBoard(app());
        app().frmGame().lblPenBoxA(1).Caption = "";
        FrmStats& box = app().frmStats();
        int i = 0;
        for (const char* n : kAwayRows) box.lblNameAway(++i).Caption = n;
        i = 0;
        for (const char* n : kHomeRows) box.lblNameHome(++i).Caption = n;
        box.lblNameGAway(1).Caption = "Backup A";
        box.lblNameGAway(2).Caption = "P. Halloran";
        box.lblNameGHome(1).Caption = "B. Ostrowski";
    }
    void flips(int n) {
        for (int k = 0; k < n; ++k) app().frmGame().modeMinPlayed();
    }
    FrmStats& box() { return app().frmStats(); }
    // A row's seconds and what the MIN cell shows.
    std::pair<std::string, std::string> away(int row) { return {box().txtMinAway(row).Text, box().lblMinAway(row).Caption}; }
    std::pair<std::string, std::string> home(int row) { return {box().txtMinHome(row).Text, box().lblMinHome(row).Caption}; }
    using P = std::pair<std::string, std::string>;
};

TEST_F(IceTimeTest, EveryoneOnTheIceGainsAFlipAndEveryRowShowsItsTime) {
    EXPECT_EQ(box().lblMinAway(1).Caption, "0");
    flips(1);
    for (int row : {2, 3, 4, 6, 7}) EXPECT_EQ(away(row), P("20", "0:20")) << row;
    for (int row : {1, 5}) EXPECT_EQ(away(row), P("0", "0:00")) << row;
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(home(row), P("20", "0:20")) << row;
    // Rows without a player show their time too.
    for (int row = 6; row <= 24; ++row) EXPECT_EQ(box().lblMinHome(row).Caption, "0:00") << row;
    EXPECT_EQ(box().txtMinGAway(2).Text, "20");
    EXPECT_EQ(box().lblMinGAway(2).Caption, "0:20");
    EXPECT_EQ(box().lblMinGAway(1).Caption, "0:00");
    EXPECT_EQ(box().lblMinGHome(3).Caption, "0:00");
    EXPECT_EQ(box().lblMinGHome(1).Caption, "0:20");

    flips(2);
    EXPECT_EQ(away(2), P("60", "1:00"));
    flips(1);
    EXPECT_EQ(away(2), P("80", "1:20"));
    // A whole period on the ice; three for the goalie.
    box().txtMinAway(2).Text = "1180";
    box().txtMinGAway(2).Text = "3580";
    flips(1);
    EXPECT_EQ(away(2), P("1200", "20:00"));
    EXPECT_EQ(box().lblMinGAway(2).Caption, "60:00");
}

TEST_F(IceTimeTest, APlayerInAPenaltySlotGainsNothingWhileHeIsStillNamedOnTheIce) {
    FrmGame& g = app().frmGame();
    // T. Lindqvist (away LD) in a board slot, R. Novak (home C) waiting; D. Varga's slot
    // empty again; the home RW taken off: a vacant position credits nobody.
    g.lblPenBoxA(2).Caption = "T. Lindqvist";
    app().frmPenBox().lblPenBoxH(3).Caption = "R. Novak";
    g.lblNameHome(1).Caption = "";
    flips(1);
    EXPECT_EQ(away(4), P("0", "0:00"));
    EXPECT_EQ(home(3), P("0", "0:00"));
    EXPECT_EQ(home(2), P("0", "0:00"));
    for (int row : {2, 3, 6, 7}) EXPECT_EQ(away(row).first, "20") << row;
    for (int row : {1, 4, 5}) EXPECT_EQ(home(row).first, "20") << row;

    // His penalty over, he gains the next flip.
    g.lblPenBoxA(2).Caption = "";
    app().frmPenBox().lblPenBoxH(3).Caption = "";
    flips(1);
    EXPECT_EQ(away(4), P("20", "0:20"));
    EXPECT_EQ(home(3), P("20", "0:20"));
}

TEST_F(IceTimeTest, ThePulledGoaliesExtraSkaterGainsEvenWhenBoxedAndNoGoalieOfHisTeamDoes) {
    FrmGame& g = app().frmGame();
    g.lblNameAway(6).Caption = "PULL THE GOALIE";
    g.fraExtraSkaterA.Visible = true;
    g.lblNameAway(0).Caption = "Bench A1";
    g.lblPenBoxA(1).Caption = "Bench A1";
    // A name twice among the rows: the extra skater credits both rows, a position the
    // first only.
    box().lblNameAway(8).Caption = "Bench A1";
    box().lblNameAway(9).Caption = "S. Ruiz";
    flips(1);
    EXPECT_EQ(away(1).first, "20");
    EXPECT_EQ(away(8).first, "20");
    EXPECT_EQ(away(2).first, "20");
    EXPECT_EQ(away(9).first, "0");
    for (int g2 = 1; g2 <= 3; ++g2) EXPECT_EQ(box().txtMinGAway(g2).Text, "0") << g2;
    EXPECT_EQ(box().txtMinGHome(1).Text, "20");
    // With the frame hidden the name at position 0 gains nothing.
    g.fraExtraSkaterA.Visible = false;
    flips(1);
    EXPECT_EQ(away(1).first, "20");
}

TEST_F(IceTimeTest, TheShotScoreCopiesTheSummarysGoalsAndShotsPerPeriodAsTheyStand) {
    FrmScoreSum& s = app().frmScoreSum();
    s.TakeTeamNames("Harbor City", "Northfield");
    const char* goals[] = {"1", "0", "2", "0", "0", "3"};
    for (int k = 1; k <= 6; ++k) {
        s.lblScorePerA(k).Caption = goals[k - 1];
        s.lblScorePerH(k).Caption = std::to_string(k % 2);
    }
    for (int k = 1; k <= 5; ++k) {
        s.lblSogPerA(k).Caption = std::to_string(10 + k);
        s.lblSogPerH(k).Caption = k == 5 ? "x" : std::to_string(k);
    }
    app().frmGame().modeShotScore();
    FrmStats& b = box();
    EXPECT_EQ(b.lblTeamA(0).Caption, "Harbor City");
    EXPECT_EQ(b.lblTeamH(0).Caption, "Northfield");
    EXPECT_EQ(b.lblTeamA(2).Caption, "Harbor City");
    EXPECT_EQ(b.lblTeamH(2).Caption, "Northfield");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(b.lblScorePerA(k).Caption, goals[k - 1]);
        EXPECT_EQ(b.lblScorePerH(k).Caption, std::to_string(k % 2));
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(b.lblSogPerA(k).Caption, std::to_string(10 + k));
        EXPECT_EQ(b.lblSogPerH(k).Caption, k == 5 ? "x" : std::to_string(k));
    }
}

}  // namespace
