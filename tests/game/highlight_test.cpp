// The highlighting procedures, from the card texts a play writes into instruction line 2:
// each case names every cell it lights, and nothing else of the board may change. Each
// table runs for both twins.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_pick.h"
#include "game_fixture.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "platform/runtime/basic.h"

namespace {

using game_test::Changed;
using game_test::GameTest;
using game_test::Names;
using game_test::Snapshot;
using game_test::Take;

// A cell by its family in the per-side view and its element.
struct Cell {
    // With element, a BoardPick picks one control family out of a SideCells view, so a case can
    // list its cells once and the test can resolve them on whichever side it runs.
    BoardPick family;
    // For the skater families this is the position from 1 (LW) to 5 (RW). For the goalie rate
    // families it is the shot column from 0 to 5.
    int element;
};

class HighlightTest : public GameTest {
protected:
    // The board is filled with sample values, so every cell has content whose change the snapshots
    // can catch.
    HighlightTest() { game_test::FillSampleBoard(app()); }
    FrmGame& g() { return game(); }
    // The listed cells are resolved on side s in list order, so they can be compared by name with
    // what a procedure changed.
    std::vector<const ui::Control*> cells(Side s, const std::vector<Cell>& list) {
        std::vector<const ui::Control*> v;
        FrmGame::SideCells t = g().side(s);
        for (const Cell& c : list) v.push_back(&c.family(t)(c.element));
        return v;
    }
    // Runs a procedure on a board at rest and returns the cells it changed, each checked
    // to have turned green.
    std::vector<const ui::Control*> lit(const std::function<void()>& procedure) {
        // Clearing first puts every cell at rest. Any cell the procedure lights then differs from
        // the snapshot, whereas a cell left green from an earlier case would not show up as
        // changed.
        g().modeClear();
        const Snapshot before = Take(g());
        procedure();
        std::vector<const ui::Control*> changed = Changed(before, Take(g()));
        // Changed returns every cell that differs from the snapshot, so a procedure that alters
        // any cell other than by turning it green fails here.
        for (const ui::Control* c : changed) EXPECT_EQ(c->BackColor, ClickNextColor) << c->displayName();
        return changed;
    }
};

// A shot lights all nine goalie rate families in one column k, from goal to out of play.
std::vector<Cell> GoalieColumn(int k) {
    return {{RK_PICK(lblGoalRate), k}, {RK_PICK(lblRebRate), k}, {RK_PICK(lblHeldRate), k},
            {RK_PICK(lblDLDRate), k},  {RK_PICK(lblDRDRate), k}, {RK_PICK(lblDLWRate), k},
            {RK_PICK(lblDRWRate), k},  {RK_PICK(lblDCRate), k},  {RK_PICK(lblOOPRate), k}};
}

// a is taken by value, so the caller's list stays as it was while b is appended to the copy.
std::vector<Cell> Plus(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(HighlightTest, AShotLightsTheDefendingGoaliesColumnAndTheDefendersTheReadOutNames) {
    struct Case {
        const char* line2;
        int column;
        std::vector<Cell> defenders;
    };
    // "Blocked if" followed by a position lights that defender's lblBlkRate, and "Wide shot if
    // DEF" lights lblDefRate. The positions map LW 1, LD 2, C 3, RD 4, RW 5, and a trailing "(BLK
    // 5+)" is allowed. A lowercase word, a leading blank, other text or an empty line lights only
    // the goalie column at ShotColumn.
    const Case cases[] = {
        {"Blocked if LW", 3, {{RK_PICK(lblBlkRate), 1}}},
        {"Blocked if LD (BLK 5+)", 2, {{RK_PICK(lblBlkRate), 2}}},
        {"Blocked if C", 0, {{RK_PICK(lblBlkRate), 3}}},
        {"Blocked if RD", 4, {{RK_PICK(lblBlkRate), 4}}},
        {"Blocked if RW", 5, {{RK_PICK(lblBlkRate), 5}}},
        {"Wide shot if DEF LW", 1, {{RK_PICK(lblDefRate), 1}}},
        {"Wide shot if DEF LD", 1, {{RK_PICK(lblDefRate), 2}}},
        {"Wide shot if DEF C (DEF 6+)", 2, {{RK_PICK(lblDefRate), 3}}},
        {"Wide shot if DEF RD", 3, {{RK_PICK(lblDefRate), 4}}},
        {"Wide shot if DEF RW", 4, {{RK_PICK(lblDefRate), 5}}},
        {"blocked if LD", 2, {}},  // case counts
        {"On net", 1, {}},
        {"", 5, {}},  // a breakaway empties the line
        {" Blocked if LW", 0, {}},
    };
    for (Side shooter : {Side::Away, Side::Home}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shooter == Side::Away ? "away shot: " : "home shot: ") + c.line2);
            g().lblCom(2).Caption = c.line2;
            // ShotColumn chooses which goalie column lights. For example, column 3 with "Blocked
            // if LW" lights the nine rate cells at element 3 and lblBlkRate(1).
            app().state().ShotColumn = static_cast<int16_t>(c.column);
            const auto changed = lit([&] { shooter == Side::Away ? g().modeShotAway() : g().modeShotHome(); });
            // Every lit cell is on the side that did not shoot.
            EXPECT_EQ(Names(changed), Names(cells(Other(shooter), Plus(GoalieColumn(c.column), c.defenders))));
        }
    }
}

TEST_F(HighlightTest, TheActionLineLightsTheDefendersItNames) {
    struct Case {
        const char* line2;
        std::vector<Cell> lit;
    };
    auto def = [](int p) { return Cell{RK_PICK(lblDefRate), p}; };
    auto take = [](int p) { return Cell{RK_PICK(lblTakeRate), p}; };
    auto hit = [](int p) { return Cell{RK_PICK(lblHitRate), p}; };
    auto pen = [](int p) { return Cell{RK_PICK(lblPenRate), p}; };
    // The entry at index 0 is blank, so pos[p] gives the position name for p from 1 to 5.
    const char* pos[] = {"", "LW", "LD", "C", "RD", "RW"};
    std::vector<Case> cases;
    // The reserve holds all 20 built texts without a reallocation; moving the strings could leave
    // the stored c_str pointers dangling.
    std::vector<std::string> texts;  // keeps the built texts alive
    texts.reserve(40);
    // Each position gets four phrases. Forced Dump In lights lblDefRate, Takeaway lights
    // lblTakeRate, Loose Puck lights lblHitRate and Penalty lights lblPenRate. For example, p = 3
    // builds "Takeaway if C (TAKE 4+)", which lights lblTakeRate(3).
    for (int p = 1; p <= 5; ++p) {
        cases.push_back({texts.emplace_back(std::string("Forced Dump In if ") + pos[p]).c_str(), {def(p)}});
        cases.push_back({texts.emplace_back(std::string("Takeaway if ") + pos[p] + " (TAKE 4+)").c_str(), {take(p)}});
        cases.push_back({texts.emplace_back(std::string("Loose Puck if ") + pos[p]).c_str(), {hit(p)}});
        cases.push_back({texts.emplace_back(std::string("Penalty if ") + pos[p]).c_str(), {pen(p)}});
    }
    // "any" lights all five skater penalty cells and the goalie's penalty cell.
    cases.push_back({"Penalty if any", {pen(1), pen(2), pen(3), pen(4), pen(5), {RK_PICK(lblGoaliePen), 1}}});
    // An interception lights the lblDefRate cells of both positions in the listed pairs, in the
    // order the pair names them. LW+RW, the wrong case of "takeaway" or "If", and other text light
    // nothing.
    cases.push_back({"Interception if LD+RD", {def(2), def(4)}});
    cases.push_back({"Interception if LW+LD (DEF 7+)", {def(1), def(2)}});
    cases.push_back({"Interception if RW+RD", {def(5), def(4)}});
    cases.push_back({"Interception if C+LW", {def(3), def(1)}});
    cases.push_back({"Interception if C+RW", {def(3), def(5)}});
    cases.push_back({"Interception if LW+RW", {}});
    cases.push_back({"takeaway if LD", {}});
    cases.push_back({"Takeaway If LD", {}});
    cases.push_back({"Clean pass", {}});
    cases.push_back({"", {}});
    for (Side defending : {Side::Away, Side::Home}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(defending == Side::Away ? "away defends: " : "home defends: ") + c.line2);
            g().lblCom(2).Caption = c.line2;
            const auto changed = lit([&] { defending == Side::Away ? g().modeDefA() : g().modeDefH(); });
            // The lit cells are all on the defending side.
            EXPECT_EQ(Names(changed), Names(cells(defending, c.lit)));
        }
    }
}

TEST_F(HighlightTest, TheLoosePuckLineLightsThePlayersItNamesAtItsBeginningOrItsEnd) {
    struct Case {
        const char* line2;
        std::vector<std::pair<Side, int>> lp;
    };
    // A "Home" or "Vis." prefix with a position lights that player's lblLPRate only at the start
    // or the end of the line. "The Home C line" has it in the middle, "home C" is lowercase, and
    // "Off"/"Def" are other prefixes, so none of these lights anything.
    const Case cases[] = {
        {"Home C vs Vis. C", {{Side::Home, 3}, {Side::Away, 3}}},
        {"Vis. LW wins it", {{Side::Away, 1}}},
        {"Winner: Home RD", {{Side::Home, 4}}},
        {"Home LD", {{Side::Home, 2}}},
        {"Vis. RW vs Home RW", {{Side::Away, 5}, {Side::Home, 5}}},
        {"Off LW vs Def RD", {}},
        {"home C", {}},
        {"The Home C line", {}},
        {"Puck to the Home C", {{Side::Home, 3}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        g().lblCom(2).Caption = c.line2;
        const auto changed = lit([&] { g().modeLoosePuck(); });
        std::vector<const ui::Control*> expected;
        // The expected cells follow the order in which the line names the players.
        for (auto [s, p] : c.lp) expected.push_back(&g().side(s).lblLPRate(p));
        EXPECT_EQ(Names(changed), Names(expected));
    }
}

TEST_F(HighlightTest, APossibleInjuryMarksThePlayersInjuryCellAndAsksOnlyWithInjuriesOn) {
    struct Case {
        const char* line2;
        bool injuriesOn;
        Side side;
        int position;
        bool asks;
    };
    const Case cases[] = {
        {"FO: INJ? Vis. RD", true, Side::Away, 4, true},   {"FO: INJ? Home C", true, Side::Home, 3, true},
        {"FO: INJ? Home LW", true, Side::Home, 1, true},   {"FO: INJ? Vis. LW", true, Side::Away, 1, true},
        {"FO: INJ? Home RW", true, Side::Home, 5, true},   {"FO: INJ? Vis. LD", true, Side::Away, 2, true},
        {"FO: INJ? Vis. RD", false, Side::Away, 4, false}, {"FO: INJ? Home C", false, Side::Home, 3, false},
    };
    // The injury chart deals its card from the game's deck when it first shows.
    writeCards(game_test::CardFile(200));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line2) + (c.injuriesOn ? " (injuries on)" : " (injuries off)"));
        host.clearRecords();
        // The injury switch is set per case, because it decides whether the same text asks about
        // an injury.
        app().state().InjuriesOn = c.injuriesOn ? 1 : 0;
        g().lblCom(2).Caption = c.line2;
        // With injuries on, exactly one "Possible Injury" box is expected during the procedure.
        if (c.asks) host.expectMsgBox("Possible Injury");
        const auto changed = lit([&] { g().modeLoosePuck(); });
        FrmGame::SideCells t = g().side(c.side);
        std::vector<const ui::Control*> expected = {&t.lblLPRate(c.position)};
        // With injuries on, the player's lblInj lights beside its lblLPRate; with injuries off,
        // only the loose-puck cell lights.
        if (c.asks) expected.push_back(&t.lblInj(c.position));
        EXPECT_EQ(Names(changed), Names(expected));
        // This is an ASSERT, so boxes()[0] below is read only when a box was recorded.
        ASSERT_EQ(host.boxes().size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(host.boxes()[0].prompt, "Possible Injury");
            EXPECT_EQ(host.boxes()[0].title, "Check for Injury");
            EXPECT_EQ(host.boxes()[0].buttons, ui::vbOKOnly);
            // The marked injury cell is also drawn in button text.
            EXPECT_EQ(t.lblInj(c.position).ForeColor, ButtonTextColor);
        }
    }
    // One blank more is no injury text, and no longer ends with the player either.
    app().state().InjuriesOn = 1;
    host.clearRecords();
    // A trailing blank makes the text end with something other than a player, so nothing lights
    // and no box appears.
    g().lblCom(2).Caption = "FO: INJ? Home C ";
    EXPECT_EQ(Names(lit([&] { g().modeLoosePuck(); })), "");
    EXPECT_TRUE(host.boxes().empty());
}

// The team colours a clear puts back: a literal no 32-bit number holds paints black, as a
// text without a number does, instead of stopping the game.
TEST_F(HighlightTest, ClearPaintsBlackForAColourLiteralPastThirtyTwoBits) {
    // In the away team's colour cells, lblCol1 and lblCol2 give lblInj its back and fore colours,
    // and lblCol3 and lblCol4 give them to lblAstRate(6). The first three literals below all paint
    // black, while "&HFF&" gives 0xFF.
    app().frmAway().lblCol1(1).Caption = "99999999999";
    app().frmAway().lblCol2(1).Caption = "&H100000000";
    app().frmAway().lblCol3(1).Caption = "3000000000";
    app().frmAway().lblCol4(1).Caption = "&HFF&";
    g().modeClear();
    FrmGame::SideCells t = g().side(Side::Away);
    EXPECT_EQ(t.lblInj(1).BackColor, 0u);
    EXPECT_EQ(t.lblInj(1).ForeColor, 0u);
    EXPECT_EQ(t.lblAstRate(6).BackColor, 0u);
    EXPECT_EQ(t.lblAstRate(6).ForeColor, 0xFFu);
}

TEST_F(HighlightTest, ClearPutsEveryLitCellBackToRestAndLeavesTheRestOfTheBoardAlone) {
    app().frmAway().lblCol1(1).Caption = "&HFF0000";
    app().frmAway().lblCol2(1).Caption = "16777215";
    app().frmAway().lblCol3(1).Caption = "&HFFFF&";
    app().frmAway().lblCol4(1).Caption = "&H80";
    // An empty caption and a word that is not a number both paint the home cells black.
    app().frmHome().lblCol3(1).Caption = "";  // no colour: black
    app().frmHome().lblCol4(1).Caption = "blue";
    // Everything lit, shown and enabled, as plays may leave the board.
    for (ui::Control* c : g().controls()) {
        c->BackColor = ClickNextColor;
        c->ForeColor = ButtonTextColor;
        c->Visible = true;
        c->Enabled = true;
    }
    const Snapshot before = Take(g());
    g().modeClear();

    struct Rest {
        BoardPick family;
        int first, last;
        ui::Color back;
    };
    // Each family is reset from element first to element last. The goalie columns start at 0, and
    // lblGoaliePen has only element 1. lblWide keeps ClickNextColor but is hidden below.
    const Rest rests[] = {
        {RK_PICK(lblFO), 1, 5, RestColor},          {RK_PICK(lblLPRate), 1, 5, RestColor},
        {RK_PICK(lblShot0), 1, 5, RestColor},       {RK_PICK(lblShot5), 1, 5, RestColor},
        {RK_PICK(lblShot3), 1, 5, RestColor},       {RK_PICK(lblGiveRange), 1, 5, RestColor},
        {RK_PICK(lblPassRange), 1, 5, RestColor},   {RK_PICK(lblAstRange), 1, 5, RestColor},
        {RK_PICK(lblIceRate), 1, 5, RestColor},     {RK_PICK(lblAst0), 1, 5, RestColor},
        {RK_PICK(lblAst4), 1, 5, RestColor},        {RK_PICK(lblTakeRate), 1, 5, RestColor},
        {RK_PICK(lblHitRate), 1, 5, RestColor},     {RK_PICK(lblDefRate), 1, 5, RestColor},
        {RK_PICK(lblPenRate), 1, 5, RestColor},     {RK_PICK(lblMajRate), 1, 5, RestColor},
        {RK_PICK(lblMinRate), 1, 5, RestColor},     {RK_PICK(lblMisRate), 1, 5, RestColor},
        {RK_PICK(lblGoaliePen), 1, 1, RestColor},   {RK_PICK(lblBlkRate), 1, 5, RestColor},
        {RK_PICK(lblGoalRate), 0, 5, RestColor},    {RK_PICK(lblHeldRate), 0, 5, RestColor},
        {RK_PICK(lblOOPRate), 0, 5, RestColor},     {RK_PICK(lblBrkRate), 1, 5, GreyRestColor},
        {RK_PICK(lblBrk), 1, 5, GreyRestColor},     {RK_PICK(lblSH0), 1, 5, GreyRestColor},
        {RK_PICK(lblSH5), 1, 5, GreyRestColor},     {RK_PICK(lblPass), 1, 5, GreyRestColor},
        {RK_PICK(lblAstRate), 1, 5, GreyRestColor}, {RK_PICK(lblMis), 1, 5, RestColor},
        {RK_PICK(lblWide), 1, 5, ClickNextColor},
    };
    for (Side s : {Side::Away, Side::Home}) {
        SCOPED_TRACE(s == Side::Away ? "away" : "home");
        FrmGame::SideCells t = g().side(s);
        for (const Rest& r : rests)
            for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(r.family(t)(i).BackColor, r.back) << r.family(t)(i).displayName();
        // The misconduct cells are disabled and the wide-shot cells hidden, beyond their colours.
        for (int p = 1; p <= 5; ++p) {
            EXPECT_FALSE(t.lblMis(p).Enabled);
            EXPECT_FALSE(t.lblWide(p).Visible);
        }
        // The extra skater keeps what the plays gave him; names, headers and captions too.
        for (ui::Label* l : {&t.lblFO(0), &t.lblBlkRate(0), &t.lblSH3(0), &t.lblInj(0), &t.lblWide(0), &t.lblName(1),
                             &t.lblDef(2), &t.lblGive(3), &t.lblGoal(1), &t.header(4), &t.lblPenBox(1), &t.lblFor(2)})
            EXPECT_TRUE(Take(g())[l] == before.at(l)) << l->displayName();
    }
    FrmGame::SideCells away = g().side(Side::Away), home = g().side(Side::Home);
    // Elements 1 to 6 of lblInj take the team's first colour as back colour and the second as fore
    // colour, on each side.
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(away.lblInj(p).BackColor, 0xFF0000u);
        EXPECT_EQ(away.lblInj(p).ForeColor, 0xFFFFFFu);
        // The home colour is compared with the runtime's own parse of the same caption.
        EXPECT_EQ(home.lblInj(p).BackColor, rt::ColorFromLiteral(app().frmHome().lblCol1(1).Caption));
    }
    EXPECT_EQ(away.lblAstRate(6).BackColor, 0xFFFFu);
    EXPECT_EQ(away.lblAstRate(6).ForeColor, 0x80u);
    EXPECT_EQ(home.lblAstRate(6).BackColor, 0u);
    EXPECT_EQ(home.lblAstRate(6).ForeColor, 0u);
    EXPECT_TRUE(Take(g())[&g().lblCom(3)] == before.at(&g().lblCom(3)));
}

TEST_F(HighlightTest, ThePuckTurnsItsTeamsHeadersGreenAndKeepsARedHeaderRed) {
    for (Side withPuck : {Side::Away, Side::Home}) {
        SCOPED_TRACE(withPuck == Side::Away ? "away puck" : "home puck");
        const Side other = Other(withPuck);
        FrmGame::SideCells own = g().side(withPuck), them = g().side(other);
        for (int k = 1; k <= 5; ++k) {
            // The team with the puck starts with non-green headers, and the other team's headers
            // start green, so both recolourings show.
            own.header(k).BackColor = ButtonTextColor;
            them.header(k).BackColor = ClickNextColor;
            them.header(k).ForeColor = ButtonTextColor;
        }
        // A red header on either side must stay red through the recolouring.
        them.header(3).BackColor = AlertColor;  // a penalised centre
        them.header(3).ForeColor = HeaderTextColor;
        own.header(5).BackColor = AlertColor;
        // The procedure sets LineOnIce to 1 from 0.
        app().state().LineOnIce = 0;
        withPuck == Side::Away ? g().modePosAway() : g().modePosHome();
        EXPECT_EQ(app().state().LineOnIce, 1);
        for (int k = 1; k <= 5; ++k) {
            if (k == 5) {
                EXPECT_EQ(own.header(k).BackColor, AlertColor);
            } else {
                EXPECT_EQ(own.header(k).BackColor, ClickNextColor) << k;
                EXPECT_EQ(own.header(k).ForeColor, ButtonTextColor) << k;
            }
            // The other team's headers rest in button text on header text, except its red header
            // 3.
            EXPECT_EQ(them.header(k).BackColor, k == 3 ? AlertColor : ButtonTextColor) << k;
            EXPECT_EQ(them.header(k).ForeColor, HeaderTextColor) << k;
        }
    }
}

TEST_F(HighlightTest, AChangeOfPlayersRecoloursTheWholeHeaderRowByWhetherItHasThePuck) {
    for (Side s : {Side::Away, Side::Home}) {
        SCOPED_TRACE(s == Side::Away ? "away" : "home");
        FrmGame::SideCells t = g().side(s), other = g().side(Other(s));
        app().state().LineOnIce = 0;
        for (int k = 1; k <= 5; ++k) t.header(k).BackColor = ButtonTextColor;
        // One green header in the row is enough to turn all five green, the red header 4 included.
        t.header(1).BackColor = ClickNextColor;
        t.header(4).BackColor = AlertColor;
        other.header(2).BackColor = ClickNextColor;
        s == Side::Away ? g().modePosColA() : g().modePosColH();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(t.header(k).BackColor, ClickNextColor) << k;
            EXPECT_EQ(t.header(k).ForeColor, ButtonTextColor) << k;
        }
        // No green header: the row rests, its red header too; the other row is not touched.
        t.header(1).BackColor = AlertColor;
        for (int k = 2; k <= 5; ++k) t.header(k).BackColor = ButtonTextColor;
        s == Side::Away ? g().modePosColA() : g().modePosColH();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(t.header(k).BackColor, ButtonTextColor) << k;
            EXPECT_EQ(t.header(k).ForeColor, HeaderTextColor) << k;
        }
        EXPECT_EQ(other.header(2).BackColor, ClickNextColor);
        EXPECT_EQ(app().state().LineOnIce, 0);
    }
}

}  // namespace
