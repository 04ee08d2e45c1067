// The lineup sheets as windows: their design, the team colours at load, "Clear Lines",
// "Edit Lines", the way on from each sheet, the view during a game and "Unload".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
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
using lineups_test::TypeValidLines;
using testing_support::ProgramTest;

// Each test gets its sheets from the Program the fixture holds. names gives every skater row and
// goalie row a traceable name: with prefix "A", row 1 reads "A1" and goalie 2 reads "AG2", so a
// test can tell which row reached the game board.
class SheetTest : public ProgramTest {
protected:
    void names(LineupSheet& s, const std::string& prefix) {
        for (int r = 1; r <= kRows; ++r) s.lblSkater(r).Caption = prefix + std::to_string(r);
        for (int g = 1; g <= kGoalies; ++g) s.lblGoalie(g).Caption = prefix + "G" + std::to_string(g);
    }
};

// The loop covers both sides of one fresh Program. An untouched sheet counts all 14 slot columns
// as invalid, because each one is still empty.
TEST_F(SheetTest, AFreshSheetHasItsDesign) {
    for (LineupSheet* s : {&app().lineup(Side::Away), &app().lineup(Side::Home)}) {
        SCOPED_TRACE(s->name());
        EXPECT_EQ(s->Caption, s->side() == Side::Away ? "Lineups Away" : "Lineups Home");
        EXPECT_EQ(s->cmdClose.Caption, s->side() == Side::Away ? "Home Lineup" : "Drop the Puck!");
        EXPECT_EQ(s->cmdClose.Left, s->side() == Side::Away ? 10080 : 9960);
        EXPECT_EQ(s->cmdClose.Top, 8520);
        EXPECT_FALSE(s->ControlBox);
        EXPECT_EQ(s->invalidColumns(), 14);
        // The table of slot columns drives the checks, so every column's header and its first and
        // last boxes are compared with the table's own position, left edge and strength.
        for (const LineupSheet::SlotColumn& c : LineupSheet::slotColumns()) {
            SCOPED_TRACE(c.name);
            ui::Label& h = (s->*c.header)(c.headerIndex);
            EXPECT_EQ(h.Caption, c.position);
            EXPECT_EQ(h.BackColor, AlertColor);
            EXPECT_EQ(h.ForeColor, ui::vbWhite);
            EXPECT_EQ(h.Left, c.left);
            for (int r : {1, 24}) {
                ui::TextBox& b = (s->*c.boxes)(r);
                EXPECT_EQ(b.Text, "");
                // Special-team boxes start locked, so at first only even-strength boxes take
                // typing.
                EXPECT_EQ(b.BackColor, LineupSheet::restColor(c.strength));
                EXPECT_EQ(b.Locked, c.strength != Strength::Even);
                EXPECT_EQ(b.Left, c.left);
                // Rows are 270 high from a top of 280, so row 24 sits at 280 + 270 × 23 = 6490.
                EXPECT_EQ(b.Top, 280 + 270 * (r - 1));
                EXPECT_EQ(b.Width, 530);
                EXPECT_EQ(b.Height, 270);
                EXPECT_EQ(b.Font, (ui::Font{"Arial Black", 8.25}));
                EXPECT_EQ(b.Alignment, ui::vbCenter);
            }
        }
        EXPECT_FALSE(s->lblC.exists(3));
        for (int r : {1, 24}) {
            EXPECT_EQ(s->lblSkater(r).BackColor, NameRestColor);
            EXPECT_EQ(s->lblSkater(r).Font, (ui::Font{"Arial Narrow", 9.75}));
            EXPECT_EQ(s->lblPos(r).Left, 1950);
            EXPECT_EQ(s->lblShft(r).Left, 2775);
            EXPECT_EQ(s->lblPP(r).Left, 10480);
            EXPECT_EQ(s->lblPK(r).Left, 11010);
            // Each injury cell starts as a hidden "0", while the goalie injury cells below start
            // hidden and empty.
            EXPECT_EQ(s->lblInjury(r).Caption, "0");
            EXPECT_FALSE(s->lblInjury(r).Visible);
        }
        for (int g = 1; g <= kGoalies; ++g) {
            EXPECT_EQ(s->txtG(g).BackColor, SlotFilledColor);
            EXPECT_FALSE(s->txtG(g).Locked);
            EXPECT_EQ(s->txtG(g).Text, "");
            EXPECT_EQ(s->lblInjuryG(g).Caption, "");
            EXPECT_FALSE(s->lblInjuryG(g).Visible);
        }
        EXPECT_EQ(s->lblGoalie(1).Top, 7530);
        EXPECT_EQ(s->lblGoalie(3).Top, 8040);
        EXPECT_EQ(s->lblPosShft.Caption, " POS    SHFT");
        // Clear, Edit and Save all start disabled; the later tests enable them by hand when they
        // need them.
        for (ui::CommandButton* b : {&s->cmdClear, &s->cmdEdit, &s->cmdSave}) EXPECT_FALSE(b->Enabled) << b->Caption;
        EXPECT_FALSE(s->cmdClose2.Visible);
        EXPECT_FALSE(s->cmdUnload.Visible);
        EXPECT_FALSE(s->txtDataFile.Visible);
        EXPECT_EQ(s->filData.Path.get(), app().programFolder());
        EXPECT_EQ(s->Label1(2).ForeColor, ui::vbRed);
        EXPECT_FALSE(s->EditMode);
    }
}

// Each case feeds one team's four colour texts into the home store's first slot. The first two set
// the team label's back and text colours, and the last two set the POS/SHFT heading's colours.
// "&HFF00&", with its trailing ampersand, still reads as 0x00FF00.
TEST_F(SheetTest, TheTeamLabelAndHeadingTakeTheTeamsColoursAtLoad) {
    struct Case {
        const char *col1, *col2, *col3, *col4;
        ui::Color back, text, headBack, headText;
    };
    const std::vector<Case> cases = {
        {"&HFF0000", "&HFFFFFF", "&HFF00&", "&H80000008", 0xFF0000, 0xFFFFFF, 0x00FF00, ui::sys::WindowText},
        // No number reads black; a number that is no colour falls back to the design look.
        {"", "navy", "-5", "&H1000000", 0, 0, ColumnCompleteColor, ui::sys::WindowText},
        // Past 32 bits, decimal or hexadecimal, is no colour either.
        {"99999999999", "&H100000000", "3000000000", "1e309", ColumnCompleteColor, ui::sys::WindowText,
         ColumnCompleteColor, ui::sys::WindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col1);
        // A new Program for each case makes the sheet load again, since the colours are read only
        // at load.
        app_ = std::make_unique<Program>(host);
        FrmHome& store = app().frmHome();
        store.lblCol1(1).Caption = c.col1;
        store.lblCol2(1).Caption = c.col2;
        store.lblCol3(1).Caption = c.col3;
        store.lblCol4(1).Caption = c.col4;
        // This first touch of the home sheet loads it, so the store's colour cells must already be
        // filled.
        FrmLineupH& s = app().frmLineupH();
        EXPECT_EQ(s.lblTeam(0).BackColor, c.back);
        EXPECT_EQ(s.lblTeam(0).ForeColor, c.text);
        EXPECT_EQ(s.lblPosShft.BackColor, c.headBack);
        EXPECT_EQ(s.lblPosShft.ForeColor, c.headText);
    }
}

TEST_F(SheetTest, ClearLinesAsksThenEmptiesEveryBoxAndTheHeadersFollow) {
    FrmLineupA& s = app().frmLineupA();
    TypeValidLines(s);
    Type(Box(s, RWEven, 20), "1");  // a duplicate, shown red
    ASSERT_EQ(Box(s, RWEven, 20).BackColor, AlertColor);
    Type(Box(s, RWEven, 20), "\b");
    Type(Box(s, RWEven, 20), "4");  // now a second line 4
    ASSERT_EQ(s.invalidColumns(), 1);
    Erase(Box(s, RWEven, 20));
    ASSERT_EQ(s.invalidColumns(), 0);
    s.lblSkater(3).ForeColor = InjuredColor;
    s.lblInjury(3).Caption = "2";
    // The fresh sheet keeps Clear disabled, so it is enabled here to let the click through.
    s.cmdClear.Enabled = true;

    // Answering No must leave the typed lines and the valid count as they were.
    host.expectMsgBox("Are you sure you want to clear the lines?", ui::vbNo);
    s.cmdClear.userClick();
    // The question box carries the title "RKA" and the Yes/No buttons.
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_EQ(Box(s, LWEven, 1).Text, "1");
    EXPECT_EQ(s.invalidColumns(), 0);

    host.expectMsgBox("Are you sure you want to clear the lines?", ui::vbYes);
    s.cmdClear.userClick();
    for (int r = 1; r <= kRows; ++r) {
        EXPECT_EQ(s.lblSkater(r).BackColor, NameRestColor) << r;
        for (const LineupSheet::SlotColumn& c : LineupSheet::slotColumns()) {
            ui::TextBox& b = (s.*c.boxes)(r);
            EXPECT_EQ(b.Text, "") << c.name << r;
            EXPECT_EQ(b.BackColor, LineupSheet::restColor(c.strength)) << c.name << r;
            EXPECT_EQ(b.Locked, c.strength != Strength::Even) << c.name << r;
        }
    }
    // The columns are empty, so none is valid any more.
    EXPECT_EQ(s.invalidColumns(), 14);
    // Goalie marks, injuries and the name's text colour stay.
    EXPECT_EQ(s.txtG(1).Text, "1");
    EXPECT_EQ(s.lblInjury(3).Caption, "2");
    EXPECT_EQ(s.lblSkater(3).ForeColor, InjuredColor);
    // Clearing leaves the Clear button enabled, unlike Edit, which disables it.
    EXPECT_TRUE(s.cmdClear.Enabled);
}

// Edit Lines gives up Clear and Edit for Save, and it sets EditMode.
TEST_F(SheetTest, EditLinesSwitchesToRewritingTheSavedLines) {
    FrmLineupH& s = app().frmLineupH();
    s.cmdClear.Enabled = true;
    s.cmdEdit.Enabled = true;
    s.cmdEdit.userClick();
    EXPECT_FALSE(s.cmdClear.Enabled);
    EXPECT_FALSE(s.cmdEdit.Enabled);
    EXPECT_TRUE(s.cmdSave.Enabled);
    EXPECT_TRUE(s.EditMode);
}

// With nothing typed, both refusals are shown in order, lines first and then the goalie. The sheet
// stays up and the home sheet is never loaded.
TEST_F(SheetTest, HomeLineupRefusesWrongLinesOrNoGoalieAndChangesNothing) {
    FrmLineupA& s = app().frmLineupA();
    s.Show();
    host.expectMsgBox("Lines are inputted incorrectly, please fix!");
    host.expectMsgBox("Please select a goalie!");
    s.cmdClose.userClick();
    ASSERT_EQ(host.boxes().size(), 2u);
    for (const auto& box : host.boxes()) {
        EXPECT_EQ(box.title, "Error Message");
        EXPECT_EQ(box.buttons, ui::vbInformation);
    }
    EXPECT_TRUE(s.Visible());
    EXPECT_FALSE(app().isLoaded<FrmLineupH>());

    // Valid lines alone are not enough: once goalie 1's mark is erased, only the goalie message
    // remains.
    TypeValidLines(s);
    lineups_test::Erase(s.txtG(1));
    host.expectMsgBox("Please select a goalie!");
    s.cmdClose.userClick();
    EXPECT_TRUE(s.Visible());
}

// The away board takes, in cells 1 to 6, the row marked "1" in the LW, LD, C, RD and RW even
// columns, then the goalie marked "1". TypeValidLines puts those rows at 1, 13, 5, 16 and 9.
TEST_F(SheetTest, HomeLineupPutsTheAwayStartersOnTheBoardAndShowsTheHomeSheet) {
    app().frmHome().lblTeamName(1).Caption = "Home Town";
    FrmLineupA& s = app().frmLineupA();
    names(s, "A");
    s.Show();
    TypeValidLines(s);
    // The goalie marked "1" starts; "01" starts nobody.
    Erase(s.txtG(1));
    Type(s.txtG(3), "1");
    // The whole text "01" is set in one step. Though it reads as the number 1, it neither replaces
    // row 9 at RW nor makes the lines refused.
    Box(s, RWEven, 20).userSetText("01");
    FrmGame& game = app().frmGame();
    // The sentinel "kept" shows that the goalie cell is overwritten with AG3, not merely filled
    // when empty.
    game.lblNameAway(6).Caption = "kept";
    s.cmdClose.userClick();
    EXPECT_EQ(game.lblNameAway(1).Caption, "A1");   // LW line 1
    EXPECT_EQ(game.lblNameAway(2).Caption, "A13");  // LD pair 1
    EXPECT_EQ(game.lblNameAway(3).Caption, "A5");   // C line 1
    EXPECT_EQ(game.lblNameAway(4).Caption, "A16");  // RD pair 1
    EXPECT_EQ(game.lblNameAway(5).Caption, "A9");   // RW line 1
    EXPECT_EQ(game.lblNameAway(6).Caption, "AG3");
    EXPECT_EQ(game.lblNameHome(1).Caption, "");
    EXPECT_FALSE(game.Visible());
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(app().isLoaded<FrmLineupA>());
    FrmLineupH& h = app().frmLineupH();
    EXPECT_TRUE(h.Visible());
    // The home sheet's caption joins the home store's team name with " Lineups".
    EXPECT_EQ(h.Caption, "Home Town Lineups");
}

TEST_F(SheetTest, DropThePuckChecksTheHomeSheetAndPutsItsStartersOnTheBoard) {
    FrmLineupH& h = app().frmLineupH();
    names(h, "H");
    h.Show();
    host.expectMsgBox("Lines are inputted incorrectly, please fix!");
    host.expectMsgBox("Please select a goalie!");
    h.cmdClose.userClick();
    EXPECT_EQ(app().frmGame().lblNameHome(1).Caption, "");

    TypeValidLines(h);
    h.cmdClose.userClick();
    EXPECT_EQ(app().frmGame().lblNameHome(3).Caption, "H5");
    EXPECT_EQ(app().frmGame().lblNameHome(6).Caption, "HG1");
    // The game starts: the sheet stays loaded behind the game screen as the home lines.
    EXPECT_FALSE(h.Visible());
    EXPECT_TRUE(app().isLoaded<FrmLineupH>());
    EXPECT_TRUE(app().frmGame().Visible());
}

// modeView shows the sheet for a game in progress under the given team name. It hides the set-up
// controls and swaps cmdClose for cmdClose2.
TEST_F(SheetTest, DuringAGameTheSheetIsShownWithoutItsSetUpControlsAndCloseHidesIt) {
    FrmLineupA& s = app().frmLineupA();
    Type(Box(s, LWEven, 2), "3");
    app().dispatch([&] { s.modeView("Rivals"); });
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.Caption, "Rivals Lineups");
    for (ui::Control* c : std::vector<ui::Control*>{&s.lbl26, &s.lbl27, &s.filData, &s.lstTeams, &s.cmdEdit, &s.cmdSave, &s.cmdClose})
        EXPECT_FALSE(c->Visible) << c->displayName();
    EXPECT_TRUE(s.cmdClose2.Visible);
    for (ui::Control* c : std::vector<ui::Control*>{&s.cmdClear, &s.cmdGoalie, &s.cmdInjury}) EXPECT_TRUE(c->Visible) << c->displayName();
    // The lines can still be changed there.
    Type(Box(s, LWEven, 3), "1");
    EXPECT_EQ(Box(s, LWEven, 3).Text, "1");

    // Closing only hides the sheet: on the second view the "3" typed before the first one is still
    // there, and the set-up button stays hidden.
    s.cmdClose2.userClick();
    EXPECT_FALSE(s.Visible());
    app().dispatch([&] { s.modeView("Rivals"); });
    EXPECT_EQ(Box(s, LWEven, 2).Text, "3");
    EXPECT_FALSE(s.cmdClose.Visible);
}

// Unloading discards the names, lines and injuries. The next accessor call builds a new sheet,
// which again has 14 invalid columns and locked power-play boxes.
TEST_F(SheetTest, UnloadDropsTheSheetAndTheNextTouchBringsBackItsDesign) {
    FrmLineupH& s = app().frmLineupH();
    names(s, "H");
    TypeValidLines(s);
    s.lblInjury(4).Caption = "3";
    app().dispatch([&] { s.cmdUnload.press(); });
    EXPECT_FALSE(app().isLoaded<FrmLineupH>());
    FrmLineupH& again = app().frmLineupH();
    EXPECT_EQ(again.lblSkater(1).Caption, "");
    EXPECT_EQ(Box(again, LWEven, 1).Text, "");
    EXPECT_EQ(again.lblInjury(4).Caption, "0");
    EXPECT_EQ(again.txtG(1).Text, "");
    EXPECT_EQ(again.invalidColumns(), 14);
    EXPECT_TRUE(Box(again, LWPP, 1).Locked);
}

}  // namespace
