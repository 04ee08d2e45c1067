// The skaters each team has on the ice, by the penalty slots on the game screen and in the
// waiting box, with the misconduct adjustment; and the power plays a recount counts.
#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/strength.h"
#include "game/penalties/frm_pen_box.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// Who sits where: board slots and waiting slots of each team (names, "" free), and the
// misconduct cells.
struct Boxes {
    std::vector<std::string> awayBoard{}, awayWaiting{}, homeBoard{}, homeWaiting{};
    std::vector<std::string> awayMisconduct{}, homeMisconduct{};
};

class StrengthTest : public ProgramTest {
protected:
    StrengthTest() {
        game_test::FillSampleBoard(app());
        put({});
    }
    void put(const Boxes& b) {
        auto fill = [](ui::Array<ui::Label>& slots, const std::vector<std::string>& names) {
            for (int k = 1; k <= 3; ++k) slots(k).Caption = k <= static_cast<int>(names.size()) ? names[k - 1] : "";
        };
        fill(app().frmGame().lblPenBoxA, b.awayBoard);
        fill(app().frmGame().lblPenBoxH, b.homeBoard);
        fill(app().frmPenBox().lblPenBoxA, b.awayWaiting);
        fill(app().frmPenBox().lblPenBoxH, b.homeWaiting);
        GameState& st = app().state();
        std::string* away[] = {&st.AwayMisconduct1, &st.AwayMisconduct2, &st.AwayMisconduct3};
        std::string* home[] = {&st.HomeMisconduct1, &st.HomeMisconduct2, &st.HomeMisconduct3};
        for (int k = 0; k < 3; ++k) {
            *away[k] = k < static_cast<int>(b.awayMisconduct.size()) ? b.awayMisconduct[k] : "";
            *home[k] = k < static_cast<int>(b.homeMisconduct.size()) ? b.homeMisconduct[k] : "";
        }
    }
    struct Counters {
        std::string ppa, sha, pph, shh;
        int16_t awayPP, homePP, awaySH, homeSH;
        bool operator==(const Counters&) const = default;
    };
    Counters counters() {
        FrmStats& box = app().frmStats();
        const GameState& st = app().state();
        return {box.lblPPA.Caption, box.lblSHA.Caption, box.lblPPH.Caption, box.lblSHH.Caption,
                st.AwayPPCounted,   st.HomePPCounted,   st.AwaySHCounted,   st.HomeSHCounted};
    }
};

// The board's skaters (FillSampleBoard): away D. Varga, T. Lindqvist, M. Okafor, J. Brandt,
// S. Ruiz; home A. Moreau, K. Sato, R. Novak, E. Quinn, L. Fischer.
TEST_F(StrengthTest, TheSlotFormCountsFiveLessEveryFilledSlotAndEvensAOneSkaterGapWithAMisconduct) {
    struct Case {
        const char* what;
        Boxes boxes;
        SkaterCount slots;
    };
    const Case cases[] = {
        {"nobody boxed", {}, {5, 5}},
        {"an away minor", {{"J. Brandt"}}, {4, 5}},
        {"three boxed, one waiting", {{"J. Brandt", "S. Ruiz", "D. Varga"}, {"M. Okafor"}}, {1, 5}},
        {"nothing bounds it below", {{"a", "b", "c"}, {"d", "e"}}, {0, 5}},
        {"a name that is on no position counts all the same", {{}, {}, {"Nobody"}}, {5, 4}},
        {"one short with a misconduct: level", {{"J. Brandt"}, {}, {}, {}, {"J. Brandt"}}, {5, 5}},
        {"a misconduct in the third cell alone", {{"J. Brandt"}, {}, {}, {}, {"", "", "X"}}, {5, 5}},
        {"two short with a misconduct: not evened", {{"J. Brandt", "S. Ruiz"}, {}, {}, {}, {"J. Brandt"}}, {3, 5}},
        {"a misconduct of the team ahead changes nothing", {{"J. Brandt"}, {}, {}, {}, {}, {"E. Quinn"}}, {4, 5}},
        {"home one short waiting, with a misconduct", {{}, {}, {}, {"E. Quinn"}, {}, {"", "E. Quinn"}}, {5, 5}},
        {"both boxed, the home team one short with a misconduct",
         {{"J. Brandt"}, {}, {"E. Quinn", "K. Sato"}, {}, {}, {"E. Quinn"}},
         {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.boxes);
        const SkaterCount n = StrengthCount(app());
        EXPECT_EQ(n.away, c.slots.away);
        EXPECT_EQ(n.home, c.slots.home);
    }
}

TEST_F(StrengthTest, TheBoardFormCountsEachPositionOnceForEachBoxHeIsNotIn) {
    struct Case {
        const char* what;
        Boxes boxes;
        int vacantAway;  // a board position left empty, 0 for none
        SkaterCount board;
    };
    const Case cases[] = {
        {"full strength", {}, 0, {10, 10}},
        {"a vacant position", {}, 4, {8, 10}},
        {"boxed and still named", {{"J. Brandt"}}, 0, {9, 10}},
        {"waiting and still named", {{}, {"J. Brandt"}}, 0, {9, 10}},
        {"in both boxes", {{"J. Brandt"}, {"J. Brandt"}}, 0, {8, 10}},
        {"a boxed name on no position", {{"Nobody"}}, 0, {10, 10}},
        {"boxed and taken off: vacant", {{"J. Brandt"}}, 4, {8, 10}},
        // One apart, and the team behind has a misconduct: level.
        {"one behind with a misconduct", {{"J. Brandt"}, {}, {}, {}, {"J. Brandt"}}, 0, {10, 10}},
        {"two behind with a misconduct", {{"J. Brandt"}, {}, {}, {}, {"J. Brandt"}}, 4, {8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_test::FillSampleBoard(app());
        put(c.boxes);
        if (c.vacantAway) app().frmGame().lblNameAway(c.vacantAway).Caption = "";
        const SkaterCount n = StrengthCount(app(), CountForm::Board);
        EXPECT_EQ(n.away, c.board.away);
        EXPECT_EQ(n.home, c.board.home);
    }
}

TEST_F(StrengthTest, APowerPlayIsCountedWhenItBeginsAndAgainAfterEveryNewCall) {
    GameState& st = app().state();
    // No penalties: nothing counted, the flags cleared, the pending call settled.
    st.AwayPPCounted = st.HomeSHCounted = 1;
    st.PenaltyPending = 1;
    CountPowerPlay(app(), PowerPlayTrigger::Pending);
    EXPECT_EQ(counters(), (Counters{"0", "0", "0", "0", 0, 0, 0, 0}));
    EXPECT_EQ(st.PenaltyPending, 0);

    // An away minor: the pending trigger does nothing until the call is pending.
    put({{"J. Brandt"}});
    CountPowerPlay(app(), PowerPlayTrigger::Pending);
    EXPECT_EQ(counters(), (Counters{"0", "0", "0", "0", 0, 0, 0, 0}));
    st.PenaltyPending = 1;
    CountPowerPlay(app(), PowerPlayTrigger::Pending);
    EXPECT_EQ(counters(), (Counters{"0", "1", "1", "0", 0, 1, 1, 0}));
    EXPECT_EQ(st.PenaltyPending, 0);
    // Counted: the uncounted trigger leaves it alone.
    CountPowerPlay(app(), PowerPlayTrigger::Uncounted);
    EXPECT_EQ(counters(), (Counters{"0", "1", "1", "0", 0, 1, 1, 0}));

    // A second away minor lengthens the advantage and counts again.
    put({{"J. Brandt", "S. Ruiz"}});
    st.PenaltyPending = 1;
    CountPowerPlay(app(), PowerPlayTrigger::Pending);
    CountPowerPlay(app(), PowerPlayTrigger::Uncounted);
    EXPECT_EQ(counters(), (Counters{"0", "2", "2", "0", 0, 1, 1, 0}));

    // Both out: while the flags stand the uncounted trigger does not even look; the
    // penalty timer clears them when it finds the teams level.
    put({});
    CountPowerPlay(app(), PowerPlayTrigger::Uncounted);
    EXPECT_EQ(counters(), (Counters{"0", "2", "2", "0", 0, 1, 1, 0}));
    st.AwayPPCounted = st.HomePPCounted = st.AwaySHCounted = st.HomeSHCounted = 0;
    // A home player boxed begins an away advantage, counted by the uncounted trigger
    // without a call pending.
    put({{}, {}, {"E. Quinn"}});
    CountPowerPlay(app(), PowerPlayTrigger::Uncounted);
    EXPECT_EQ(counters(), (Counters{"1", "2", "2", "1", 1, 0, 0, 1}));

    // A misconduct evens a one-skater gap: nothing is added and the flags are cleared.
    put({{}, {}, {"E. Quinn"}, {}, {}, {"E. Quinn"}});
    st.PenaltyPending = 1;
    CountPowerPlay(app(), PowerPlayTrigger::Pending);
    EXPECT_EQ(counters(), (Counters{"1", "2", "2", "1", 0, 0, 0, 0}));
    EXPECT_EQ(st.PenaltyPending, 0);
}

}  // namespace
