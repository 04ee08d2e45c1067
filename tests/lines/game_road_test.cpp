// Lines in a game started from the main menu on the sample league: the game start's draw
// waits in the work sheets, "Auto Line" puts it on, a hand pick changes one group, and a
// minor puts the units on and off again.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "game/road_driver.h"
#include "league/selection_driver.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"

namespace {

class GameRoadTest : public testing_support::ProgramTest {
protected:
    GameRoadTest() {
        copyFromProgramFolder("Sample League.mdb");
        copyFromProgramFolder("FAC_Data.txt");
        game_test::FromMainMenuToTheBoard(app());
    }

    FrmGame& game() { return app().frmGame(); }
    // The players the lineup sheet puts at positions 1..5 for a forward line and a pair,
    // as TypeValidLines typed them.
    std::vector<std::string> lineOf(LineupSheet& sheet, int line, int pair) {
        return {sheet.lblSkater(line).Caption, sheet.lblSkater(12 + pair).Caption, sheet.lblSkater(4 + line).Caption,
                sheet.lblSkater(15 + pair).Caption, sheet.lblSkater(8 + line).Caption};
    }
    std::vector<std::string> names(Side s) {
        std::vector<std::string> out;
        for (int p = 1; p <= 5; ++p) out.push_back(game().side(s).lblName(p).Caption);
        return out;
    }
};

TEST_F(GameRoadTest, AutoLineAndHandPicksChangeTheLinesOfAGameFromTheMainMenu) {
    ASSERT_TRUE(game().Visible());
    // The buttons wait for the first pass; here they are made usable directly.
    game().cmdALAway.Enabled = true;
    game().cmdALHome.Enabled = true;
    LineupSheet& away = app().frmLineupA();
    const int f = std::stoi(app().frmAutoLineA().lblNextFor(0).Caption);
    const int d = std::stoi(app().frmAutoLineA().lblNextDef(0).Caption);
    game().cmdALAway.userClick();
    EXPECT_EQ(names(Side::Away), lineOf(away, f, d));
    EXPECT_EQ(app().state().AwayForLine, f);
    EXPECT_EQ(game().lblForA(f).BackColor, CurrentLineColor);

    // By hand: home forward line 4 only.
    const std::vector<std::string> homeBefore = names(Side::Home);
    game().lblForH(4).userClick();
    LineupSheet& home = app().frmLineupH();
    EXPECT_EQ(names(Side::Home), (std::vector<std::string>{home.lblSkater(4).Caption, homeBefore[1],
                                                          home.lblSkater(8).Caption, homeBefore[3],
                                                          home.lblSkater(12).Caption}));

    // A home minor: the picture presses both; power-play unit 1 against penalty-kill 1.
    game().lblPenBoxH(1).Caption = home.lblSkater(4).Caption;
    app().state().PenaltyPending = 1;
    game().imgLines.Visible = true;
    game().imgLines.userClick();
    EXPECT_EQ(app().frmStats().lblPPA.Caption, "1");
    EXPECT_EQ(game().lblNameAway(1).Caption, away.lblSkater(1).Caption);  // LW of unit 1
    EXPECT_EQ(game().lblEvenAway(1).Caption, "PP");
    EXPECT_EQ(game().lblNameHome(3).Caption, "");
    EXPECT_EQ(game().lblEvenHome(1).Caption, "SH");
    // His power-play card, from his roster slot.
    RosterStore& store = app().frmAway();
    for (int j = 1; j <= RosterStore::kSkaterSlots; ++j)
        if (store.lblName(j).Caption == away.lblSkater(1).Caption) {
            EXPECT_EQ(game().lblShot0Away(1).Caption, store.lblPP0(j).Caption);
        }
}

}  // namespace
