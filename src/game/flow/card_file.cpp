/*
 * Reads a card file into a deck of cards and reports the first fault it meets. ReadCardFile opens
 * the file and reads all its bytes, and ParseCardFile decodes them. The text is split by Items
 * into items separated by commas or line breaks. Each record takes one item as the card number,
 * read by CardNumber, then kTextsPerCard texts stored through CardText. Reading stops at the first
 * fault. The result then holds the complete cards counted so far and the number of the card that
 * failed.
 */
#include "game/flow/card_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"

namespace cards {
namespace {

// Names of the card texts in CardText's order: index 0 names item 1.
constexpr std::array<std::string_view, kTextsPerCard> kNames = {
    "PassTo1", "Action", "PassTo2", "Strategy1", "DumpIns", "Strategy2", "Shots1",
    "Shots2", "Rebound1", "Rebound2", "Faceoff", "LoosePuck", "Assists", "Penalty",
    "Minor", "Major", "Break", "SO", "BreakDef", "PassTo3"};

// The error numbers are the run time's own for the same faults, so the message reads as
// the program's other read failures do.
constexpr int kFileNotFound = 53;
constexpr int kPathFileAccess = 75;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kInputPastEnd = 62;
constexpr int kTypeMismatch = 13;

// Walks the items of the file one at a time.
class Items {
public:
    // Holds only a view, so the text must outlive the Items; ParseCardFile keeps it in a local
    // string.
    explicit Items(std::string_view text) : s_(text) {}

    // Spaces still left at the end count as unread: a file ending in blanks after its last record
    // starts another record, and that record fails as EndsInCard.
    bool atEnd() const { return pos_ >= s_.size(); }

    enum class Got { Item, End, Unclosed };

    // The next item, its separator consumed. End: nothing left to read.
    Got next(std::string& item) {
        // Cleared first, so an End or Unclosed result leaves the item empty.
        item.clear();
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        if (pos_ >= s_.size()) return Got::End;
        // A quoted item runs to the next quote, so a quote cannot stand inside a quoted text.
        if (s_[pos_] == '"') {
            const size_t close = s_.find('"', pos_ + 1);
            if (close == std::string_view::npos) return Got::Unclosed;
            item.assign(s_.substr(pos_ + 1, close - pos_ - 1));
            // For example, "ab"x, yields ab; the x is dropped.
            pos_ = close + 1;
            // Whatever stands between the closing quote and the separator is not part of
            // the item.
            while (pos_ < s_.size() && !separator(s_[pos_])) ++pos_;
        } else {
            const size_t start = pos_;
            while (pos_ < s_.size() && !separator(s_[pos_])) ++pos_;
            item.assign(s_.substr(start, pos_ - start));
        }
        // Exactly one separator is consumed: "a,,b" yields a, an empty item, then b, and a blank
        // line yields one empty item.
        skipSeparator();
        return Got::Item;
    }

private:
    // A line break ends an item just as a comma does, so records need not match lines.
    static bool separator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void skipSeparator() {
        if (pos_ >= s_.size()) return;
        // CR LF counts as one separator; a lone CR or LF also counts as one.
        if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') pos_ += 2;
        else ++pos_;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

// A card number: a whole number of 16 bits, blanks around it allowed.
std::optional<int16_t> CardNumber(const std::string& item) {
    size_t i = 0, end = item.size();
    while (i < end && item[i] == ' ') ++i;
    while (end > i && item[end - 1] == ' ') --end;
    bool negative = false;
    if (i < end && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
    // An empty item or a bare sign is not a number.
    if (i == end) return std::nullopt;
    long value = 0;
    for (; i < end; ++i) {
        if (item[i] < '0' || item[i] > '9') return std::nullopt;
        value = value * 10 + (item[i] - '0');
        // Stops before long digit strings overflow. 32768 is let through so that "-32768" can
        // pass; "32768" alone then fails the range check below.
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

CardFileFailure Failure(CardFileFault fault, int number, std::string description, int card) {
    return CardFileFailure{fault, number, std::move(description), card};
}

}  // namespace

// Item 0 is the card number (Num), not a text, so it throws here like any number outside 1 to 20.
std::string& CardText(Card& card, int item) {
    switch (item) {
        case 1: return card.PassTo1;
        case 2: return card.Action;
        case 3: return card.PassTo2;
        case 4: return card.Strategy1;
        case 5: return card.DumpIns;
        case 6: return card.Strategy2;
        case 7: return card.Shots1;
        case 8: return card.Shots2;
        case 9: return card.Rebound1;
        case 10: return card.Rebound2;
        case 11: return card.Faceoff;
        case 12: return card.LoosePuck;
        case 13: return card.Assists;
        case 14: return card.Penalty;
        case 15: return card.Minor;
        case 16: return card.Major;
        case 17: return card.Break;
        case 18: return card.SO;
        case 19: return card.BreakDef;
        case 20: return card.PassTo3;
    }
    throw std::out_of_range("card text " + std::to_string(item));
}

const std::string& CardText(const Card& card, int item) {
    // The cast only reuses the mapping; nothing is written through it.
    return CardText(const_cast<Card&>(card), item);
}

const std::array<std::string_view, kTextsPerCard>& CardTextNames() { return kNames; }

CardFileRead ParseCardFile(std::string_view bytes) {
    CardFileRead read;
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    // Either UTF-16 byte order mark fails at once, with card 1 and no cards read.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        read.failure = Failure(CardFileFault::Encoding, kTypeMismatch,
                               "The card file is saved as UTF-16 (Unicode) text, which cannot be read; save "
                               "it as plain text (ANSI or UTF-8).",
                               1);
        return read;
    }
    // A UTF-8 mark is stripped before decoding; without it the bytes are taken as Windows-1252.
    const std::string text = bytes.starts_with(kUtf8Mark) ? files::FromUtf8(bytes.substr(kUtf8Mark.size()))
                                                          : files::FromWindows1252(bytes);
    Items items(text);
    std::string item;
    // The end of the file is looked for only between records: the line break after the
    // last item ends that item, and anything after record 200 starts a record 201.
    while (!items.atEnd()) {
        const int n = read.count + 1;
        // Raised only when more text follows kDeckSize complete records.
        if (n > kDeckSize) {
            read.failure = Failure(CardFileFault::TooManyCards, kSubscriptOutOfRange,
                                   "The card file holds more than " + std::to_string(kDeckSize) +
                                       " cards.",
                                   n);
            return read;
        }
        // Filled in place: after a failure the partial card stays in cards, but count leaves it
        // out.
        Card& card = read.cards[n - 1];
        // Each record has kTextsPerCard + 1 items: the number at k = 0, then the texts.
        for (int k = 0; k <= kTextsPerCard; ++k) {
            const auto got = items.next(item);
            if (got == Items::Got::End) {
                read.failure = Failure(CardFileFault::EndsInCard, kInputPastEnd,
                                       "The card file ends in the middle of card " +
                                           std::to_string(n) + ".",
                                       n);
                return read;
            }
            if (got == Items::Got::Unclosed) {
                read.failure = Failure(CardFileFault::UnclosedQuote, kInputPastEnd,
                                       "A quoted text of card " + std::to_string(n) +
                                           " has no closing quote.",
                                       n);
                return read;
            }
            if (k == 0) {
                const auto num = CardNumber(item);
                if (!num) {
                    // Quoted short: a file that is no card file can hold an "item" of
                    // any length.
                    read.failure = Failure(CardFileFault::BadNumber, kTypeMismatch,
                                           "Card " + std::to_string(n) + " has \"" + rt::Excerpt(item) +
                                               "\" where its number should be.",
                                           n);
                    return read;
                }
                card.Num = *num;
            } else {
                CardText(card, k) = item;
            }
        }
        // Counted only once the whole record has been read; an empty file gives zero cards and no
        // failure.
        read.count = n;
    }
    return read;
}

CardFileRead ReadCardFile(const std::string& path) {
    // The resolved path is opened, but messages quote the path as given.
    const std::string file = files::Resolve(path);
    CardFileRead read;
    // A file that is there but cannot be read says why, rather than that it is missing.
    auto unreadable = [&](const std::string& why) {
        read.failure = Failure(CardFileFault::CannotRead, kPathFileAccess,
                               "The card file " + path + " cannot be read: " + why + ".", 0);
        return read;
    };
    // A folder is reported as unreadable before any open is tried.
    if (files::FolderExists(file)) return unreadable("it is a folder");
    // Cleared so a value left by earlier calls is not taken as the open's reason.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Card 0 in a failure means no card was reached.
        if (errno == ENOENT || errno == ENOTDIR || !files::PathExists(file)) {
            read.failure = Failure(CardFileFault::CannotOpen, kFileNotFound, "File not found: " + path, 0);
            return read;
        }
        return unreadable(errno ? std::strerror(errno) : "it cannot be opened");
    }
    std::ostringstream ss;
    // The whole file is read into memory, then parsed in one pass.
    ss << in.rdbuf();
    if (in.bad()) return unreadable("a disk error occurred");
    return ParseCardFile(ss.str());
}

}  // namespace cards
