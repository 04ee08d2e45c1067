// The game screen's ways into the game's records: the statistics view from the menu and
// from either shots count, the totals shown on the scoreboard, the event time at the
// clock shown.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

class RecordsTest : public ProgramTest {
protected:
    RecordsTest() { game_test::FillSampleBoard(app()); }
};

TEST_F(RecordsTest, TheMenuAndBothShotsCountsOpenTheStatisticsOfTheTeamsOnTheScoreboard) {
    FrmGame& g = app().frmGame();
    const std::function<void()> ways[] = {
        [&] { g.mnuGameStats.userClick(); },
        [&] { g.lblSOGA(1).userClick(); },
        [&] { g.lblSOGH(1).userClick(); },
    };
    for (const auto& open : ways) {
        app().frmStats().cmdUnload.press();
        app().frmStats().lblNameAway(1).Caption = "D. Varga";
        open();
        FrmStats& box = app().frmStats();
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.Caption, "Statistics : Harbor City at Northfield");
        EXPECT_TRUE(box.lblGAway(1).Visible);
        EXPECT_FALSE(box.lblGAway(2).Visible);
        EXPECT_FALSE(box.lblPPGHome(1).Visible);
    }
}

TEST_F(RecordsTest, TheTotalsShowEachTeamsPenaltyMinutesOnTheScoreboard) {
    FrmStats& box = app().frmStats();
    box.lblPimAway(3).Caption = "2";
    box.lblPimGAway(1).Caption = "2";
    box.lblPimHome(7).Caption = "5";
    app().frmGame().modeStatsTotal();
    EXPECT_EQ(app().frmGame().lblPIMA(1).Caption, "4");
    EXPECT_EQ(app().frmGame().lblPIMH(1).Caption, "5");
}

TEST_F(RecordsTest, TheEventTimeIsTakenAtTheClockTheScoreboardShows) {
    // The board's clock reads 13:40: 380 seconds gone, and the draw adds 1 to 20.
    app().random().script({0.0, 0.99});
    FrmGame& g = app().frmGame();
    g.modeScorePenTime();
    EXPECT_EQ(app().state().EventTime, "6:21");
    g.modeScorePenTime();
    EXPECT_EQ(app().state().EventTime, "6:40");
}

}  // namespace
