// The card file reader: how items, quotes and line breaks make records, and how a faulty
// file stops the reading while keeping what was read before.
#include <gtest/gtest.h>

#include <optional>

#include "game/flow/card_file.h"
#include "support/temp_folder.h"

namespace {

using cards::CardFileFault;
using cards::CardText;

// A record whose every text names its card and field ("c7.Shots1"), so a text landing in
// the wrong place shows.
std::string Record(int n, const std::string& num = "") {
    std::string r = num.empty() ? std::to_string(n) : num;
    for (auto name : cards::CardTextNames()) r += ",\"c" + std::to_string(n) + "." + std::string(name) + "\"";
    return r;
}

std::string Records(int from, int to) {
    std::string s;
    for (int n = from; n <= to; ++n) s += Record(n) + "\r\n";
    return s;
}

void ExpectCard(const cards::Card& c, int n) {
    EXPECT_EQ(c.Num, n);
    for (int k = 1; k <= cards::kTextsPerCard; ++k)
        EXPECT_EQ(CardText(c, k), "c" + std::to_string(n) + "." + std::string(cards::CardTextNames()[k - 1]));
}

bool Blank(const cards::Card& c) {
    if (c.Num != 0) return false;
    for (int k = 1; k <= cards::kTextsPerCard; ++k)
        if (!CardText(c, k).empty()) return false;
    return true;
}

TEST(CardFile, ReadsTwoHundredRecordsIntoTheirPlaces) {
    const auto read = cards::ParseCardFile(Records(1, 200));
    EXPECT_FALSE(read.failure.has_value());
    ASSERT_EQ(read.count, 200);
    for (int n = 1; n <= 200; ++n) ExpectCard(read.cards[n - 1], n);
    EXPECT_EQ(read.cards[0].PassTo1, "c1.PassTo1");
    EXPECT_EQ(read.cards[199].PassTo3, "c200.PassTo3");
    EXPECT_EQ(read.cards[41].Rebound2, "c42.Rebound2");
}

TEST(CardFile, ItemsEndAtCommasOrLineBreaksAndQuotesKeepWhatTheyHold) {
    // One record over several lines, with LF, CR and CR LF breaks, unquoted items, blanks
    // before items, quoted commas and line breaks, doubled blanks inside quotes, empty items,
    // and text after a closing quote, which is not part of the item.
    const std::string file =
        "  7 ,LW,  Clean pass \r\n"
        "\"47\",\"DEF FC=0 or 1, red\"\n"
        "\"Goalie recovers leaves for LD\"\r"
        ",\"12\",\"Blocked if LD\"  ,\"Off C\"x,\"#3\"\r\n"
        "\"Winner to C\",\"Home C\",\"LW (7)\",\"12 Possible DOUBLE  MINOR\",\"Hooking\","
        "\"Fighting (1)\",\"No Break for C\",\"#5\",\"line one\r\nline two\",\"C\"\r\n";
    const auto read = cards::ParseCardFile(file);
    EXPECT_FALSE(read.failure.has_value()) << read.failure->description;
    ASSERT_EQ(read.count, 1);
    const cards::Card& c = read.cards[0];
    EXPECT_EQ(c.Num, 7);
    EXPECT_EQ(c.PassTo1, "LW");
    EXPECT_EQ(c.Action, "Clean pass ");  // only leading blanks are skipped
    EXPECT_EQ(c.PassTo2, "47");
    EXPECT_EQ(c.Strategy1, "DEF FC=0 or 1, red");
    EXPECT_EQ(c.DumpIns, "Goalie recovers leaves for LD");
    EXPECT_EQ(c.Strategy2, "");
    EXPECT_EQ(c.Shots1, "12");
    EXPECT_EQ(c.Shots2, "Blocked if LD");
    EXPECT_EQ(c.Rebound1, "Off C");
    EXPECT_EQ(c.Rebound2, "#3");
    EXPECT_EQ(c.Penalty, "12 Possible DOUBLE  MINOR");
    EXPECT_EQ(c.BreakDef, "line one\r\nline two");
    EXPECT_EQ(c.PassTo3, "C");
    EXPECT_TRUE(Blank(read.cards[1]));
}

TEST(CardFile, TextsAreReadFromTheWindowsCodePage) {
    std::string file = Record(1);
    file.replace(file.find("c1.Minor"), 8, "Cr\xE9neau \x96 INJ?");
    const auto read = cards::ParseCardFile(file);
    ASSERT_EQ(read.count, 1);
    EXPECT_EQ(read.cards[0].Minor, "Cr\xC3\xA9neau \xE2\x80\x93 INJ?");
}

// A file that begins with the UTF-8 byte-order mark is UTF-8: the mark is no part of card
// 1's number, and its texts stay as they are. UTF-16 is refused with a word on the encoding.
TEST(CardFile, AByteOrderMarkSaysHowTheFileIsEncoded) {
    std::string file = Records(1, 3);
    file.replace(file.find("c2.Minor"), 8, "Cr\xC3\xA9neau");
    const auto utf8 = cards::ParseCardFile("\xEF\xBB\xBF" + file);
    EXPECT_FALSE(utf8.failure.has_value()) << utf8.failure->description;
    EXPECT_EQ(utf8.count, 3);
    EXPECT_EQ(utf8.cards[0].Num, 1);
    EXPECT_EQ(utf8.cards[1].Minor, "Cr\xC3\xA9neau");

    for (const std::string mark : {"\xFF\xFE", "\xFE\xFF"}) {
        const auto utf16 = cards::ParseCardFile(mark + "1\0,\0");
        ASSERT_TRUE(utf16.failure.has_value());
        EXPECT_EQ(utf16.failure->fault, CardFileFault::Encoding);
        EXPECT_NE(utf16.failure->description.find("UTF-16"), std::string::npos);
        EXPECT_EQ(utf16.count, 0);
    }
}

// Whatever stands where a card number should be is quoted short.
TEST(CardFile, AMessageQuotesTheOffendingItemShort) {
    std::string noise;
    for (int k = 0; k < 300; ++k) noise += static_cast<char>((k * 37 + 11) % 256 == ',' ? 'x' : (k * 37 + 11) % 256);
    const std::string inputs[] = {std::string(1 << 20, 'A'), noise, "\"" + std::string(5000, 'q') + "\",x"};
    for (const std::string& bytes : inputs) {
        const auto read = cards::ParseCardFile(bytes);
        ASSERT_TRUE(read.failure.has_value());
        EXPECT_LT(read.failure->description.size(), 120u) << read.failure->description;
    }
    const auto read = cards::ParseCardFile(std::string(1 << 20, 'A'));
    EXPECT_EQ(read.failure->description, "Card 1 has \"" + std::string(40, 'A') + "...\" where its number should be.");
}

struct FaultCase {
    const char* what;
    std::string bytes;
    int count;                            // complete records kept
    std::optional<CardFileFault> fault;   // none: a clean read
    int card;                             // the record that failed
};

TEST(CardFile, FaultsStopTheReadingAndKeepWhatWasRead) {
    const std::string full = Records(1, 200);
    std::string lastNoBreak = full.substr(0, full.size() - 2);
    std::string halfCard4 = Records(1, 3) + Record(4).substr(0, Record(4).find(",\"c4.Shots1\""));
    const FaultCase cases[] = {
        {"the line break after card 200 ends its last item", full, 200, std::nullopt, 0},
        {"card 200 without a final line break", lastNoBreak, 200, std::nullopt, 0},
        {"an empty file is no fault", "", 0, std::nullopt, 0},
        {"a file that ends cleanly after card 3", Records(1, 3), 3, std::nullopt, 0},
        {"an empty line after card 200", full + "\r\n", 200, CardFileFault::TooManyCards, 201},
        {"blanks after card 200", full + "  ", 200, CardFileFault::TooManyCards, 201},
        {"a card 201", full + Record(201) + "\r\n", 200, CardFileFault::TooManyCards, 201},
        {"the file ends in card 4", halfCard4, 3, CardFileFault::EndsInCard, 4},
        {"a comma after the last item ends it like a line break", Records(1, 2) + Record(3) + ",", 3, std::nullopt, 0},
        {"a comma and a line break after the last item: an empty card number", Records(1, 2) + Record(3) + ",\r\n",
         3, CardFileFault::BadNumber, 4},
        {"a quote left open", Records(1, 2) + "3,\"LW,\"x\"", 2, CardFileFault::EndsInCard, 3},
        {"a quote open to the end", Records(1, 2) + "3,\"LW\",\"no end\r\n", 2, CardFileFault::UnclosedQuote, 3},
        {"a card number that is a word", Records(1, 4) + Record(5, "five"), 4, CardFileFault::BadNumber, 5},
        {"a card number that is empty", Records(1, 1) + Record(2, "\"\""), 1, CardFileFault::BadNumber, 2},
        {"a card number with a fraction", Record(1, "1.5"), 0, CardFileFault::BadNumber, 1},
        {"a card number beyond 16 bits", Record(1, "40000"), 0, CardFileFault::BadNumber, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = cards::ParseCardFile(c.bytes);
        EXPECT_EQ(read.count, c.count);
        for (int n = 1; n <= read.count; ++n) EXPECT_EQ(read.cards[n - 1].Num, n);
        if (!c.fault) {
            EXPECT_FALSE(read.failure.has_value()) << read.failure->description;
            continue;
        }
        ASSERT_TRUE(read.failure.has_value());
        EXPECT_EQ(read.failure->fault, *c.fault);
        EXPECT_EQ(read.failure->card, c.card);
        EXPECT_NE(read.failure->number, 0);
        EXPECT_FALSE(read.failure->description.empty());
        for (int n = c.card + 1; n <= cards::kDeckSize; ++n) EXPECT_TRUE(Blank(read.cards[n - 1])) << n;
    }
}

TEST(CardFile, ARecordThatFailsKeepsTheItemsReadBeforeTheFault) {
    std::string file = Records(1, 3);
    const std::string r4 = Record(4);
    file += r4.substr(0, r4.find(",\"c4.Shots1\""));  // number and five texts
    const auto read = cards::ParseCardFile(file);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->fault, CardFileFault::EndsInCard);
    EXPECT_EQ(read.count, 3);
    const cards::Card& c4 = read.cards[3];
    EXPECT_EQ(c4.Num, 4);
    EXPECT_EQ(c4.Strategy2, "c4.Strategy2");
    EXPECT_EQ(c4.Shots1, "");
    EXPECT_EQ(c4.PassTo3, "");

    // A card number that is not a number stores nothing of its record.
    const auto bad = cards::ParseCardFile(Records(1, 1) + Record(2, "x"));
    EXPECT_TRUE(Blank(bad.cards[1]));
    ExpectCard(bad.cards[0], 1);
}

TEST(CardFile, AMissingFileOrOneThatCannotBeReadIsAFailureWithNoCards) {
    testing_support::TempFolder dir;
    const auto missing = cards::ReadCardFile(dir.file("FAC_Data.txt"));
    ASSERT_TRUE(missing.failure.has_value());
    EXPECT_EQ(missing.failure->fault, CardFileFault::CannotOpen);
    EXPECT_EQ(missing.failure->description, "File not found: " + dir.file("FAC_Data.txt"));
    EXPECT_EQ(missing.count, 0);
    EXPECT_TRUE(Blank(missing.cards[0]));

    // Something there that cannot be read is not reported as missing.
    const auto folder = cards::ReadCardFile(dir.path());
    ASSERT_TRUE(folder.failure.has_value());
    EXPECT_EQ(folder.failure->fault, CardFileFault::CannotRead);
    EXPECT_EQ(folder.failure->number, 75);
    EXPECT_EQ(folder.failure->description, "The card file " + dir.path() + " cannot be read: it is a folder.");

    const auto read = cards::ReadCardFile(dir.write("FAC_Data.txt", Records(1, 200)));
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.count, 200);
}

}  // namespace
