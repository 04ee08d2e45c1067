// A game begun from the main menu on the sample league: a penalty checked, called and
// served, the power play counted at the faceoff, a slot edited by hand from the lineup
// sheet's names.
#include <gtest/gtest.h>

#include "game/goals/frm_pen.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "game/road_driver.h"
#include "league/selection_driver.h"
#include "lineups/sheet_driver.h"
#include "penalties_fixture.h"
#include "shell/frm_main.h"

namespace {

using league_test::ChooseFile;
using league_test::ChooseTeam;
using lineups_test::TypeValidLines;
using penalties_test::PenaltiesTest;

class PenaltyRoadTest : public PenaltiesTest {
protected:
    PenaltyRoadTest() { copyFromProgramFolder("Sample League.mdb"); }

    FrmGame& dropThePuck() {
        // Every card reads the same, so the deal order does not matter.
        writeCards(penalties_test::CardFileWith(
            {}, {{"Penalty", "12 Possible penalty"}, {"PassTo1", "C"}, {"Minor", "Hooking"}, {"Major", "Roughing"}}));
        game_test::FromMainMenuToTheBoard(app());
        return game();
    }
};

TEST_F(PenaltyRoadTest, AMinorIsCheckedCalledServedAndCountedAsAPowerPlay) {
    FrmGame& g = dropThePuck();
    ASSERT_TRUE(g.Visible());
    g.cmdFO.userClick();
    const std::string ld = g.lblNameHome(2).Caption;
    ASSERT_FALSE(ld.empty());

    g.lblPenHome(2).userClick();
    EXPECT_EQ(g.lblCom(2).Caption, "12 Possible penalty");
    g.lblMinHome(2).userClick();
    EXPECT_EQ(slots(Side::Home), ld + " 2:00, -, - | -, -, -");
    EXPECT_EQ(g.lblPIMH(1).Caption, "2");
    EXPECT_TRUE(penalties().ends_with("      " + ld + "      2 MIN (Hooking)\r\n"));
    EXPECT_TRUE(app().frmPen().Visible());

    g.cmdFO.userClick();
    EXPECT_EQ(app().frmStats().lblPPA.Caption, "1");
    EXPECT_EQ(app().frmStats().lblSHH.Caption, "1");
    EXPECT_EQ(app().state().AwayPPCounted, 1);

    passes(5);
    EXPECT_EQ(board(Side::Home, 1).time.Caption, "0:20");
    host.expectMsgBox("Penalty Over");
    pass();
    EXPECT_EQ(slots(Side::Home), "-, -, - | -, -, -");
    EXPECT_EQ(app().state().AwayPPCounted, 0) << "level again";
    expectSoundBoxes();

    // By hand: a name of the away sheet and a time, then the clock runs it.
    g.lblPenBoxA(1).userClick();
    const std::vector<std::string>& names = g.cboPenAway(0).items();
    ASSERT_GT(names.size(), 20u);
    EXPECT_EQ(names[1], app().frmLineupA().lblSkater(1).Caption);
    g.cboPenAway(0).userSelect(1);
    g.lblPenTimeA(1).userClick();
    g.cboPenTimerA(0).userSelect(1);
    EXPECT_EQ(slots(Side::Away), names[1] + " 2:00, -, - | -, -, -");
    pass();
    EXPECT_EQ(board(Side::Away, 1).time.Caption, "1:40");
}

}  // namespace
