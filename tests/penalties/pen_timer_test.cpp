// Penalty time through real clock plays: each pass takes 20 seconds off every time, board
// slots and waiting slots alike; ended penalties are announced in order, waiting players
// move up into the freed slots, the change-lines picture shows when a team's box is clear,
// and the power-play flags go at equal strength.
#include <gtest/gtest.h>

#include "penalties_fixture.h"

namespace {

using penalties_test::PenaltiesTest;

class PenaltyTimerTest : public PenaltiesTest {
protected:
    // Every "Penalty Over" box, with both teams' slots as the box found them.
    std::vector<std::string> overs;
    void recordOvers() {
        host.onUnscripted = [this](const std::string& what) {
            if (what.find("Penalty Over") == std::string::npos) ADD_FAILURE() << what;
            overs.push_back(slots(Side::Away) + " / " + slots(Side::Home));
        };
    }
    // The period clock at the time given (seconds left), as a clock play leaves it.
    void clockAt(int seconds) {
        app().frmFAC().txtTimer.Text = std::to_string(seconds);
        app().frmFAC().txtClock.Text = penalties::TimeText(seconds);
        game().lblTime(0).Caption = penalties::TimeText(seconds);
    }
};

TEST_F(PenaltyTimerTest, ASpellRunsDownEndsInOrderAndRefillsFromTheWaitingBox) {
    FrmGame& g = startPenaltyGame();
    GameState& st = app().state();
    put(board(Side::Away, 1), "D. Varga", "0:40");
    put(board(Side::Away, 2), "T. Lindqvist", "2:00");
    put(board(Side::Away, 3), "M. Okafor", "0:40");
    put(waiting(Side::Away, 1), "J. Brandt", "2:00");
    put(waiting(Side::Away, 2), "S. Ruiz", "4:00");
    put(board(Side::Home, 1), "K. Sato", "0:20");
    st.AwayMisconduct1 = "T. Lindqvist";
    st.HomeMisconduct1 = "K. Sato";
    st.HomePPCounted = st.AwaySHCounted = 1;
    // Off the two-minute marks, where the clock shows the change-lines picture itself.
    clockAt(1180);
    recordOvers();

    // Flip 1: the home penalty ends; home's box is clear, so its misconduct cells go and
    // the picture shows. Waiting times run too.
    pass();
    EXPECT_EQ(overs, (std::vector<std::string>{
                         "D. Varga 0:20, T. Lindqvist 1:40, M. Okafor 0:20 | J. Brandt 1:40, S. Ruiz 3:40, - / "
                         "-, -, - | -, -, -"}));
    EXPECT_TRUE(g.imgLines.Visible);
    EXPECT_EQ(st.HomeMisconduct1, "");
    EXPECT_EQ(st.AwayMisconduct1, "T. Lindqvist");
    EXPECT_EQ(st.HomePPCounted, 1) << "away 0 against home 5: no equal strength yet";
    EXPECT_TRUE(log().ends_with("P-1 19:20 Harbor City: PASS M. Okafor\r\n")) << "logged after the countdown";

    // Flip 2: two away penalties end, slot 1 before slot 3; the waiting players move up
    // in order, each with the time he had left; the picture stays as it was.
    g.imgLines.Visible = false;
    overs.clear();
    pass(Side::Home);
    EXPECT_EQ(overs, (std::vector<std::string>{
                         "-, T. Lindqvist 1:40, M. Okafor 0:20 | J. Brandt 1:40, S. Ruiz 3:40, - / -, -, - | -, -, -",
                         "-, T. Lindqvist 1:20, - | J. Brandt 1:40, S. Ruiz 3:40, - / -, -, - | -, -, -"}));
    EXPECT_EQ(slots(Side::Away), "J. Brandt 1:20, T. Lindqvist 1:20, S. Ruiz 3:20 | -, -, -");
    EXPECT_FALSE(g.imgLines.Visible);

    // Four more flips end Brandt's and Lindqvist's together: 0:00 left after "1:20".
    overs.clear();
    passes(3);
    g.imgLines.Visible = false;
    pass();
    EXPECT_EQ(overs.size(), 2u);
    EXPECT_EQ(slots(Side::Away), "-, -, S. Ruiz 2:00 | -, -, -");
    EXPECT_EQ(st.AwayMisconduct1, "T. Lindqvist") << "one away slot still taken";
    EXPECT_FALSE(g.imgLines.Visible);

    // Ruiz's last six flips: the last away slot clears, with it the misconduct cells, and
    // level strength drops the counted flags.
    overs.clear();
    passes(5);
    g.imgLines.Visible = false;
    pass();
    EXPECT_EQ(overs.size(), 1u);
    EXPECT_EQ(slots(Side::Away), "-, -, - | -, -, -");
    EXPECT_TRUE(g.imgLines.Visible);
    EXPECT_EQ(st.AwayMisconduct1, "");
    EXPECT_EQ(st.HomePPCounted + st.AwaySHCounted, 0);
    expectSoundBoxes();
}

TEST_F(PenaltyTimerTest, AWaitingPenaltyEndsInTheWaitingBoxWhileTheBoardIsFull) {
    startPenaltyGame();
    for (int k = 1; k <= 3; ++k) put(board(Side::Home, k), "H" + std::to_string(k), "5:00");
    put(waiting(Side::Home, 2), "K. Sato", "0:20");
    recordOvers();
    pass();
    EXPECT_EQ(overs.size(), 1u);
    EXPECT_EQ(slots(Side::Home), "H1 4:40, H2 4:40, H3 4:40 | -, -, -");
    EXPECT_TRUE(game().imgLines.Visible) << "the waiting box's times are all blank";
}

TEST_F(PenaltyTimerTest, EveryTimeRunsDownToItsEndWhateverRaisedIt) {
    startPenaltyGame();
    // Times a raise or a hand edit can leave: above the old countdown's top, off its
    // 20-second steps, at zero, or no time at all beside a name; and a time without a name.
    const struct {
        const char* time;
        const char* after;  // after one flip; "-" ended
    } cases[] = {
        {"19:00", "18:40"}, {"17:40", "17:20"}, {"3:50", "3:30"}, {"0:30", "0:10"},
        {"0:10", "-"},      {"0:00", "-"},      {"", "-"},
    };
    recordOvers();
    for (const auto& c : cases) {
        put(board(Side::Away, 1), "D. Varga", c.time);
        overs.clear();
        pass();
        const std::string now = board(Side::Away, 1).time.Caption;
        EXPECT_EQ(now.empty() ? "-" : now, c.after) << c.time;
        EXPECT_EQ(overs.size(), std::string(c.after) == "-" ? 1u : 0u) << c.time;
    }
    put(board(Side::Away, 1), "", "0:20");
    overs.clear();
    pass();
    EXPECT_EQ(overs.size(), 1u) << "a time without a name ends like any other";
    // "19:00" ends at the 57th flip.
    put(board(Side::Away, 1), "D. Varga", "19:00");
    clockAt(1200);
    overs.clear();
    passes(56);
    EXPECT_EQ(board(Side::Away, 1).time.Caption, "0:20");
    pass();
    EXPECT_EQ(overs.size(), 1u);
}

TEST_F(PenaltyTimerTest, PlaysWithoutTheClockLeaveEveryTimeAlone) {
    startPenaltyGame();
    put(board(Side::Away, 1), "D. Varga", "2:00");
    put(waiting(Side::Home, 1), "K. Sato", "0:20");
    play::Play hit;
    hit.side = Side::Home;
    play::Run(app(), play::kHit, hit);
    EXPECT_EQ(slots(Side::Away), "D. Varga 2:00, -, - | -, -, -");
    EXPECT_EQ(slots(Side::Home), "-, -, - | K. Sato 0:20, -, -");
}

}  // namespace
