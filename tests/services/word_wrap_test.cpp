#include <gtest/gtest.h>

#include "../shell/shell_fixture.h"
#include "services/word_wrap.h"

namespace {

// The headless printer: portrait 11520 x 15120 twips; its 10-point font is 100 twips a
// character and 240 a line. From the left margin (720) to the right limit (10800) a line
// holds 100 characters; lines start at 1440 and the last on a page starts at 13680.
class WordWrap : public ShellTest {
protected:
    // The frame shows the day's date, kept in `today`; a print that midnight overtook is made
    // again, so the date the checks compare with is the one the page shows.
    const ui::PrintJob& print(const std::string& text, const std::string& header = "Rinkora-Scoring Summary") {
        for (;;) {
            today = ShortDateToday();
            CWordWrap w(app());
            w.HeaderText = header;
            w.PrintText(text);
            if (ShortDateToday() == today) break;
            host.clearRecords();
        }
        EXPECT_EQ(host.jobs().size(), 1u);
        return host.jobs().back();
    }
    // The page's items after its frame (header, date, page number).
    static std::vector<ui::PrintItem> body(const ui::PrintPage& page) {
        return std::vector<ui::PrintItem>(page.items.begin() + 3, page.items.end());
    }
    static std::string at(const ui::PrintItem& i) {
        return "'" + i.text + "' " + std::to_string(static_cast<int>(i.x)) + "," + std::to_string(static_cast<int>(i.y));
    }
    static std::vector<std::string> transcript(const std::vector<ui::PrintItem>& items) {
        std::vector<std::string> v;
        for (const auto& i : items) v.push_back(at(i));
        return v;
    }

    std::string today;
};

TEST_F(WordWrap, EmptyTextPrintsOnePageWithItsFrame) {
    const auto& job = print("");
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(transcript(job.pages[0].items),
              (std::vector<std::string>{"'Rinkora-Scoring Summary' 4610,600", "'" + today + "' 720,14400",
                                        "'Page 1' 10200,14400"}));
    EXPECT_EQ(host.mousePointer(), ui::vbDefault);
}

TEST_F(WordWrap, DefaultsAreThoseOfANewObject) {
    CWordWrap w(app());
    EXPECT_EQ(w.HeaderText, "CWordWrap Class");
    EXPECT_EQ(w.MarginLeft, 720);
    EXPECT_EQ(w.MarginTop, 1440);
    EXPECT_EQ(w.MarginRight, 720);
    EXPECT_EQ(w.MarginBottom, 1440);
}

TEST_F(WordWrap, WordsBlanksLineFeedsAndDroppedControls) {
    const auto& job = print("Goal  by\r\nSmith\n\nend\x01!");
    EXPECT_EQ(transcript(body(job.pages[0])),
              (std::vector<std::string>{"'Goal' 720,1440", "' ' 1120,1440", "' ' 1220,1440", "'by' 1320,1440",
                                        "'Smith' 720,1680", "'end' 720,2160", "'!' 1020,2160"}));
}

TEST_F(WordWrap, AWordThatWouldPassTheMarginStartsANewLine) {
    std::string fill(98, 'a');  // 720 + 9800 = 10520; " bb" would end at 10820
    const auto& job = print(fill + " bb " + "c");
    EXPECT_EQ(transcript(body(job.pages[0])),
              (std::vector<std::string>{"'" + fill + "' 720,1440", "' ' 10520,1440", "'bb' 720,1680", "' ' 920,1680",
                                        "'c' 1020,1680"}));
    // A word ending exactly at the limit still fits.
    host.clearRecords();
    CWordWrap w(app());
    w.MarginRight = 700;
    w.PrintText(std::string(99, 'a') + " b");
    EXPECT_EQ(at(body(host.jobs().at(0).pages[0]).back()), "'b' 10720,1440");
}

TEST_F(WordWrap, ARunOfBlanksMayPassTheMarginAndTheNextWordGoesDown) {
    const auto& job = print("a" + std::string(120, ' ') + "b");
    auto items = body(job.pages[0]);
    ASSERT_EQ(items.size(), 122u);
    EXPECT_EQ(at(items[120]), "' ' 12720,1440");
    EXPECT_EQ(at(items[121]), "'b' 720,1680");
}

TEST_F(WordWrap, TabsJumpToStopsEveryTenZerosFromSevenTwentyTwips) {
    struct Case {
        std::string text;
        float marginLeft;
        std::string last;
    } cases[] = {
        {"\tx", 720, "'x' 1720,1440"},             // at the margin: ten columns on
        {"ab\tx", 720, "'x' 1720,1440"},
        {std::string(10, 'a') + "\tx", 720, "'x' 2720,1440"},  // on a stop: a full stop on
        {std::string(8, 'a') + "\tx", 770, "'x' 1720,1440"},   // column 8.5 rounds to 8
        {std::string(9, 'a') + "\tx", 770, "'x' 2720,1440"},   // 9.5 rounds to 10: the next stop
        {"a\t\tx", 720, "'x' 2720,1440"},
    };
    for (const Case& c : cases) {
        host.clearRecords();
        CWordWrap w(app());
        w.MarginLeft = c.marginLeft;
        w.PrintText(c.text);
        auto items = body(host.jobs().at(0).pages[0]);
        EXPECT_EQ(at(items.back()), c.last) << c.text;
    }
}

TEST_F(WordWrap, PageBreaksAfterTheLastLineThatFitsAndEveryPageHasItsFrame) {
    std::string text;
    for (int i = 1; i <= 53; ++i) text += "L" + std::to_string(i) + "\n";
    const auto& job = print(text);
    ASSERT_EQ(job.pages.size(), 2u);
    auto first = body(job.pages[0]);
    ASSERT_EQ(first.size(), 52u);
    EXPECT_EQ(at(first.back()), "'L52' 720,13680");  // its top exactly on the bottom margin
    EXPECT_EQ(transcript(job.pages[1].items),
              (std::vector<std::string>{"'Rinkora-Scoring Summary' 4610,600", "'" + today + "' 720,14400",
                                        "'Page 2' 10200,14400", "'L53' 720,1440"}));
}

TEST_F(WordWrap, SecondOfTwoLineFeedsAtThePageEndLeavesTheNewPagesFirstLineEmpty) {
    std::string text;
    for (int i = 1; i <= 52; ++i) text += "L" + std::to_string(i) + (i < 52 ? "\n" : "");
    const auto& job = print(text + "\n\nX");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(at(job.pages[1].items.back()), "'X' 720,1680");
}

TEST_F(WordWrap, LandscapePagesUseTheirOwnWidthAndHeight) {
    app().printer().Orientation = ui::vbPRORLandscape;
    const auto& job = print("x", "H");
    EXPECT_EQ(job.orientation, ui::vbPRORLandscape);
    EXPECT_EQ(transcript(job.pages[0].items),
              (std::vector<std::string>{"'H' 7510,600", "'" + today + "' 720,10800", "'Page 1' 13800,10800",
                                        "'x' 720,1440"}));
}

// On any printer's page the frame stays inside the printable area: the footer is half a
// bottom margin above its lower edge, the page number ends a right margin from its right.
TEST_F(WordWrap, TheFrameFollowsThePrintersOwnPage) {
    struct Case {
        const char* paper;
        ui::PrinterPage page;
        int orientation;
        const char* header;
        const char* footerY;
        const char* pageX;
    } cases[] = {
        {"A4", {11185, 16118}, ui::vbPRORPortrait, "4442", "15398", "9865"},
        {"A4 across", {11185, 16118}, ui::vbPRORLandscape, "6909", "10465", "14798"},
        {"Letter less an inch", {9360, 12960}, ui::vbPRORPortrait, "3530", "12240", "8040"},
    };
    for (const auto& c : cases) {
        host.clearRecords();
        host.pageArea = c.page;
        app().printer().Orientation = c.orientation;
        const auto& job = print(std::string(300, 'x'));
        const auto& items = job.pages[0].items;
        ASSERT_GE(items.size(), 3u) << c.paper;
        EXPECT_EQ(at(items[0]), std::string("'Rinkora-Scoring Summary' ") + c.header + ",600") << c.paper;
        EXPECT_EQ(at(items[1]), "'" + today + "' 720," + c.footerY) << c.paper;
        EXPECT_EQ(at(items[2]), std::string("'Page 1' ") + c.pageX + "," + c.footerY) << c.paper;
        for (const auto& i : items) {
            EXPECT_LE(i.x + app().printer().TextWidth(i.text), job.width) << c.paper << ": " << at(i);
            EXPECT_LE(i.y + app().printer().TextHeight(i.text), job.height) << c.paper << ": " << at(i);
        }
    }
}

TEST_F(WordWrap, AnOverlongWordIsCutAtTheMarginInsteadOfRunningPast) {
    const auto& job = print(std::string(150, 'x') + " y");
    auto items = body(job.pages[0]);
    // The fit test still breaks first, leaving the first line empty.
    EXPECT_EQ(transcript(items), (std::vector<std::string>{"'" + std::string(100, 'x') + "' 720,1680",
                                                           "'" + std::string(50, 'x') + "' 720,1920", "' ' 5720,1920",
                                                           "'y' 5820,1920"}));
    for (const auto& i : items) EXPECT_LE(i.x + app().printer().TextWidth(i.text), 10800) << i.text;

    // Cut between characters, never inside one.
    host.clearRecords();
    std::string e;
    for (int i = 0; i < 101; ++i) e += "\xC3\xA9";
    auto cut = body(print(e).pages[0]);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].text.size(), 200u);
    EXPECT_EQ(cut[1].text, "\xC3\xA9");
}

TEST_F(WordWrap, TextsLongerThanThirtyTwoThousandCharactersPrintToTheirEnd) {
    std::string text;
    while (text.size() < 40000) text += "word ";
    text += "LAST";
    const auto& job = print(text);
    EXPECT_EQ(job.pages.back().items.back().text, "LAST");
    size_t words = 0;
    for (const auto& p : job.pages)
        for (const auto& i : p.items) words += i.text == "word";
    EXPECT_EQ(words, 8000u);
}

}  // namespace
