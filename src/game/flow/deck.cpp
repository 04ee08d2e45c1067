#include "game/flow/deck.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/files/files.h"

namespace {

// The run time's number for reading past the end of a file.
constexpr int kInputPastEnd = 62;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string ClockText(double seconds) {
    const double minutes = std::floor(seconds / 60);
    const long rest = static_cast<long>(seconds - 60 * minutes);
    std::string s = std::to_string(static_cast<long>(minutes)) + ":";
    if (rest < 10) s += '0';
    return s + std::to_string(rest);
}

std::string_view WithoutTrailingBlankLines(std::string_view text) {
    size_t last = text.size();
    while (last > 0 && Blank(text[last - 1])) --last;
    if (last == 0) return text.substr(0, 0);
    // Blanks on the last line that holds anything belong to its last item; the line break
    // that ends it is kept, as a file ends normally.
    size_t end = last;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) return text;
    end += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    return text.substr(0, end);
}

std::optional<cards::CardFileFailure> Deck::ReadFACs(const std::string& path) {
    const std::string file = files::Resolve(path);
    std::ifstream in(file, std::ios::binary);
    if (!files::FileExists(file) || !in) return store(cards::ReadCardFile(path));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return store(cards::ReadCardFile(path));
    const std::string text = bytes.str();
    return store(cards::ParseCardFile(WithoutTrailingBlankLines(text)));
}

std::optional<cards::CardFileFailure> Deck::store(const cards::CardFileRead& read) {
    // A read overwrites the cards it completed; an incomplete record is not dealt.
    for (int i = 0; i < read.count; ++i) cards_[i] = read.cards[i];
    FACCount = static_cast<int16_t>(read.count);
    failure_ = read.failure;
    if (!failure_ && read.count == 0)
        failure_ = cards::CardFileFailure{cards::CardFileFault::EndsInCard, kInputPastEnd,
                                          "The card file holds no cards.", 1};
    return failure_;
}

void Deck::Shuffle(rt::Random& random) {
    const int n = FACCount;
    std::array<bool, DeckSize + 1> taken{};
    for (int p = 1; p <= n; ++p) {
        int v;
        do v = random.draw(n); while (v < 1 || v > n || taken[v]);
        order_[p - 1] = static_cast<int16_t>(v);
        taken[v] = true;
    }
    DeckPos = 1;
}

void Deck::clampPos() {
    if (DeckPos < 1 || DeckPos > FACCount) DeckPos = 1;
}

void Deck::pickFirstFAC() {
    if (empty()) return;
    clampPos();
    CurrentCard = front_ = order_[DeckPos - 1];
    ++DeckPos;
    clampPos();
    CurrentCard = back_ = order_[DeckPos - 1];
}

void Deck::pickFAC() {
    if (empty()) return;
    // The back shown is the card that was in front, found by its place in the file, so a
    // card file whose numbers differ from their places still shows the right back.
    const int16_t before = front_;
    clampPos();
    CurrentCard = front_ = order_[DeckPos - 1];
    CurrentCard = back_ = before;
}

bool Deck::advance() {
    ++DeckPos;
    return DeckPos > FACCount;
}

bool Deck::deal(rt::Random& random) {
    if (empty()) return false;
    if (advance()) {
        Shuffle(random);
        pickFirstFAC();
    }
    pickFAC();
    return true;
}

const cards::Card& Deck::front() const {
    static const cards::Card blank;
    return front_ >= 1 ? cards_[front_ - 1] : blank;
}

const cards::Card& Deck::back() const {
    static const cards::Card blank;
    return back_ >= 1 ? cards_[back_ - 1] : blank;
}
