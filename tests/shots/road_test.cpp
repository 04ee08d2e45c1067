// A game started from the main menu on the sample league: shots and every kind of save on
// the real board, and a box score that agrees with the scoreboard.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game_fixture.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "game/road_driver.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "shell/frm_main.h"

namespace {

class ShotsRoad : public game_test::GameTest {
protected:
    ShotsRoad() {
        copyFromProgramFolder("Sample League.mdb");
        copyFromProgramFolder("sounds");
        copyFromProgramFolder("FAC_Data.txt");
    }

    FrmGame& dropThePuck() {
        game_test::FromMainMenuToTheBoard(app());
        FrmGame& g = game();
        g.cmdFO.userClick();
        return g;
    }

    // The goalie row of the player in net.
    int goalieRow(Side s) {
        FrmStats::SideCells box = app().frmStats().side(s);
        for (int r = 1; r <= FrmStats::kGoalieRows; ++r)
            if (box.lblNameG(r).Caption == game().side(s).lblName(6).Caption) return r;
        return 0;
    }
};

TEST_F(ShotsRoad, EverySaveResultOfARealGameCountsInTheBoxScoreAsOnTheScoreboard) {
    FrmGame& g = dropThePuck();
    ASSERT_TRUE(g.Visible());
    ASSERT_FALSE(g.lblNameAway(3).Caption.empty());
    const int homeGoalie = goalieRow(Side::Home), awayGoalie = goalieRow(Side::Away);
    ASSERT_GT(homeGoalie, 0);
    ASSERT_GT(awayGoalie, 0);

    // Each away shot answered by one of the home goalie's results, each home shot by the
    // away goalie's, on the board the game start left.
    for (Side saving : {Side::Home, Side::Away}) {
        FrmGame::SideCells card = g.side(saving), shooters = g.side(Other(saving));
        ui::Array<ui::Label>* results[] = {&card.lblHeld, &card.lblOOP, &card.lblReb, &card.lblDC,
                                           &card.lblDLD,  &card.lblDLW, &card.lblDRD, &card.lblDRW};
        int k = 0;
        for (ui::Array<ui::Label>* result : results) {
            const int position = 1 + k % 5, column = k % 6;
            ui::Array<ui::Label>* columns[] = {&shooters.lblSH0, &shooters.lblSH1, &shooters.lblSH2,
                                               &shooters.lblSH3, &shooters.lblSH4, &shooters.lblSH5};
            (*columns[column])(position).userClick();
            ASSERT_EQ(card.lblHeldRate(column).BackColor, ClickNextColor);
            (*result)(1).userClick();
            ++k;
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        SCOPED_TRACE(s == Side::Away ? "away" : "home");
        FrmStats::SideCells box = app().frmStats().side(s), other = app().frmStats().side(Other(s));
        EXPECT_EQ(g.side(s).lblSOG(1).Caption, "8");
        EXPECT_EQ(box.lblSog(0).Caption, "8");
        EXPECT_EQ(box.lblSogPer(1).Caption, "8");
        EXPECT_EQ(box.lblSogPer(5).Caption, "8");
        const int row = goalieRow(Other(s));
        EXPECT_EQ(other.lblSogG(row).Caption, "8");
        EXPECT_EQ(other.lblSvs(row).Caption, "8");
        EXPECT_EQ(other.lblSvPer(row).Caption, "100%");
    }
}

}  // namespace
