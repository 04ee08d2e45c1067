// The slot validators of a lineup sheet, driven key by key as the user types: the box,
// name and unit-box colours, the row's locks, and the position headers after each change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using lineups_test::Box;
using lineups_test::Erase;
using lineups_test::Header;
using lineups_test::Type;
using testing_support::ProgramTest;

constexpr ui::Color WindowText = ui::sys::WindowText;
constexpr ui::Color ButtonText = ui::sys::ButtonText;
constexpr ui::Color White = ui::vbWhite;

bool RowLocked(LineupSheet& s, int r) {
    bool all = true, any = false;
    for (Col c : {LWPP, LDPP, CPP, RDPP, RWPP, LWSH, LDSH, RDSH, RWSH}) {
        all = all && Box(s, c, r).Locked;
        any = any || Box(s, c, r).Locked;
    }
    EXPECT_EQ(all, any) << "row " << r << " is half locked";
    return all;
}

class ValidationTest : public ProgramTest {
protected:
    // A fresh sheet, as "Select Home Team" leaves it before anything is typed.
    LineupSheet& sheet() { return app().frmLineupA(); }
};

// One change and the state it must leave: keys typed one by one, "" erases the box, and
// keys after "=" arrive at once (a paste).
struct Step {
    const char* what;
    Col col;
    int row;
    std::string keys;
    std::string text;  // the box's text afterwards
    ui::Color box, boxText, name;
    bool locked;
    ui::Color header;
};

void RunScript(LineupSheet& s, const std::vector<Step>& script) {
    for (const Step& st : script) {
        SCOPED_TRACE(st.what);
        ui::TextBox& b = Box(s, st.col, st.row);
        if (st.keys.empty()) Erase(b);
        else if (st.keys[0] == '=') b.userSetText(st.keys.substr(1));
        else Type(b, st.keys);
        EXPECT_EQ(b.Text, st.text);
        EXPECT_EQ(b.BackColor, st.box);
        EXPECT_EQ(b.ForeColor, st.boxText);
        EXPECT_EQ(s.lblSkater(st.row).BackColor, st.name);
        EXPECT_EQ(RowLocked(s, st.row), st.locked);
        EXPECT_EQ(Header(s, st.col).BackColor, st.header);
        EXPECT_EQ(Header(s, st.col).ForeColor, st.header == AlertColor ? White : ButtonText);
    }
}

TEST_F(ValidationTest, EvenStrengthEntriesOnAFreshSheet) {
    LineupSheet& s = sheet();
    const ui::Color Y = SlotFilledColor, G = EvenSlotRestColor, R = AlertColor, Cy = ColumnCompleteColor;
    const ui::Color On = NamePlacedColor, Off = NameRestColor;
    RunScript(s, {
        {"line 1 at LW", LWEven, 5, "1", "1", Y, WindowText, On, false, R},
        {"line 2", LWEven, 6, "2", "2", Y, WindowText, On, false, R},
        {"line 3", LWEven, 7, "3", "3", Y, WindowText, On, false, R},
        {"line 4 completes the column", LWEven, 8, "4", "4", Y, WindowText, On, false, Cy},
        {"a second 2 marks the box and the header", LWEven, 9, "2", "2", R, White, On, false, R},
        {"the duplicate erased again", LWEven, 9, "", "", G, WindowText, Off, true, Cy},
        {"line 4 taken out: the column is short again", LWEven, 8, "", "", G, WindowText, Off, true, R},
        {"12 typed is more than four lines", LWEven, 10, "12", "", G, WindowText, Off, true, R},
        {"line 4 back", LWEven, 8, "4", "4", Y, WindowText, On, false, Cy},
        {"5 is no forward line", CEven, 11, "5", "", G, WindowText, Off, true, R},
        {"4 is no defence pair", LDEven, 12, "4", "", G, WindowText, Off, true, R},
        {"3 is", LDEven, 12, "3", "3", Y, WindowText, On, false, R},
        {"0 is no line", RWEven, 13, "0", "", G, WindowText, Off, true, R},
        {"nor a minus one", RWEven, 13, "=-1", "", G, WindowText, Off, true, R},
        {"nor a letter", RWEven, 13, "x", "", G, WindowText, Off, true, R},
        {"nor a blank", RWEven, 13, " ", "", G, WindowText, Off, true, R},
        // Read as 1, so it stays; but only the exact text counts for the column.
        {"a blank and a 1", RWEven, 13, "= 1", " 1", Y, WindowText, On, false, R},
        {"01", RWEven, 14, "=01", "01", Y, WindowText, On, false, R},
        {"a 1 and a letter", RWEven, 15, "1a", "1a", Y, WindowText, On, false, R},
    });
    // A line entry lights the unit boxes of the player's position only.
    EXPECT_EQ(Box(s, LWPP, 5).BackColor, SlotFilledColor);
    EXPECT_EQ(Box(s, LWSH, 5).BackColor, SlotFilledColor);
    EXPECT_EQ(Box(s, CPP, 5).BackColor, PPSlotRestColor);
    EXPECT_EQ(Box(s, LDSH, 5).BackColor, PKSlotRestColor);
    // Row 12's pair lights both defence sides of both special teams.
    for (Col c : {LDPP, RDPP, LDSH, RDSH}) EXPECT_EQ(Box(s, c, 12).BackColor, SlotFilledColor) << c;
    // The other headers never ran.
    EXPECT_EQ(Header(s, RDEven).BackColor, AlertColor);
}

TEST_F(ValidationTest, ACentreLightsThePowerPlayCentreAndBothPenaltyKillWings) {
    LineupSheet& s = sheet();
    Type(Box(s, CEven, 3), "2");
    for (Col c : {CPP, LWSH, RWSH}) EXPECT_EQ(Box(s, c, 3).BackColor, SlotFilledColor) << c;
    for (Col c : {LWPP, LDPP, RDPP, RWPP}) EXPECT_EQ(Box(s, c, 3).BackColor, PPSlotRestColor) << c;
    for (Col c : {LDSH, RDSH}) EXPECT_EQ(Box(s, c, 3).BackColor, PKSlotRestColor) << c;
    EXPECT_FALSE(RowLocked(s, 3));
}

TEST_F(ValidationTest, ADefenceDuplicateResetsItsOwnSideAndErasingResetsBoth) {
    LineupSheet& s = sheet();
    Type(Box(s, LDEven, 1), "1");
    Type(Box(s, LDEven, 2), "1");
    EXPECT_EQ(Box(s, LDEven, 2).BackColor, AlertColor);
    EXPECT_EQ(Box(s, LDPP, 2).BackColor, PPSlotRestColor);
    EXPECT_EQ(Box(s, LDSH, 2).BackColor, PKSlotRestColor);
    EXPECT_EQ(Box(s, RDPP, 2).BackColor, SlotFilledColor);
    EXPECT_EQ(Box(s, RDSH, 2).BackColor, SlotFilledColor);
    Erase(Box(s, LDEven, 2));
    EXPECT_EQ(Box(s, RDPP, 2).BackColor, PPSlotRestColor);
    EXPECT_EQ(Box(s, RDSH, 2).BackColor, PKSlotRestColor);
    EXPECT_TRUE(RowLocked(s, 2));
    // Editing any box of a column with a duplicate marks it, whatever it holds.
    Type(Box(s, LDEven, 3), "2");
    Type(Box(s, LDEven, 4), "2");
    Type(Box(s, LDEven, 5), "3");
    EXPECT_EQ(Box(s, LDEven, 5).BackColor, AlertColor);
    EXPECT_EQ(Box(s, LDEven, 5).Text, "3");
}

TEST_F(ValidationTest, ErasingOneLineEntryLocksTheRowsUnitBoxesWhateverElseItHolds) {
    LineupSheet& s = sheet();
    Type(Box(s, LWEven, 4), "2");
    Type(Box(s, CEven, 4), "3");
    Erase(Box(s, CEven, 4));
    EXPECT_EQ(Box(s, LWEven, 4).Text, "2");
    EXPECT_TRUE(RowLocked(s, 4));
    EXPECT_EQ(s.lblSkater(4).BackColor, NameRestColor);
}

TEST_F(ValidationTest, AUnitColumnIsWholeWithOnePlayerForEachUnit) {
    LineupSheet& s = sheet();
    for (int r = 1; r <= 4; ++r) Type(Box(s, LWEven, r), std::to_string(r));
    // The unit boxes of rows 1 to 4 are lit by their LW lines; a unit entry changes no colour.
    const ui::Color R = AlertColor, Cy = ColumnCompleteColor, Y = SlotFilledColor, On = NamePlacedColor;
    RunScript(s, {
        {"unit 1 alone", LWPP, 1, "1", "1", Y, WindowText, On, false, R},
        {"unit 2 completes the column", LWPP, 2, "2", "2", Y, WindowText, On, false, Cy},
        {"a second unit 1", LWPP, 3, "1", "1", Y, WindowText, On, false, R},
        {"taken out again", LWPP, 3, "", "", Y, WindowText, On, false, Cy},
        {"unit 2 taken out: the column is short", LWPP, 2, "", "", Y, WindowText, On, false, R},
        {"3 is no unit", LWPP, 2, "3", "", Y, WindowText, On, false, R},
        {"unit 2 back", LWPP, 2, "2", "2", Y, WindowText, On, false, Cy},
        {"a second unit 2", LWPP, 4, "2", "2", Y, WindowText, On, false, R},
        {"and out", LWPP, 4, "", "", Y, WindowText, On, false, Cy},
    });
    // Three players for unit 1 add up to 3 but name no unit 2.
    for (int r = 1; r <= 3; ++r) Type(Box(s, LWSH, r), "1");
    EXPECT_EQ(Header(s, LWSH).BackColor, AlertColor);
    // A unit validator colours no box and locks none.
    EXPECT_EQ(Box(s, LWSH, 1).BackColor, SlotFilledColor);
}

TEST_F(ValidationTest, ARowWithoutALineTakesNoUnitTypingButWritesAreStillValidated) {
    LineupSheet& s = sheet();
    Type(Box(s, CPP, 20), "1");
    EXPECT_EQ(Box(s, CPP, 20).Text, "");
    app().dispatch([&] {
        Box(s, CPP, 20).Text = "1";
        Box(s, CPP, 21).Text = "2";
        Box(s, CPP, 22).Text = "0";
    });
    EXPECT_EQ(Box(s, CPP, 20).Text, "1");
    EXPECT_EQ(Box(s, CPP, 22).Text, "");
    EXPECT_EQ(Header(s, CPP).BackColor, ColumnCompleteColor);
    EXPECT_TRUE(RowLocked(s, 20));
}

TEST_F(ValidationTest, WritingTheTextABoxHoldsRunsNothing) {
    LineupSheet& s = sheet();
    Type(Box(s, RWEven, 2), "1");
    Type(Box(s, RWEven, 3), "1");
    ASSERT_EQ(Box(s, RWEven, 3).BackColor, AlertColor);
    app().dispatch([&] { Box(s, RWEven, 3).Text = "1"; });
    EXPECT_EQ(Box(s, RWEven, 3).BackColor, AlertColor);
    // Changing the other duplicate marks that one instead; the first keeps its mark.
    app().dispatch([&] { Box(s, RWEven, 2).Text = "2"; });
    EXPECT_EQ(Box(s, RWEven, 2).BackColor, SlotFilledColor);
    EXPECT_EQ(Box(s, RWEven, 3).BackColor, AlertColor);
}

TEST_F(ValidationTest, BothSheetsValidateAlikeAndApart) {
    LineupSheet& a = app().frmLineupA();
    LineupSheet& h = app().frmLineupH();
    for (int r = 1; r <= 3; ++r) Type(Box(h, LDEven, r), std::to_string(r));
    EXPECT_EQ(Header(h, LDEven).BackColor, ColumnCompleteColor);
    EXPECT_EQ(Header(a, LDEven).BackColor, AlertColor);
    EXPECT_EQ(a.invalidColumns(), 14);
    EXPECT_EQ(h.invalidColumns(), 13);
}

}  // namespace
