#pragma once
// The card file "FAC_Data.txt": 200 records, each a card number and the card's 20 texts.
//
// The file is a plain run of items: an item ends at a comma or a line break (CR LF, LF or
// CR), blanks before it are skipped, and an item in double quotes is taken without them and
// may hold commas and line breaks. A record is simply the next 21 items, so line breaks
// carry no meaning of their own. The reading is the deck window's: it stops at the first
// fault and keeps what it read before, and a file that ends cleanly after fewer than 200
// records is no fault (the rest of the deck stays blank cards).
//
// Pure: no window, no message; the deck window shows the failure to the user.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cards {

inline constexpr int kDeckSize = 200;
inline constexpr int kTextsPerCard = 20;

// One card: its number, then its texts in file order. The front of a card is PassTo1,
// Action, Strategy1, Shots1, Rebound1, LoosePuck, Penalty and PassTo3; the rest is its back.
struct Card {
    int16_t Num = 0;
    std::string PassTo1, Action, PassTo2, Strategy1, DumpIns, Strategy2, Shots1, Shots2,
        Rebound1, Rebound2, Faceoff, LoosePuck, Assists, Penalty, Minor, Major, Break, SO,
        BreakDef, PassTo3;
};

// The texts of a card by their place in the record: 1 is PassTo1 .. 20 is PassTo3.
std::string& CardText(Card& card, int item);
const std::string& CardText(const Card& card, int item);
// The field names in file order ("PassTo1" .. "PassTo3"), for messages and tests.
const std::array<std::string_view, kTextsPerCard>& CardTextNames();

enum class CardFileFault {
    CannotOpen,      // the file is missing
    CannotRead,      // the file is there but cannot be read (no permission, a folder)
    Encoding,        // a text encoding the reader does not take (UTF-16)
    TooManyCards,    // something follows record 200, even an empty line
    EndsInCard,      // the file ends in the middle of a record
    UnclosedQuote,   // a quoted item has no closing quote
    BadNumber,       // a card number that is not a whole number of 16 bits
};

struct CardFileFailure {
    CardFileFault fault;
    int number;               // the run time's error number shown in the message
    std::string description;  // one sentence for the user
    int card;                 // the record being read when it failed (1..201; 0 for CannotOpen)
};

struct CardFileRead {
    std::array<Card, kDeckSize> cards{};  // cards[i] holds record i + 1
    int count = 0;                        // complete records read (0..200)
    std::optional<CardFileFailure> failure;
};

// Reads the card file's bytes. Texts are taken from the Windows code page into UTF-8; a
// file that begins with the UTF-8 byte-order mark is read as UTF-8, the mark skipped. A
// record that fails keeps the items read before the fault; records after it stay blank.
CardFileRead ParseCardFile(std::string_view bytes);

// Reads the file at `path` (a bare name is looked for in the current folder).
CardFileRead ReadCardFile(const std::string& path);

}  // namespace cards
