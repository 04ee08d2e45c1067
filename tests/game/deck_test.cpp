// The deck: its order with a scripted random source, the deal's read-out of front and back,
// the reshuffle, and the card file's failures as the deck window reports them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/flow/deck.h"
#include "game_fixture.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace {

using game_test::CardFile;
using game_test::CardRecord;
using game_test::Draws;
using game_test::GameTest;
using game_test::InOrder;
using game_test::Reversed;

// A deck of n cards numbered by their place, shuffled into the order given.
Deck ShuffledDeck(int n, const std::vector<int>& order, rt::Random& random) {
    // store returns false when the read succeeds, and an empty file gives true. Draws converts the
    // wanted order into the random values the shuffle will draw.
    Deck deck;
    EXPECT_FALSE(deck.store(cards::ParseCardFile(CardFile(n))));
    random.script(Draws(order, n));
    deck.Shuffle(random);
    // Sets the first front and back without a deal, leaving DeckPos at 2.
    deck.pickFirstFAC();
    return deck;
}

TEST(DeckOrder, TheFirstDealShowsTheThirdCardsFrontWithTheFirstCardsBackAndThePassEndsInAReshuffle) {
    rt::Random random;
    // D1..D200 is 200, 199, .. 1; the reshuffle then draws E1..E200 = 1..200.
    std::vector<int> draws = Reversed(200), second = InOrder(200);
    draws.insert(draws.end(), second.begin(), second.end());
    Deck deck;
    ASSERT_FALSE(deck.store(cards::ParseCardFile(CardFile(200))));
    random.script(Draws(draws, 200));
    deck.Shuffle(random);
    deck.pickFirstFAC();
    // D(k) is the k-th drawn card; with the reversed script D(1) = 200 and D(200) = 1.
    auto D = [](int k) { return 201 - k; };
    EXPECT_EQ(deck.front().Num, D(1));
    EXPECT_EQ(deck.back().Num, D(2));
    EXPECT_EQ(deck.DeckPos, 2);

    std::set<int> fronts;
    for (int k = 1; k <= 198; ++k) {
        // The card in front before a deal must become the back after it.
        const int before = deck.frontCard();
        ASSERT_TRUE(deck.deal(random));
        EXPECT_EQ(deck.front().Num, D(k + 2)) << "deal " << k;
        // The first deal jumps the front to D(3) while the back becomes D(1); from then on the
        // back is the previous position.
        EXPECT_EQ(deck.backCard(), k == 1 ? D(1) : D(k + 1)) << "deal " << k;
        EXPECT_EQ(deck.backCard(), before) << "the back is the card that was in front, deal " << k;
        EXPECT_EQ(deck.CurrentCard, deck.backCard());
        fronts.insert(deck.frontCard());
    }
    EXPECT_EQ(deck.front().Num, D(200));
    EXPECT_EQ(deck.back().Num, D(199));
    // Since the first deal moves the front from D(1) to D(3), D(2) is only ever seen from the
    // back.
    EXPECT_EQ(fronts.count(D(2)), 0u) << "the second card's front is never shown in a pass";

    // The 199th deal passes 200: a new order, and its second card in front of its first.
    ASSERT_TRUE(deck.deal(random));
    EXPECT_EQ(deck.front().Num, 2);
    EXPECT_EQ(deck.back().Num, 1);
    EXPECT_EQ(deck.DeckPos, 2);
    ASSERT_TRUE(deck.deal(random));
    EXPECT_EQ(deck.front().Num, 3);
    EXPECT_EQ(deck.back().Num, 2);
}

TEST(DeckOrder, ADrawOfATakenCardIsDrawnAgain) {
    rt::Random random;
    Deck deck;
    ASSERT_FALSE(deck.store(cards::ParseCardFile(CardFile(4))));
    // Int(r * 4) + 1: 1, 1 (taken), 4, 2, 4 (taken), 1 (taken), 3.
    random.script({0.0, 0.1, 0.99, 0.3, 0.8, 0.2, 0.6});
    deck.Shuffle(random);
    // Repeated draws are discarded, so the four places receive 1, 4, 2, 3 in draw order.
    EXPECT_EQ((std::vector<int>{deck.DeckOrder(1), deck.DeckOrder(2), deck.DeckOrder(3), deck.DeckOrder(4)}),
              (std::vector<int>{1, 4, 2, 3}));
    // Shuffle alone leaves DeckPos at 1; only pickFirstFAC or a deal moves it.
    EXPECT_EQ(deck.DeckPos, 1);
}

TEST(DeckOrder, ASeededShuffleKeepsItsGoldenOrderAndEveryShuffleIsAPermutation) {
    rt::Random random;
    random.seed(2024);
    Deck deck;
    ASSERT_FALSE(deck.store(cards::ParseCardFile(CardFile(200))));
    deck.Shuffle(random);
    std::vector<int> head;
    for (int p = 1; p <= 12; ++p) head.push_back(deck.DeckOrder(p));
    // Pins the pairing of the seeded generator and the shuffle: a change to either alters this
    // order.
    EXPECT_EQ(head, (std::vector<int>{123, 159, 54, 67, 2, 29, 188, 114, 47, 107, 121, 187}));
    // For every seed the sorted order must equal 1..200, so no card is lost or repeated.
    for (uint64_t seed : {1u, 7u, 99u, 12345u}) {
        random.seed(seed);
        deck.Shuffle(random);
        std::vector<int> all;
        for (int p = 1; p <= 200; ++p) all.push_back(deck.DeckOrder(p));
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, InOrder(200)) << "seed " << seed;
    }
}

TEST(DeckOrder, AShortFileDealsOnlyItsOwnCardsAndReshufflesAfterEachPass) {
    rt::Random random;
    random.seed(5);
    Deck deck;
    ASSERT_FALSE(deck.store(cards::ParseCardFile(CardFile(5))));
    // FACCount follows the records actually read, not a fixed deck size.
    EXPECT_EQ(deck.FACCount, 5);
    deck.Shuffle(random);
    deck.pickFirstFAC();
    for (int k = 1; k <= 40; ++k) {
        ASSERT_TRUE(deck.deal(random));
        EXPECT_GE(deck.front().Num, 1);
        EXPECT_LE(deck.front().Num, 5);
        EXPECT_GE(deck.back().Num, 1);
        EXPECT_LE(deck.back().Num, 5);
        // One pass through a reshuffled deck of n cards is n - 1 deals: the deal that
        // reshuffles shows position 2, the pass ends at position 5.
        EXPECT_EQ(deck.DeckPos, k % 4 == 0 ? 2 : k % 4 + 2) << "deal " << k;
    }
}

TEST(DeckOrder, TheBackIsFoundByTheCardsPlaceEvenWhenItsNumberDiffers) {
    rt::Random random;
    Deck deck;
    // The third record carries the number 0 and its texts are empty but the first.
    std::string file = CardRecord(1) + CardRecord(2);
    // A hand-built record: number 0, then twenty quoted texts of which only the first is filled.
    file += "0";
    for (int k = 1; k <= 20; ++k) file += k == 1 ? ",\"c3.PassTo1\"" : ",\"\"";
    file += "\r\n";
    ASSERT_FALSE(deck.store(cards::ParseCardFile(file)));
    // Order 3, 1, 2 puts the record with number 0 in front after pickFirstFAC.
    random.script(Draws({3, 1, 2}, 3));
    deck.Shuffle(random);
    deck.pickFirstFAC();
    // frontCard reports the card's place in the file, here 3, while the record's own number reads
    // 0.
    EXPECT_EQ(deck.frontCard(), 3);
    EXPECT_EQ(deck.front().Num, 0);
    ASSERT_TRUE(deck.deal(random));  // front: place 2; back: place 3, the card with number 0
    EXPECT_EQ(deck.backCard(), 3);
    EXPECT_EQ(deck.back().PassTo1, "c3.PassTo1");
}

// With one card, pickFirstFAC and each deal reuse it for both faces.
TEST(DeckOrder, ADeckOfOneCardShowsItOnBothSidesAndAnEmptyDeckDealsNothing) {
    rt::Random random;
    Deck one = ShuffledDeck(1, {1}, random);
    EXPECT_EQ(one.frontCard(), 1);
    EXPECT_EQ(one.backCard(), 1);
    ASSERT_TRUE(one.deal(random));
    EXPECT_EQ(one.frontCard(), 1);
    EXPECT_EQ(one.backCard(), 1);

    Deck none;
    // An empty file stores nothing; deal then returns false and frontCard reads 0.
    EXPECT_TRUE(none.store(cards::ParseCardFile("")));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.deal(random));
    EXPECT_EQ(none.frontCard(), 0);
}

TEST(Clock, SecondsShowAsMinutesAndTwoDigitSeconds) {
    const std::pair<double, const char*> cases[] = {
        {1200, "20:00"}, {1180, "19:40"}, {1080, "18:00"}, {600, "10:00"}, {540, "9:00"},
        {100, "1:40"},   {80, "1:20"},    {20, "0:20"},    {0, "0:00"},
    };
    // Minutes are unpadded and seconds take two digits: 100 gives "1:40" and 540 gives "9:00".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

TEST(CardFileText, BlankLinesAtTheEndAreNoRecords) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,a\r\n", "1,a\r\n"},
        {"1,a\r\n\r\n", "1,a\r\n"},
        {"1,a\r\n \r\n\t\r\n", "1,a\r\n"},
        {"1,a\n\n\n", "1,a\n"},
        {"1,a", "1,a"},
        {"1,a   ", "1,a   "},  // blanks on the last line belong to its item
        {"1,\r\n\r\n", "1,\r\n"},
        {"\r\n\r\n", ""},
        {"", ""},
    };
    // Only trailing lines made of spaces or tabs are dropped, and the last record keeps its own
    // line break: "1,\r\n\r\n" gives "1,\r\n".
    for (const auto& [text, kept] : cases) EXPECT_EQ(WithoutTrailingBlankLines(text), kept) << text;
}

// The card file as the deck window reads it when it loads.
struct ReadCase {
    // Label for SCOPED_TRACE.
    const char* what;
    std::string file;  // "" with missing: no file at all
    // When set, the card file is deleted instead of written, and file is ignored.
    bool missing;
    // The FACCount expected after the load, which is also the highest card number a deal may show.
    int count;
    std::string message;  // "" for none
};

class CardFileReadTest : public GameTest {};

TEST_F(CardFileReadTest, FailuresAreReportedOnceAndTheDeckDealsTheCompleteCardsRead) {
    // bad has a third record whose number is "x3"; torn has a seventh record that carries only two
    // of its texts.
    std::string bad = CardFile(2) + "x3,\"a\"\r\n";
    std::string torn = CardFile(6) + "7,\"c7.PassTo1\",\"c7.Action\"\r\n";
    // A 201st record keeps the first 200 and reports error 9; the torn file keeps the six complete
    // cards.
    const ReadCase cases[] = {
        {"exactly 200 records", CardFile(200), false, 200, ""},
        {"an empty line after record 200", CardFile(200, "\r\n"), false, 200, ""},
        {"blank lines after record 200", CardFile(200, " \r\n\r\n\t\r\n"), false, 200, ""},
        {"150 records and an empty line", CardFile(150, "\r\n"), false, 150, ""},
        {"a 201st record", CardFile(201), false, 200,
         "Error 9 trying to read FACs.\r\nThe card file holds more than 200 cards."},
        {"ends inside record 7", torn, false, 6,
         "Error 62 trying to read FACs.\r\nThe card file ends in the middle of card 7."},
        {"a card number that is no number", bad, false, 2,
         "Error 13 trying to read FACs.\r\nCard 3 has \"x3\" where its number should be."},
        {"an empty file", "", false, 0, "Error 62 trying to read FACs.\r\nThe card file holds no cards."},
        {"no file", "", true, 0, "Error 53 trying to read FACs.\r\nFile not found: " + folder() + "/FAC_Data.txt"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes are cleared for each case so the counts below cover only this load.
        host.clearRecords();
        if (c.missing) std::remove((folder() + "/FAC_Data.txt").c_str());
        else writeCards(c.file);
        // The expected box is queued before the window opens, because the load reports during
        // frmFAC().
        if (!c.message.empty()) host.expectMsgBox(c.message);
        FrmFAC& deck = app().frmFAC();
        EXPECT_EQ(app().deck().FACCount, c.count);
        // A failed read shows exactly one box and a clean read shows none.
        ASSERT_EQ(host.boxes().size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(host.boxes()[0].prompt, c.message);
            EXPECT_EQ(host.boxes()[0].title, "RKA");
            EXPECT_EQ(host.boxes()[0].buttons, ui::vbOKOnly);
        }
        if (c.count > 0) {
            // Only cards that were read are dealt: never a blank card.
            for (int k = 0; k < 2 * c.count + 3; ++k) {
                deck.cmdFlip2.press();
                const int front = std::stoi(deck.txtNum.Text), back = std::stoi(deck.txtNum2.Text);
                ASSERT_TRUE(front >= 1 && front <= c.count && back >= 1 && back <= c.count) << front << " " << back;
                // The action text must belong to the front card's own number, which shows the
                // dealt record is complete.
                ASSERT_EQ(deck.txtAction.Text, "c" + deck.txtNum.Text + ".Action");
            }
            EXPECT_EQ(host.boxes().size(), c.message.empty() ? 0u : 1u) << "a deal reports nothing";
        } else {
            // Nothing to deal: every deal says why, and neither the boxes nor the clock move.
            host.expectMsgBox(c.message);
            deck.cmdFlip2.press();
            host.expectMsgBox(c.message);
            deck.cmdFlip.press();
            EXPECT_EQ(host.boxes().size(), 3u);
            EXPECT_EQ(deck.txtNum.Text, "");
            EXPECT_EQ(deck.txtAction.Text, "");
            // The clock keeps its starting 20:00 and 1200 seconds when nothing is dealt.
            EXPECT_EQ(deck.txtClock.Text, "20:00");
            EXPECT_EQ(deck.txtTimer.Text, "1200");
        }
        deck.cmdClose.press();
    }
}

TEST_F(CardFileReadTest, TheCardFileIsThePrograms) {
    // The current folder holds a card file of its own; the program's is the one read.
    testing_support::TempFolder elsewhere;
    elsewhere.write("FAC_Data.txt", CardFile(3));
    writeCards(CardFile(8));
    // Changing the current folder must not change which card file the load reads.
    files::SetCurrentFolder(elsewhere.path());
    app().frmFAC();
    EXPECT_EQ(app().deck().FACCount, 8);
    // The current folder is restored so that later tests are unaffected.
    files::SetCurrentFolder(folder());
}

TEST_F(CardFileReadTest, EachLoadReadsTheFileAgainAndKeepsNoCardOfTheLastRead) {
    writeCards(CardFile(200));
    // Closing and then loading again must replace the 200 cards with the three now on disk.
    app().frmFAC().cmdClose.press();
    EXPECT_EQ(app().deck().FACCount, 200);
    writeCards(CardFile(3));
    FrmFAC& deck = app().frmFAC();
    EXPECT_EQ(app().deck().FACCount, 3);
    for (int k = 0; k < 10; ++k) {
        deck.cmdFlip2.press();
        // No number above 3 may surface, so no card of the earlier read is left in the deck.
        EXPECT_LE(std::stoi(deck.txtNum.Text), 3);
        EXPECT_LE(std::stoi(deck.txtNum2.Text), 3);
    }
}

}  // namespace
