// The deck window: its read-out boxes, the clock flip and the plain flip, the period clock
// with its milestones, Next Period, New and the tally.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using game_test::GameTest;
using game_test::InOrder;
using game_test::Reversed;

// Fixture for the deck window tests; horns() counts only the recorded plays whose full path equals
// horn(), so other sounds never count.
class DeckWindowTest : public GameTest {
protected:
    // The sounds folder is copied so that horn.wav exists under the test's own folder, whose full
    // path the host records on each play.
    DeckWindowTest() { copyFromProgramFolder("sounds"); }
    std::string horn() const { return folder() + "/sounds/horn.wav"; }
    int horns() const { return static_cast<int>(std::count(host.sounds().begin(), host.sounds().end(), horn())); }
    // Presses the clock flip n times.
    void flips(FrmFAC& deck, int n) {
        for (int i = 0; i < n; ++i) deck.cmdFlip.press();
    }
};

// Card 7 comes first and card 3 second, with the rest ascending, so a front text from the wrong
// card would show up as a wrong c-number.
TEST_F(DeckWindowTest, TheLoadShowsTheFirstCardsFrontWithTheSecondsBackInTheirBoxes) {
    std::vector<int> order = {7, 3};
    for (int i = 1; i <= 10; ++i)
        if (i != 7 && i != 3) order.push_back(i);
    // deckWindow writes ten records and scripts the draws for this order; the load deals the first
    // two places.
    FrmFAC& deck = deckWindow(10, order);
    const std::pair<ui::TextBox*, std::string> boxes[] = {
        {&deck.txtNum, "7"},
        {&deck.txtPassTo1, "c7.PassTo1"},
        {&deck.txtAction, "c7.Action"},
        {&deck.txtStrategy1, "c7.Strategy1"},
        {&deck.txtShots1, "c7.Shots1"},
        {&deck.txtRebound1, "c7.Rebound1"},
        {&deck.txtLoosePuck, "c7.LoosePuck"},
        {&deck.txtPenalty, "c7.Penalty"},
        {&deck.txtPassTo3, "(c7.PassTo3)"},
        {&deck.txtNum2, "3"},
        {&deck.txtPassTo2, "#c3.PassTo2"},
        {&deck.txtDumpIns, "c3.DumpIns"},
        {&deck.txtStrategy2, "c3.Strategy2"},
        {&deck.txtShots2, "c3.Shots2"},
        {&deck.txtRebound2, "c3.Rebound2"},
        {&deck.txtFaceoff, "c3.Faceoff"},
        {&deck.txtAssists, "c3.Assists"},
        {&deck.txtMinor, "c3.Minor"},
        {&deck.txtMajor, "c3.Major"},
        {&deck.txtBreak, "c3.Break"},
        {&deck.txtSO, "c3.SO"},
        {&deck.txtBreakDef, "c3.BreakDef"},
        {&deck.txtTimer, "1200"},
        {&deck.txtClock, "20:00"},
        {&deck.txtPeriod, "1"},
    };
    // Streaming the box's Name into each failure message tells which of the 25 boxes differs.
    for (const auto& [box, text] : boxes) EXPECT_EQ(box->Text, text) << box->Name;
    // The load consumed two places of the order, so the next deal starts at the third.
    EXPECT_EQ(app().deck().DeckPos, 2);
    EXPECT_EQ(app().deck().CurrentCard, 3);
    EXPECT_FALSE(deck.Visible());

    // The first deal: the third card's front with the first card's back.
    deck.cmdFlip2.press();
    EXPECT_EQ(deck.txtNum.Text, std::to_string(order[2]));
    EXPECT_EQ(deck.txtNum2.Text, "7");
    EXPECT_EQ(deck.txtPassTo2.Text, "#c7.PassTo2");
    EXPECT_EQ(deck.txtClock.Text, "20:00");
}

// Each clock flip takes 20 seconds off 1200, so 60 flips reach zero.
TEST_F(DeckWindowTest, SixtyClockFlipsRunThePeriodToZeroEnableNextPeriodAndSoundTheHorn) {
    app().state().SoundOn = 1;
    FrmFAC& deck = deckWindow(200, InOrder(200));
    FrmGame& g = game();
    struct Step {
        int flips;  // flips pressed so far
        const char* clock;
        int lateClock;
    };
    // LateClock turns on between 55 flips (100 seconds, 1:40) and 56 flips (80 seconds, 1:20), and
    // it stays on through 0:00.
    const Step steps[] = {{1, "19:40", 0}, {6, "18:00", 0}, {30, "10:00", 0}, {55, "1:40", 0},
                          {56, "1:20", 1}, {59, "0:20", 1}, {60, "0:00", 1}};
    int done = 0;
    for (const Step& s : steps) {
        // Only the flips since the previous step are pressed; done holds the running total.
        flips(deck, s.flips - done);
        done = s.flips;
        EXPECT_EQ(deck.txtClock.Text, s.clock) << s.flips;
        // The timer holds plain seconds: 30 flips give 1200 - 600 = 600, which the clock shows as
        // 10:00.
        EXPECT_EQ(deck.txtTimer.Text, std::to_string(1200 - 20 * s.flips)) << s.flips;
        EXPECT_EQ(app().state().LateClock, s.lateClock) << s.flips;
        EXPECT_EQ(g.cmdNextPeriod.Enabled, s.flips == 60) << s.flips;
        EXPECT_EQ(horns(), s.flips == 60 ? 1 : 0) << s.flips;
        // A clock flip deals: the 60th flip shows the 62nd card of the order.
        EXPECT_EQ(deck.txtNum.Text, std::to_string(s.flips + 2));
    }

    // At 0:00 the clock flip changes nothing; the plain flip still deals.
    const std::string front = deck.txtNum.Text;
    // At zero the clock flip neither deals nor counts down, and it sounds no second horn.
    deck.cmdFlip.press();
    EXPECT_EQ(deck.txtNum.Text, front);
    EXPECT_EQ(deck.txtClock.Text, "0:00");
    EXPECT_EQ(app().state().LateClock, 1);
    EXPECT_EQ(horns(), 1);
    deck.cmdFlip2.press();
    EXPECT_NE(deck.txtNum.Text, front);
    EXPECT_EQ(deck.txtClock.Text, "0:00");

    // LateClock carries over the period change until the next clock flip.
    deck.cmdReset.press();
    EXPECT_EQ(deck.txtClock.Text, "20:00");
    EXPECT_EQ(deck.txtTimer.Text, "1200");
    EXPECT_EQ(deck.txtPeriod.Text, "2");
    EXPECT_EQ(app().state().LateClock, 1);
    deck.cmdFlip.press();
    EXPECT_EQ(app().state().LateClock, 0);
    EXPECT_EQ(deck.txtClock.Text, "19:40");
}

// SoundOn is left unset here, so the end of the period plays nothing even though Next Period is
// enabled.
TEST_F(DeckWindowTest, WithoutSoundTheEndOfThePeriodIsSilent) {
    FrmFAC& deck = deckWindow(200, InOrder(200));
    flips(deck, 60);
    EXPECT_TRUE(game().cmdNextPeriod.Enabled);
    EXPECT_EQ(horns(), 0);
}

TEST_F(DeckWindowTest, AFiveMinuteOvertimeEndsTheGameAtFifteenMinutes) {
    // Each round clears the host's records, then closes the deck and unloads the game so that the
    // next round loads both afresh.
    for (bool fiveMinutes : {true, false}) {
        SCOPED_TRACE(fiveMinutes);
        host.clearRecords();
        app().state().SoundOn = 1;
        FrmFAC& deck = deckWindow(200, InOrder(200));
        FrmGame& g = game();
        int ended = 0;
        // The End Game click is swapped for a counter, so the test sees the call without running
        // the end of the game; it is cleared before unloading.
        g.cmdEndGame.Click = [&] { ++ended; };
        g.lblPeriod(0).Caption = "OT";
        g.mnuOT5.Checked = fiveMinutes;
        // Fourteen flips leave 1200 - 280 = 920 seconds, still above the 900 where a five-minute
        // overtime ends.
        flips(deck, 14);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(g.lblTime(0).Caption, "20:00");
        flips(deck, 1);  // 900 seconds left
        EXPECT_EQ(deck.txtClock.Text, "15:00");
        EXPECT_EQ(ended, fiveMinutes ? 1 : 0);
        EXPECT_EQ(g.lblTime(0).Caption, fiveMinutes ? "15:00" : "20:00");
        EXPECT_EQ(horns(), fiveMinutes ? 1 : 0);
        g.cmdEndGame.Click = nullptr;
        deck.cmdClose.press();
        g.Unload();
    }
}

TEST_F(DeckWindowTest, NextPeriodCountsUpToOvertimeAndStaysThere) {
    FrmFAC& deck = deckWindow(200, InOrder(200));
    // The flips before each reset show that the clock returns to 20:00; a reset in OT leaves the
    // period at OT.
    for (const char* period : {"2", "3", "OT", "OT"}) {
        flips(deck, 3);
        deck.cmdReset.press();
        EXPECT_EQ(deck.txtPeriod.Text, period);
        EXPECT_EQ(deck.txtClock.Text, "20:00");
        EXPECT_EQ(deck.txtTimer.Text, "1200");
    }
    // A period that the advance does not know, such as SO, stays as it is.
    deck.txtPeriod.Text = "SO";
    deck.cmdReset.press();
    EXPECT_EQ(deck.txtPeriod.Text, "SO");
}

TEST_F(DeckWindowTest, NewShufflesAgainAndPutsTheClockAndTheTallyBackButNotLateClock) {
    // The first 200 draws serve the load's shuffle and the reversed 200 serve New's, so after New
    // the front is card 200 and the back is card 199.
    std::vector<int> draws = InOrder(200), second = Reversed(200);
    draws.insert(draws.end(), second.begin(), second.end());
    writeCards(game_test::CardFile(200));
    app().random().script(game_test::Draws(draws, 200));
    FrmFAC& deck = app().frmFAC();
    // After 57 flips 60 seconds are left and LateClock is on; two resets then carry the period to
    // 3 without clearing it.
    flips(deck, 57);
    deck.cmdReset.press();
    deck.cmdReset.press();
    // Two tally boxes are filled so that the test can see New clear them.
    deck.txt2V(1).Text = "4";
    deck.txtFH(2).Text = "9";
    ASSERT_EQ(app().state().LateClock, 1);

    deck.cmdNew.press();
    EXPECT_EQ(deck.txtNum.Text, "200");
    EXPECT_EQ(deck.txtNum2.Text, "199");
    EXPECT_EQ(app().deck().DeckPos, 2);
    EXPECT_EQ(deck.txtTimer.Text, "1200");
    EXPECT_EQ(deck.txtClock.Text, "20:00");
    EXPECT_EQ(deck.txtPeriod.Text, "1");
    EXPECT_EQ(deck.txt2V(1).Text, "");
    EXPECT_EQ(deck.txtFH(2).Text, "");
    EXPECT_EQ(app().state().LateClock, 1);
}

TEST_F(DeckWindowTest, TheTallyCountsByThePeriodTheWindowNames) {
    FrmFAC& deck = deckWindow(10, InOrder(10));
    struct Press {
        const char* period;
        ui::CommandButton& button;
    };
    // Each press counts under whatever period the window shows at that moment; index 1 of a row
    // holds shots and index 2 holds goals.
    for (const Press& p : {Press{"1", deck.cmdAwayShot}, Press{"2", deck.cmdAwayShot}, Press{"2", deck.cmdAwayShot},
                           Press{"OT", deck.cmdAwayGoal}, Press{"3", deck.cmdHomeGoal}, Press{"SO", deck.cmdHomeShot}}) {
        deck.txtPeriod.Text = p.period;
        p.button.press();
    }
    EXPECT_EQ(deck.txt1V(1).Text, "1");
    EXPECT_EQ(deck.txt2V(1).Text, "2");
    EXPECT_EQ(deck.txtFV(1).Text, "3");
    EXPECT_EQ(deck.txtOTV(2).Text, "1");
    EXPECT_EQ(deck.txtFV(2).Text, "1");
    EXPECT_EQ(deck.txt3H(2).Text, "1");
    // A period the tally does not know adds nothing; the total is summed all the same.
    EXPECT_EQ(deck.txt1H(1).Text, "");
    EXPECT_EQ(deck.txtFH(1).Text, "0");

    // Typing into the away name's first box copies the text into the second box, while text typed
    // into txtHome(2) is not kept.
    deck.txtAway(1).Text = "Harbor City";
    EXPECT_EQ(deck.txtAway(2).Text, "Harbor City");
    deck.txtHome(2).Text = "typed";
    EXPECT_EQ(deck.txtHome(2).Text, "");
}

// Closing unloads the window; the next frmFAC() reads the new 12-record file and shuffles with the
// new draws.
TEST_F(DeckWindowTest, CloseDropsTheWindowAndTheNextTouchReadsAndShufflesAgain) {
    FrmFAC& deck = deckWindow(10, InOrder(10));
    flips(deck, 5);
    deck.cmdClose.press();
    EXPECT_FALSE(app().isLoaded<FrmFAC>());
    writeCards(game_test::CardFile(12));
    app().random().script(game_test::Draws(Reversed(12), 12));
    FrmFAC& again = app().frmFAC();
    EXPECT_EQ(app().deck().FACCount, 12);
    EXPECT_EQ(again.txtNum.Text, "12");
    EXPECT_EQ(again.txtNum2.Text, "11");
    EXPECT_EQ(again.txtClock.Text, "20:00");
}

}  // namespace
