// The game screen's design: one table serves both halves, the visible cells lie inside the
// window without covering one another, and the controls other subsystems rely on start in
// their design state.
#include <gtest/gtest.h>

#include "game/flow/board_colors.h"
#include "game_fixture.h"

namespace {

using game_test::GameTest;

// Uses the GameTest fixture's game screen with no setup of its own.
class BoardLayoutTest : public GameTest {};

// The home name of a family is the away name with "Away" turned into "Home" or a final "A"
// into "H"; the view gives each side its own.
TEST_F(BoardLayoutTest, EachFamilyHasItsAwayAndItsHomeTwinInTheViewOfItsSide) {
    FrmGame& g = game();
    // Each side view is expected to refer to the form's own controls, not to copies, which the
    // address checks below confirm.
    FrmGame::SideCells away = g.side(Side::Away), home = g.side(Side::Home);
    // Changes only the first "Away" to "Home"; otherwise a final 'A' becomes 'H', so "fraFCA"
    // gives "fraFCH"; any other name comes back unchanged.
    auto twin = [](std::string name) {
        if (auto at = name.find("Away"); at != std::string::npos) return name.replace(at, 4, "Home");
        if (name.back() == 'A') name.back() = 'H';
        return name;
    };
    // Counts the families that board_cells.inc expands, so an empty include cannot pass.
    int families = 0;
// RK_BOARD_CELLS handles control arrays with index bounds. Bounds are read from the away array and
// the top from the home one; for first 1 and last 6 the count must be 6.
#define RK_BOARD_CELLS(K, view, a, h, first, last)                                 \
    EXPECT_EQ(&away.view, &g.a);                                                   \
    EXPECT_EQ(&home.view, &g.h);                                                   \
    EXPECT_EQ(twin(#a), #h);                                                       \
    EXPECT_EQ(g.a.name(), #a);                                                     \
    EXPECT_EQ(g.a.LBound(), first);                                                \
    EXPECT_EQ(g.h.UBound(), last);                                                 \
    EXPECT_EQ(g.a.Count(), (last) - (first) + 1);                                  \
    ++families;
// RK_BOARD_CELL handles single controls, where only the view aliasing and the name pairing are
// checked.
#define RK_BOARD_CELL(K, view, a, h) \
    EXPECT_EQ(&away.view, &g.a);     \
    EXPECT_EQ(&home.view, &g.h);     \
    EXPECT_EQ(twin(#a), #h);         \
    ++families;
#include "game/flow/board_cells.inc"
#undef RK_BOARD_CELL
#undef RK_BOARD_CELLS
    // A floor well above zero shows that the include really listed the board's families.
    EXPECT_GT(families, 100);
    // Each header column is one control array whose index 1 serves away and index 2 serves home.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(away.header(k).Index, 1);
        EXPECT_EQ(home.header(k).Index, 2);
    }
    EXPECT_EQ(away.header(3).Name, "lblC");
}

TEST_F(BoardLayoutTest, TheVisibleCellsLieInsideTheWindowAndCoverNoOtherCell) {
    FrmGame& g = game();
    EXPECT_EQ(g.Caption, "Rinkora");
    EXPECT_EQ(g.BackColor, BoardBackColor);
    // Controls inside a container are left out here, since the frame-size loop below checks them
    // against their frame.
    std::vector<const ui::Control*> shown;
    for (const ui::Control* c : g.controls())
        if (c->Visible && !c->Container) shown.push_back(c);
    // The size floor stops the bounds and overlap checks from passing on an empty list.
    ASSERT_GT(shown.size(), 700u);
    for (const ui::Control* c : shown) {
        EXPECT_GE(c->Left, 0) << c->displayName();
        EXPECT_GE(c->Top, 0) << c->displayName();
        EXPECT_LE(c->Left + c->Width, g.ScaleWidth) << c->displayName();
        EXPECT_LE(c->Top + c->Height, g.ScaleHeight) << c->displayName();
    }
    int overlaps = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Control& a = *shown[i];
            const ui::Control& b = *shown[j];
            // The comparisons use <=, so cells that only share an edge count as apart.
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                               b.Top + b.Height <= a.Top;
            // Only the first nine overlaps are reported by name to keep the output short; the
            // total is still checked afterwards.
            if (!apart && ++overlaps < 10) ADD_FAILURE() << a.displayName() << " covers " << b.displayName();
        }
    EXPECT_EQ(overlaps, 0);
    // The extra skater's card and its button fit inside their frame.
    for (const ui::Control* c : g.controls())
        if (c->Container == &g.fraExtraSkaterA) {
            EXPECT_LE(c->Left + c->Width, g.fraExtraSkaterA.Width) << c->displayName();
            EXPECT_LE(c->Top + c->Height, g.fraExtraSkaterA.Height) << c->displayName();
        }
}

TEST_F(BoardLayoutTest, TheControlsOfLaterPlaysStartInTheirDesignState) {
    FrmGame& g = game();
    EXPECT_FALSE(g.cmdNextPeriod.Enabled);
    EXPECT_EQ(g.cmdNextPeriod.Caption, "NEXT PERIOD");
    EXPECT_FALSE(g.cmdEndGame.Visible);
    EXPECT_FALSE(g.cmdClose.Visible);
    EXPECT_EQ(g.cmdFO.Caption, "FO");
    EXPECT_EQ(g.cmdLPTie.Caption, "LP TIE");
    EXPECT_EQ(g.cmdAstMaj.Caption, "AST / MAJ");
    EXPECT_FALSE(g.mnuEndGame.Visible);
    EXPECT_TRUE(g.mnuInj.Enabled);
    // The default game options all start checked.
    for (ui::MenuItem* m : {&g.mnu43, &g.mnu33, &g.mnuOT, &g.mnuOT5, &g.mnuSO, &g.mnuNoOT}) EXPECT_TRUE(m->Checked) << m->Name;
    EXPECT_FALSE(g.mnuOptInj.Checked);
    EXPECT_FALSE(g.mnuSound.Checked);
    // Exactly three top-level menus are expected, in this order.
    ASSERT_EQ(g.menus().size(), 3u);
    EXPECT_EQ(g.menus()[0]->Caption, "Game");
    EXPECT_EQ(g.menus()[1]->Caption, "Options");
    EXPECT_EQ(g.menus()[2]->Caption, "View");

    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = g.side(s);
        const std::string team = s == Side::Away ? "Away" : "Home";
        EXPECT_FALSE(t.cmdAL.Enabled);
        EXPECT_EQ(t.lblAL(1).Caption, "Auto Line");
        EXPECT_EQ(t.lblAL(1).BackColor, AutoLineCaptionColor);
        EXPECT_EQ(t.fraFC.Caption, team + " Forecheckers");
        EXPECT_EQ(t.fraPhy.Caption, team + " Physical Play");
        EXPECT_EQ(t.optFC1.ToolTipText, "1 Forechecker");
        EXPECT_EQ(t.optFC3.ToolTipText, "3 Forecheckers");
        for (ui::OptionButton* o : {&t.optFC2, &t.optMed}) {
            EXPECT_EQ(o->ForeColor, ui::vbRed);
            EXPECT_TRUE(o->Font.Bold);
        }
        // The name pickers of rows 0..6 start hidden.
        for (int p = 0; p <= 6; ++p) EXPECT_FALSE(t.cboName(p).Visible) << p;
        EXPECT_FALSE(t.cboPen(0).Visible);
        EXPECT_FALSE(t.cboPenTimer(0).Visible);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(t.lblPenBox(k).BackColor, BoxSlotRestColor);
            // The three penalty-box slots stack 210 units apart from 3840, so slot 3 sits at 4260.
            EXPECT_EQ(t.lblPenBox(k).Top, 3840 + 210 * (k - 1));
        }
        EXPECT_EQ(t.lblTeamName(1).ToolTipText, "Click to View Lineup");
        EXPECT_EQ(t.lblG(1).ToolTipText, "Click to View Scoring Summary");
        EXPECT_EQ(t.lblSOG(1).ToolTipText, "Click to View Game Stats");
        EXPECT_EQ(t.lblPIM(1).ToolTipText, "Click to View Penalty Summary");
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(t.header(k).BackColor, ButtonTextColor);
            EXPECT_EQ(t.header(k).ForeColor, HeaderTextColor);
            EXPECT_EQ(t.header(k).ToolTipText, "Click for Delayed Penalty");
            EXPECT_FALSE(t.lblWide(k).Visible);
            EXPECT_EQ(t.lblSH0(k).BackColor, GreyRestColor);
            EXPECT_EQ(t.lblFO(k).BackColor, RestColor);
        }
    }
    EXPECT_EQ(g.lblTime(0).ToolTipText, "Click to View Game Log");
    EXPECT_EQ(g.lblTime(0).BackColor, ButtonTextColor);
}

}  // namespace
