#include "services/word_wrap.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "platform/runtime/basic.h"
#include "platform/ui/app.h"
#include "platform/ui/control.h"
#include "platform/ui/printer.h"

namespace {

// The tab stops count from the default left margin, whatever MarginLeft says.
constexpr double kTabOrigin = 720;

bool isBlankOrControl(unsigned char c) { return c <= 32; }

// Length in bytes of the UTF-8 character starting at s[i].
size_t charLength(const std::string& s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::string ShortDateToday() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::ostringstream out;
    try {
        out.imbue(std::locale(""));
    } catch (const std::exception&) {
        // An unknown locale in the environment: the classic form.
    }
    out << std::put_time(&tm, "%x");
    return out.str();
}

CWordWrap::CWordWrap(ui::App& app) : app_(app) {}

void CWordWrap::PrintPageFrame(bool newPage) {
    ui::Printer& p = app_.printer();
    if (newPage) p.NewPage();
    p.CurrentY = (MarginTop - p.TextHeight(HeaderText)) / 2;
    p.CurrentX = (p.ScaleWidth() - p.TextWidth(HeaderText)) / 2;
    p.Print(HeaderText, false);

    p.CurrentX = MarginLeft;
    p.CurrentY = p.ScaleHeight() - MarginBottom / 2;
    p.Print(ShortDateToday(), false);

    std::string page = "Page " + std::to_string(p.Page());
    p.CurrentX = p.ScaleWidth() - (p.TextWidth(page) + MarginRight);
    p.CurrentY = p.ScaleHeight() - MarginBottom / 2;
    p.Print(page, false);

    p.CurrentX = MarginLeft;
    p.CurrentY = MarginTop;
}

void CWordWrap::LineBreak() {
    ui::Printer& p = app_.printer();
    p.CurrentX = 0;
    p.CurrentY += p.TextHeight();
    // A line whose top lies exactly on the bottom margin still goes on this page.
    if (p.CurrentY > p.ScaleHeight() - MarginBottom) PrintPageFrame(true);
    else p.CurrentX = MarginLeft;
}

void CWordWrap::PrintText(const std::string& text) {
    ui::Printer& p = app_.printer();
    app_.SetMousePointer(ui::vbHourglass);
    // The first page is the one the caller has started.
    PrintPageFrame(false);

    const size_t len = text.size();
    size_t pos = 0;
    while (pos < len) {
        size_t start = pos;
        while (pos < len && !isBlankOrControl(static_cast<unsigned char>(text[pos]))) ++pos;
        std::string word = text.substr(start, pos - start);

        // The blanks before the word are already printed; the test is the word's alone.
        const double limit = p.ScaleWidth() - MarginRight;
        if (p.CurrentX + p.TextWidth(word) > limit) LineBreak();
        // A word longer than a whole line is cut where the margin comes, at least one
        // character to a line, and carried on below.
        while (p.CurrentX + p.TextWidth(word) > limit && charLength(word, 0) < word.size()) {
            size_t cut = charLength(word, 0);
            while (cut < word.size()) {
                size_t next = cut + charLength(word, cut);
                if (p.CurrentX + p.TextWidth(word.substr(0, next)) > limit) break;
                cut = next;
            }
            p.Print(word.substr(0, cut), false);
            word.erase(0, cut);
            LineBreak();
        }
        if (!word.empty()) p.Print(word, false);

        while (pos < len && isBlankOrControl(static_cast<unsigned char>(text[pos]))) {
            char c = text[pos++];
            if (c == ' ') {
                p.Print(" ", false);
            } else if (c == '\n') {
                LineBreak();
            } else if (c == '\t') {
                double w = p.TextWidth("0");
                if (w <= 0) continue;
                long col = static_cast<long>(rt::RoundHalfEven((p.CurrentX - kTabOrigin) / w));
                long next = col - (col % 10) + 10;
                p.CurrentX = w * static_cast<double>(next) + kTabOrigin;
            }
            // Every other control character (the carriage return among them) is dropped.
        }
    }

    p.EndDoc();
    app_.SetMousePointer(ui::vbDefault);
}
