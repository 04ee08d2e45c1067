/*
 * Checks the credits roll on the exit window. The tests cover how box and line heights give the
 * visible lines and fade zones, and how a y position maps to a fade index from 0 to 100 or to -1.
 * They also check that Credits.txt loads after 21 empty entries with centred x positions and a
 * white-to-black colour table. The roll moves 6 twips every 10 ms tick, and the program ends 25
 * seconds after the first tick. A load failure shows a critical box and still quits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/version.h"
#include "shell/frm_exit.h"
#include "shell_fixture.h"

namespace {

// Top fade 600 is 3975 / 5 - 195. Bottom fade start 2985 is 3975 - 795 - 195.
TEST(CreditsMetrics, DesignBoxWithAThirteenPixelLine) {
    auto m = ComputeCreditsMetrics(3975, 195);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->VisibleLines, 21);
    EXPECT_EQ(m->LineHeight, 195);
    EXPECT_EQ(m->TopFadeHeight, 600);
    EXPECT_EQ(m->BottomFadeStart, 2985);
    EXPECT_EQ(m->BottomFadeHeight, 805);
}

// In the top zone the index falls from 100 at y 599 to 0 at y 0 and below, so y 300 gives 50. In
// the bottom zone it falls from 100 just past 2985 to 0 at 3790, so y 3200 gives 100 - 215 * 100 /
// 805, which is 73. Outside the zones, and at the box bottom itself, the index is -1.
TEST(CreditsMetrics, FadeIndicesAtGivenHeights) {
    auto m = *ComputeCreditsMetrics(3975, 195);
    struct Case {
        int y, index;  // -1: the normal text colour
    } cases[] = {
        {300, 50},  {3200, 73},  {2985, -1}, {2986, 100}, {600, -1}, {599, 100}, {0, 0},
        {-3, 0},    {-150, 0},   {1500, -1}, {3790, 0},   {3974, 0}, {3975, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CreditsFadeIndex(m, 3975, c.y), c.index) << "y = " << c.y;
}

// Rolling is refused when the top fade rounds to zero or the line height is zero. For example, 976
// / 5 - 195 = 0.2 rounds to 0, while 980 leaves 1.
TEST(CreditsMetrics, ABoxWithoutAFadeZoneCannotRoll) {
    EXPECT_FALSE(ComputeCreditsMetrics(975, 195));  // top zone 975 / 5 - 195 = 0
    EXPECT_FALSE(ComputeCreditsMetrics(3975, 0));
    EXPECT_FALSE(ComputeCreditsMetrics(976, 195));  // 0.2 rounds to 0
    EXPECT_TRUE(ComputeCreditsMetrics(980, 195));
}

class Credits : public ShellTest {
protected:
    // The window is shown inside run, so its load and start-up steps finish before the checks look
    // at it.
    FrmExit& showCredits() {
        run([&] { app().frmExit().Show(); });
        return app().frmExit();
    }
};

// Breaks are either \r\n or a lone \r, giving 4 file entries after the 21 empty ones. The scripted
// 0.6 picks the second exit sound.
TEST_F(Credits, LoadReadsTheFileAfterTheEmptyEntriesAndBuildsTheTables) {
    makeSounds({"exit1.wav", "exit2.wav"});
    makeFile("Credits.txt", "Rinkora\r\n\r\nHello\rLast");
    app().random().script({0.6});
    FrmExit& e = showCredits();
    EXPECT_EQ(host.sounds(), std::vector<std::string>{inFolder("sounds/exit2.wav")});
    // The headless line is 8.25 * 24 = 198 twips high.
    EXPECT_EQ(e.m.VisibleLines, 21);
    EXPECT_EQ(e.m.LineHeight, 198);
    EXPECT_EQ(e.m.TopFadeHeight, 597);
    EXPECT_EQ(e.m.BottomFadeStart, 2982);
    EXPECT_EQ(e.m.BottomFadeHeight, 805);
    ASSERT_EQ(e.CreditCount, 25);
    EXPECT_EQ(std::vector<std::string>(e.CreditLines.begin() + 21, e.CreditLines.end()),
              (std::vector<std::string>{"Rinkora", "", "Hello", "Last"}));
    EXPECT_EQ(e.CreditX[0], 2468);   // (4935 - 0) / 2 = 2467.5, half to even
    EXPECT_EQ(e.CreditX[23], 2241);  // (4935 - 5 * 90.75) / 2 = 2240.625
    // The table runs from white at index 0 to black at index 100, and each channel is rounded half
    // to even.
    EXPECT_EQ(e.FadeColors[0], ui::vbWhite);
    EXPECT_EQ(e.FadeColors[100], ui::vbBlack);
    EXPECT_EQ(e.FadeColors[50], ui::RGB(128, 128, 128));  // 127.5, half to even
    EXPECT_EQ(e.FadeColors[1], ui::RGB(252, 252, 252));   // 252.45
    EXPECT_EQ(e.NormalColor, ui::sys::WindowText);
    EXPECT_TRUE(host.boxes().empty());
}

// The credits as built carry the project's version, whatever it is.
TEST_F(Credits, TheBuiltCreditsRollTheProjectsVersion) {
    // This test uses the shipped file, not a test-made one, so its version line must match
    // version::kText.
    copyFromProgramFolder("Credits.txt");
    FrmExit& e = showCredits();
    const std::string line = std::string("Version ") + version::kText;
    EXPECT_TRUE(std::find(e.CreditLines.begin(), e.CreditLines.end(), line) != e.CreditLines.end())
        << "no line \"" << line << "\" in the credits";
    EXPECT_TRUE(host.boxes().empty());
}

// A one-line file gives 21 + 1 = 22 entries. Each 10 ms tick lowers RollY by 6. Only when RollY
// passes minus one line height (198) does it jump back to 0 and TopLine advance, so each line
// takes 34 ticks.
TEST_F(Credits, RollStepsSixTwipsAndJumpsBackToZeroPastOneLine) {
    makeFile("Credits.txt", "Only line");
    FrmExit& e = showCredits();
    ASSERT_EQ(e.CreditCount, 22);
    host.advance(10);
    EXPECT_EQ(e.RollY, -6);
    const auto& d = e.picCredits.drawing();
    ASSERT_EQ(d.size(), 21u);
    EXPECT_EQ(d[0].y, -6);
    EXPECT_EQ(d[20].y, -6 + 20 * 198);
    // Entry (i + TopLine) mod CreditCount: the file's line is entry 21, drawn last, in the
    // bottom fade zone at 3954.
    EXPECT_EQ(d[20].text, "Only line");
    EXPECT_EQ(d[20].x, e.CreditX[21]);
    EXPECT_EQ(d[20].color, e.FadeColors[CreditsFadeIndex(e.m, 3975, 3954)]);
    EXPECT_EQ(d[10].color, e.NormalColor);

    host.advance(10 * 32);  // 33 ticks: -198, not yet past one line
    EXPECT_EQ(e.RollY, -198);
    EXPECT_EQ(e.TopLine, 0);
    host.advance(10);
    EXPECT_EQ(e.RollY, 0);
    EXPECT_EQ(e.TopLine, 1);
    // After every entry has passed the top the roll starts over.
    host.advance(10 * 34 * 21 - 10);
    EXPECT_EQ(e.TopLine, 21);
    // One more pass would make TopLine equal CreditCount (22), so it wraps to 0.
    host.advance(10);
    EXPECT_EQ(e.TopLine, 0);
}

TEST_F(Credits, ProgramEndsTwentyFiveSecondsAfterTheFirstTick) {
    makeFile("Credits.txt", "");  // an empty file rolls nothing visible
    FrmExit& e = showCredits();
    // Timer2 starts only with the first roll tick, and the 25000 ms are counted from there.
    EXPECT_FALSE(host.timerRunning(e.Timer2));
    host.advance(10);
    EXPECT_TRUE(host.timerRunning(e.Timer2));
    for (const auto& item : e.picCredits.drawing()) EXPECT_EQ(item.text, "");
    host.advance(24999);
    EXPECT_FALSE(host.quitCalled());
    // Quitting happens at exactly 25000 ms after the first tick, not at 24999.
    host.advance(1);
    EXPECT_TRUE(host.quitCalled());
    EXPECT_TRUE(app().ended());
}

// Each failing case needs a fresh host and Program, because the failure ends that program. A file
// with one newline more than the count allows must fail, and one fewer must still load.
TEST_F(Credits, CreditsThatCannotBeLoadedAreSaidAndTheProgramStillEnds) {
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"missing", [] {}},
        {"a folder in its place", [&] { std::filesystem::create_directory(inFolder("Credits.txt")); }},
        {"more entries than a 16-bit count", [&] { makeFile("Credits.txt", std::string(32767 - 21 + 1, '\n')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(inFolder("Credits.txt"));
        c.make();
        // A program of its own for each case: the first one ends.
        ui::HeadlessHost h;
        // Any dialog not scripted by expectMsgBox fails the test.
        h.onUnscripted = [](const std::string& w) { ADD_FAILURE() << w; };
        h.expectMsgBox("Could not load Credits");
        Program p(h);
        p.dispatch([&] { p.frmExit().Show(); });
        ASSERT_EQ(h.boxes().size(), 1u);
        EXPECT_EQ(h.boxes()[0].prompt, "Could not load Credits");
        EXPECT_EQ(h.boxes()[0].title, " Credits Demo");
        EXPECT_EQ(h.boxes()[0].buttons, ui::vbCritical + ui::vbOKOnly);
        EXPECT_TRUE(h.quitCalled());
    }
    // Exactly as many entries as 16 bits count still rolls.
    makeFile("Credits.txt", std::string(32767 - 21, '\n'));
    // With 32767 - 21 newlines the count reaches exactly 32767 and the roll still loads.
    FrmExit& e = showCredits();
    EXPECT_EQ(e.CreditCount, 32767);
}

}  // namespace
