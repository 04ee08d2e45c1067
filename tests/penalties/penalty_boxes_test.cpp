// The penalty boxes: where a penalised player is placed or his time raised, the hand edits
// of the board slots with their pick lists, the waiting players' tool tip, the penalty
// summary behind the penalty minutes, and the waiting box emptied between games.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

class PenaltyBoxTest : public PenaltiesTest {};

TEST_F(PenaltyBoxTest, APenalisedPlayerIsRaisedWhereHeSitsOrPlacedInTheFirstFreeSlot) {
    startPenaltyGame();
    struct Case {
        const char* what;
        std::vector<std::array<const char*, 2>> before;  // board 1..3, then waiting 1..3
        const char* player;
        int minutes;
        const char* after;
    };
    const Case cases[] = {
        {"a free box", {}, "A", 2, "A 2:00, -, - | -, -, -"},
        {"the first free board slot", {{"B", "1:00"}, {"", ""}, {"C", "3:00"}}, "A", 5,
         "B 1:00, A 5:00, C 3:00 | -, -, -"},
        {"a full board: the first free waiting slot", {{"B", "1:00"}, {"C", "1:00"}, {"D", "1:00"}, {"E", "2:00"}},
         "A", 2, "B 1:00, C 1:00, D 1:00 | E 2:00, A 2:00, -"},
        {"all six taken: nowhere",
         {{"B", "1:00"}, {"C", "1:00"}, {"D", "1:00"}, {"E", "2:00"}, {"F", "2:00"}, {"G", "2:00"}}, "A", 2,
         "B 1:00, C 1:00, D 1:00 | E 2:00, F 2:00, G 2:00"},
        {"a raise keeps the running seconds", {{"A", "1:40"}}, "A", 2, "A 3:40, -, - | -, -, -"},
        {"a major on a long time", {{"A", "12:40"}}, "A", 5, "A 17:40, -, - | -, -, -"},
        {"a waiting player is raised where he waits", {{"B", "1:00"}, {""}, {"C", "1:00"}, {"A", "0:40"}}, "A", 4,
         "B 1:00, -, C 1:00 | A 4:40, -, -"},
        {"a name without a time gets the minutes", {{"A", ""}}, "A", 2, "A 2:00, -, - | -, -, -"},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= 6; ++k) {
            const auto& v = k <= static_cast<int>(c.before.size()) ? c.before[k - 1] : std::array<const char*, 2>{"", ""};
            put(k <= 3 ? board(Side::Home, k) : waiting(Side::Home, k - 3), v[0] ? v[0] : "", v[1] ? v[1] : "");
        }
        penalties::EnterBox(app(), Side::Home, c.player, c.minutes);
        EXPECT_EQ(slots(Side::Home), c.after) << c.what;
        EXPECT_EQ(slots(Side::Away), "-, -, - | -, -, -") << c.what;
    }
}

TEST_F(PenaltyBoxTest, OpeningAListWritesNothingOnlyAPickDoes) {
    FrmGame& g = startPenaltyGame();
    put(board(Side::Away, 2), "D. Varga", "1:40");
    g.lblPenBoxA(2).BackColor = ClickNextColor;

    g.lblPenBoxA(2).userClick();
    ui::ComboBox& names = g.cboPenAway(0);
    EXPECT_TRUE(names.Visible);
    EXPECT_EQ(names.Top, g.lblPenBoxA(2).Top);
    EXPECT_EQ(names.items(), (std::vector<std::string>{"", "D. Varga", "T. Lindqvist", "M. Okafor", "J. Brandt",
                                                       "S. Ruiz"}));
    // Closing the list without a choice loses neither the name nor the time.
    names.userDismiss();
    EXPECT_FALSE(names.Visible);
    EXPECT_EQ(slots(Side::Away), "-, D. Varga 1:40, - | -, -, -");

    g.lblPenTimeA(2).userClick();
    EXPECT_EQ(g.cboPenTimerA(0).items(),
              (std::vector<std::string>{"", "2:00", "4:00", "5:00", "7:00", "10:00", "15:00"}));
    g.cboPenTimerA(0).userDismiss();
    EXPECT_EQ(slots(Side::Away), "-, D. Varga 1:40, - | -, -, -");

    // A pick writes the slot the list lies on and paints its cells at rest.
    g.lblPenBoxA(3).userClick();
    names.userSelect(3);  // M. Okafor
    g.lblPenTimeA(3).userClick();
    g.cboPenTimerA(0).userSelect(4);  // 7:00
    EXPECT_EQ(slots(Side::Away), "-, D. Varga 1:40, M. Okafor 7:00 | -, -, -");
    EXPECT_FALSE(g.cboPenTimerA(0).Visible);
    EXPECT_EQ(g.lblPenBoxA(2).BackColor, ClickNextColor) << "only the edited slot is painted";
    g.lblPenBoxA(2).userClick();
    names.userSelect(2);
    EXPECT_EQ(g.lblPenBoxA(2).BackColor, BoxSlotRestColor);
    EXPECT_EQ(g.lblPenTimeA(2).BackColor, BoxSlotRestColor);
}

TEST_F(PenaltyBoxTest, PickingABlankNameFreesTheSlotAndTheWaitingBoxMovesUp) {
    FrmGame& g = startPenaltyGame();
    GameState& st = app().state();
    put(board(Side::Away, 1), "D. Varga", "1:00");
    put(board(Side::Away, 2), "", "0:40");  // a time left without a name
    put(board(Side::Away, 3), "M. Okafor", "2:00");
    put(waiting(Side::Away, 1), "S. Ruiz", "");
    put(waiting(Side::Away, 2), "J. Brandt", "2:00");
    put(waiting(Side::Away, 3), "T. Lindqvist", "4:00");
    st.AwayMisconduct2 = "D. Varga";
    st.AwayPPCounted = st.HomeSHCounted = 1;

    g.lblPenBoxA(1).userClick();
    g.cboPenAway(0).userSelect(0);
    // The nameless time goes; each free slot takes the first waiting player with a time.
    EXPECT_EQ(slots(Side::Away), "J. Brandt 2:00, T. Lindqvist 4:00, M. Okafor 2:00 | S. Ruiz , -, -");
    EXPECT_EQ(st.AwayMisconduct2, "D. Varga") << "the box is not empty";
    // Away counts 6 on the ice (three boxed at their positions, Ruiz waiting at his) against 10.
    EXPECT_EQ(st.AwayPPCounted, 1);

    // Emptied by hand: the misconduct cells go, and level counts drop the counted flags.
    for (int k = 1; k <= 3; ++k) {
        g.lblPenTimeA(k).userClick();
        g.cboPenTimerA(0).userSelect(0);
    }
    EXPECT_EQ(slots(Side::Away), "-, -, - | S. Ruiz , -, -") << "a blank time frees the slot, refills nothing";
    g.lblPenBoxA(1).userClick();
    g.cboPenAway(0).userSelect(0);
    EXPECT_EQ(st.AwayMisconduct2, "");
    // Ruiz waits at his own position, so away counts 9 against 10: no level yet.
    EXPECT_EQ(st.AwayPPCounted, 1);
    put(waiting(Side::Away, 1), "", "");
    g.lblPenBoxA(1).userClick();
    g.cboPenAway(0).userSelect(0);
    EXPECT_EQ(st.AwayPPCounted + st.HomeSHCounted, 0);
}

TEST_F(PenaltyBoxTest, TheToolTipNamesTheWaitingPlayersOnlyWhenTheBoardIsFull) {
    FrmGame& g = startPenaltyGame();
    ui::Label& cell = g.lblPenBoxH(2);
    cell.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(cell.ToolTipText, "Additional Penalized Players : None");
    put(board(Side::Home, 1), "A", "2:00");
    cell.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(cell.ToolTipText, "Additional Penalized Players : None") << "one or two taken: unchanged";
    put(board(Side::Home, 2), "B", "2:00");
    put(board(Side::Home, 3), "C", "2:00");
    cell.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(cell.ToolTipText, "Additional Penalized Players :   ");
    put(waiting(Side::Home, 1), "D", "2:00");
    put(waiting(Side::Home, 3), "E", "2:00");
    cell.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(cell.ToolTipText, "Additional Penalized Players : D  E");
}

TEST_F(PenaltyBoxTest, EitherPenaltyMinutesCellOpensThePenaltySummary) {
    FrmGame& g = startPenaltyGame();
    for (ui::Label* pim : {&g.lblPIMA(1), &g.lblPIMH(1)}) {
        app().frmPenSum().Hide();
        pim->userClick();
        EXPECT_TRUE(app().frmPenSum().Visible());
        EXPECT_EQ(app().frmPenSum().Caption, "Penalty Summary : Harbor City at Northfield");
    }
}

TEST_F(PenaltyBoxTest, NobodyWaitsIntoTheNextGame) {
    FrmGame& g = startPenaltyGame();
    put(waiting(Side::Away, 1), "D. Varga", "2:00");
    put(waiting(Side::Home, 3), "K. Sato", "4:00");
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbYes);
    host.expectMsgBox("Reset Complete");
    g.mnuReset.Click();
    EXPECT_EQ(slots(Side::Away) + slots(Side::Home), "-, -, - | -, -, --, -, - | -, -, -");

    put(waiting(Side::Home, 3), "K. Sato", "4:00");
    host.expectMsgBox("Are you sure you want to exit?", ui::vbYes);
    g.mnuEnd.Click();
    EXPECT_EQ(slots(Side::Home), "-, -, - | -, -, -");
}

}  // namespace
