// The starting goalie drawn against the cumulative START thresholds, the check of the
// goalie marks on the way out of a sheet, the starters copied onto the game screen's name
// cells, and the shift allotment of the auto-line work sheets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/flow/frm_game.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using lineups_test::Box;
using lineups_test::Type;
using lineups_test::TypeValidLines;
using testing_support::ProgramTest;

// forceDraw inverts the draw formula. For r = 60 the fraction is 0.595, 100 × 0.595 = 59.5, Int
// gives 59, and adding 1 gives back 60.
class StartersTest : public ProgramTest {
protected:
    // The draw is r = Int(100 * u) + 1: this fraction gives r.
    void forceDraw(int r) { app().random().script({(r - 0.5) / 100.0}); }
};

// Each goalie slot's START is compared with the draw on its own, and the first named slot whose
// START is at least r is chosen. With 60/90/100, r = 60 picks G1 and r = 61 picks G2. With
// 50/30/100, r = 40 passes over G2 to G3. A START of 40.5 is below 41, so G2 is chosen. A slot
// without a name is never chosen, whatever its threshold.
TEST_F(StartersTest, TheRandomGoalieFallsUnderTheCumulativeThresholds) {
    struct Case {
        const char* what;
        std::array<const char*, 3> names, starts;
        int r;
        int chosen;  // 0: nobody
    };
    const std::vector<Case> cases = {
        {"at the first threshold", {"G1", "G2", "G3"}, {"60", "90", "100"}, 60, 1},
        {"just past it", {"G1", "G2", "G3"}, {"60", "90", "100"}, 61, 2},
        {"at the second", {"G1", "G2", "G3"}, {"60", "90", "100"}, 90, 2},
        {"past the second", {"G1", "G2", "G3"}, {"60", "90", "100"}, 91, 3},
        {"the last draw", {"G1", "G2", "G3"}, {"60", "90", "100"}, 100, 3},
        {"the first draw", {"G1", "G2", "G3"}, {"60", "90", "100"}, 1, 1},
        {"no third goalie", {"G1", "G2", ""}, {"50", "80", ""}, 81, 0},
        {"thresholds that do not rise", {"G1", "G2", "G3"}, {"50", "30", "100"}, 40, 3},
        {"an empty first slot reads 0", {"", "G2", "G3"}, {"", "50", "100"}, 30, 2},
        {"an empty first slot, past the second", {"", "G2", "G3"}, {"", "50", "100"}, 51, 3},
        {"a threshold in a slot without a goalie", {"G1", "G2", ""}, {"50", "80", "100"}, 90, 0},
        {"a threshold with a fraction", {"G1", "G2", "G3"}, {"40.5", "90", "100"}, 41, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app_ = std::make_unique<Program>(host);
        FrmLineupH& s = app().frmLineupH();
        for (int g = 1; g <= 3; ++g) {
            s.lblGoalie(g).Caption = c.names[g - 1];
            s.lblStart(g).Caption = c.starts[g - 1];
            // The odd back colour shows whether the draw recoloured the goalie names: it survives
            // only when nobody is chosen.
            s.lblGoalie(g).BackColor = 0x123456;
        }
        // Goalie 2's earlier mark is cleared in every case, even when nobody is chosen.
        Type(s.txtG(2), "1");
        forceDraw(c.r);
        s.cmdGoalie.userClick();
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(s.txtG(g).Text, g == c.chosen ? "1" : "") << g;
            // The chosen goalie's name turns NamePlacedColor and the other two turn NameRestColor.
            const ui::Color colour = c.chosen == 0 ? 0x123456 : g == c.chosen ? NamePlacedColor : NameRestColor;
            EXPECT_EQ(s.lblGoalie(g).BackColor, colour) << g;
        }
    }
}

// No scripted draw here. Thresholds of 33, 66 and 100 split the range into near thirds, so each
// goalie should come up about 66 times in 200 draws. More than 20 for each, with exactly one mark
// per click, checks that the draws vary.
TEST_F(StartersTest, EachDrawComesFromTheGeneratorReseededFromTheClock) {
    FrmLineupA& s = app().frmLineupA();
    for (int g = 1; g <= 3; ++g) {
        s.lblGoalie(g).Caption = "G" + std::to_string(g);
        s.lblStart(g).Caption = std::to_string(g * 33 + (g == 3 ? 1 : 0));
    }
    std::vector<int> seen(4, 0);
    for (int n = 0; n < 200; ++n) {
        s.cmdGoalie.userClick();
        int marks = 0;
        for (int g = 1; g <= 3; ++g)
            if (s.txtG(g).Text == "1") {
                ++marks;
                ++seen[g];
            }
        EXPECT_EQ(marks, 1);
    }
    for (int g = 1; g <= 3; ++g) EXPECT_GT(seen[g], 20) << g;
}

// Only the exact text "1" counts as a mark. "01", " 1" and "2" do not, while "x" beside a single
// "1" is accepted. Two "1"s bring a message of their own.
TEST_F(StartersTest, TheSheetIsLeftOnlyWithExactlyOneGoalieMarkedOne) {
    struct Case {
        std::array<const char*, 3> marks;
        const char* message;  // nullptr: the sheet is left
    };
    const std::vector<Case> cases = {
        {{"", "", ""}, "Please select a goalie!"},
        {{"x", "", ""}, "Please select a goalie!"},
        {{"01", "", ""}, "Please select a goalie!"},
        {{"", " 1", "2"}, "Please select a goalie!"},
        {{"1", "", "1"}, "Please select only one starting goalie!"},
        {{"", "", "1"}, nullptr},
        {{"x", "1", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marks[0]) + "|" + c.marks[1] + "|" + c.marks[2]);
        app_ = std::make_unique<Program>(host);
        FrmLineupA& s = app().frmLineupA();
        TypeValidLines(s);
        for (int g = 1; g <= 3; ++g) {
            s.lblGoalie(g).Caption = "G" + std::to_string(g);
            // Setting the whole text puts marks like "x" and " 1" in the box in one step.
            s.txtG(g).userSetText(c.marks[g - 1]);
        }
        s.Show();
        FrmGame& game = app().frmGame();
        // The sentinel shows that a refused exit leaves the board alone, while an accepted one
        // overwrites the goalie cell.
        game.lblNameAway(6).Caption = "before";
        if (c.message) {
            host.expectMsgBox(c.message);
            s.cmdClose.userClick();
            EXPECT_EQ(host.boxes().back().title, "Error Message");
            EXPECT_TRUE(s.Visible());
            EXPECT_EQ(game.lblNameAway(6).Caption, "before");
        } else {
            s.cmdClose.userClick();
            EXPECT_FALSE(s.Visible());
            EXPECT_TRUE(app().frmLineupH().Visible());
            EXPECT_NE(game.lblNameAway(6).Caption, "before");
        }
    }
}

// Cells 1 to 6 take LW, LD, C, RD, RW and the goalie, and cell 0 is never written. Where two rows
// hold "1" in one column, the later row wins (row 9 over row 4 at LW), and one player may fill two
// cells. A column without an exact "1" leaves its cell as it was.
TEST_F(StartersTest, TheStartersGoOntoTheirSidesNameCellsByExactOnes) {
    for (Side side : {Side::Away, Side::Home}) {
        SCOPED_TRACE(side == Side::Away ? "away" : "home");
        app_ = std::make_unique<Program>(host);
        LineupSheet& s = app().lineup(side);
        for (int r = 1; r <= 24; ++r) s.lblSkater(r).Caption = "P" + std::to_string(r);
        for (int g = 1; g <= 3; ++g) s.lblGoalie(g).Caption = "G" + std::to_string(g);
        FrmGame::SideCells board = app().frmGame().side(side);
        board.lblName(4).Caption = "kept";  // no row reads "1" at right defence
        board.lblName(0).Caption = "extra";
        Type(Box(s, LWEven, 4), "1");
        Type(Box(s, LWEven, 9), "1");  // the later row wins
        Type(Box(s, CEven, 9), "1");   // one player may fill two cells
        Type(Box(s, LDEven, 2), "1");
        Box(s, RDEven, 6).userSetText("01");  // reads 1, but is not "1"
        Type(Box(s, RWEven, 12), "1");
        Type(s.txtG(2), "1");
        Type(s.txtG(3), "2");
        app().dispatch([&] { s.modeStarters(); });
        const std::array<const char*, 7> expected = {"extra", "P9", "P2", "P9", "kept", "P12", "G2"};
        for (int p = 0; p <= 6; ++p) EXPECT_EQ(board.lblName(p).Caption, expected[p]) << p;
        FrmGame::SideCells other = app().frmGame().side(Other(side));
        // The other side's cells stay empty, and the game screen is not shown.
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(other.lblName(p).Caption, "") << p;
        EXPECT_FALSE(app().frmGame().Visible());
    }
}

// Each row's allotment is 8 × SHFT: "12" gives 96, "7.5" gives 60, "x" and an empty cell give 0,
// and " 1 0" has its spaces dropped and reads as 10, giving 80. Each side's work sheet reads only
// its own lineup sheet.
TEST_F(StartersTest, TheAutoLineSheetsAllotEightTimesEachRowsShiftRating) {
    FrmLineupA& away = app().frmLineupA();
    FrmLineupH& home = app().frmLineupH();
    away.lblShft(1).Caption = "12";
    away.lblShft(2).Caption = "7.5";
    away.lblShft(3).Caption = "x";
    away.lblShft(4).Caption = " 1 0";
    home.lblShft(3).Caption = "12";
    FrmAutoLineA& a = app().frmAutoLineA();
    FrmAutoLineH& h = app().frmAutoLineH();
    EXPECT_FALSE(a.Visible());
    const std::vector<std::string> expected = {"96", "60", "0", "80", "0"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.lblShft8(i).Caption, expected[i - 1]) << i;
    EXPECT_EQ(a.lblShft8(24).Caption, "0");
    EXPECT_EQ(h.lblShft8(3).Caption, "96");
    EXPECT_EQ(h.lblShft8(1).Caption, "0");

    // The allotment is taken at load: a closed sheet takes it afresh at its next use.
    away.lblShft(1).Caption = "5";
    EXPECT_EQ(a.lblShft8(1).Caption, "96");
    app().dispatch([&] { a.cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmAutoLineA>());
    EXPECT_EQ(app().frmAutoLineA().lblShft8(1).Caption, "40");
}

}  // namespace
