#pragma once
// The deck of action cards and the period clock's arithmetic: the rules alone, without the
// deck window that shows them. The deck lives for the whole run of the program; the deck
// window reads the card file into it each time it loads.
//
// A deal shows the front of the card just dealt with the back of the card that was in
// front before it. Right after a shuffle the first card of the new order is in front with
// the back of the second; the first deal then shows the third card's front with the first
// card's back.
//
// The deck holds the cards the last read stored, no more: a short or broken card file
// gives a short deck, never blank cards, and a read that stored no card leaves nothing to
// deal (the deck window then says so at every deal).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/card_file.h"
#include "platform/runtime/random.h"

// The card file, in the program folder.
inline constexpr const char* kCardFileName = "FAC_Data.txt";

inline constexpr int DeckSize = cards::kDeckSize;

// The period clock.
inline constexpr int PeriodSeconds = 1200;      // on the clock at the start of every period
inline constexpr int FlipSeconds = 20;          // one clock flip; a period is 60 of them
inline constexpr int LateClockSeconds = 80;     // at or below: LateClock is 1
inline constexpr int ShortOTEndSeconds = 900;   // a five-minute overtime ends at "15:00"

// Seconds as the clock shows them: minutes without leading zeros, a colon, two-digit
// seconds (1180 -> "19:40", 540 -> "9:00", 0 -> "0:00").
std::string ClockText(double seconds);

// The blank lines at the end of a card file's text, which are no cards: everything after
// the line break that ends the last line holding anything but blanks.
std::string_view WithoutTrailingBlankLines(std::string_view text);

class Deck {
public:
    // FACCards(n) is card n of the file, 1..DeckSize; entries no read filled are blank.
    const cards::Card& FACCards(int n) const { return cards_.at(n - 1); }
    // The complete records the last read stored, 0..DeckSize: the cards the deck deals.
    int16_t FACCount = 0;
    // DeckOrder(p), p = 1..FACCount: the shuffled places of the cards.
    int16_t DeckOrder(int p) const { return order_.at(p - 1); }
    // The position in DeckOrder of the card last dealt to the front.
    int16_t DeckPos = 0;
    // The card last copied into the read-out: after a read-out, the one whose back shows.
    int16_t CurrentCard = 0;

    // Reads the card file at path into the deck. The cards read before a fault stay; the
    // result is the fault, if any (a file that holds no card at all is one).
    std::optional<cards::CardFileFailure> ReadFACs(const std::string& path);
    // Puts the records of a read into the deck (what ReadFACs does after reading).
    std::optional<cards::CardFileFailure> store(const cards::CardFileRead& read);
    // Why the last read failed; nothing after a clean read.
    const std::optional<cards::CardFileFailure>& readFailure() const { return failure_; }

    bool empty() const { return FACCount < 1; }

    // A new order of the cards (each drawn as Int(Rnd * count) + 1 until one still free
    // comes up) and DeckPos 1. The read-out follows with pickFirstFAC.
    void Shuffle(rt::Random& random);
    // The read-out of a freshly shuffled deck: the card at DeckPos in front, the next one's
    // back; DeckPos ends on that next card.
    void pickFirstFAC();
    // The read-out of a deal: the card at DeckPos in front, the back of the card that was
    // in front before.
    void pickFAC();
    // The first step of a deal: DeckPos moves on; true when it passed the last card, so
    // that a new order has to start (Shuffle and pickFirstFAC) before pickFAC.
    bool advance();
    // A whole deal: advance, a new order when it passed the last card, pickFAC. Nothing
    // happens on an empty deck (false).
    bool deal(rt::Random& random);

    // The cards of the read-out, by their place in the file (0 before any read-out).
    int16_t frontCard() const { return front_; }
    int16_t backCard() const { return back_; }
    const cards::Card& front() const;
    const cards::Card& back() const;

private:
    void clampPos();

    std::array<cards::Card, DeckSize> cards_{};
    std::array<int16_t, DeckSize> order_{};
    int16_t front_ = 0, back_ = 0;
    std::optional<cards::CardFileFailure> failure_;
};
