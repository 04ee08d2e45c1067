#include "game/lines/auto_line_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/program.h"
#include "game/flow/cell_count.h"
#include "game/flow/frm_game.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

namespace lines {
namespace {

using Cells = AutoLineSheet::Cells;

// A sheet whose draw keeps choosing line 4 must not hold the game up for ever.
constexpr int kMaxRedraws = 100;

// The number a sheet cell holds.
double Num(const ui::Label& l) { return ::Num(l.Caption); }
void Put(ui::Label& l, double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) l.Caption = std::to_string(static_cast<long long>(v));
    else l.Caption = rt::CStr(v);
}

// A slot box names line k when it reads k as a number, as the validator and the pickers
// read it: a box reading " 2" stands in line 2 for every part of the game alike.
bool InLine(const ui::TextBox& box, int k) { return !box.Text.empty() && rt::Val(box.Text) == k; }

// One computed cell of a band row: the share of line `share` (0: none) plus or copied
// from the cell `from` of the same row (0: none).
struct Step {
    int cell, share, from;
};
// A test: when the cell holds at least the number drawn, the row's result is `line`.
struct Test {
    int cell, line;
};
struct BandRow {
    int onIce;        // the line (pair) this row serves; 0: none on the ice
    int total;        // the totals cell of the row
    std::vector<Step> steps;
    std::vector<Test> tests;
};

const BandRow kForwardRows[] = {
    {0, 6, {{2, 1, 0}, {3, 2, 2}, {4, 3, 3}}, {{5, 4}, {4, 3}, {3, 2}, {2, 1}}},
    {1, 5, {{3, 2, 2}, {4, 3, 3}}, {{5, 4}, {4, 3}, {3, 2}}},
    {2, 4, {{2, 1, 0}, {3, 0, 2}, {4, 3, 3}}, {{5, 4}, {4, 3}, {3, 1}, {2, 1}}},
    {3, 3, {{2, 1, 0}, {3, 2, 2}, {4, 0, 3}}, {{5, 4}, {4, 2}, {3, 2}, {2, 1}}},
    {4, 2, {{2, 1, 0}, {3, 2, 2}}, {{5, 3}, {4, 3}, {3, 2}, {2, 1}}},
};
const BandRow kDefenceRows[] = {
    {0, 6, {{2, 1, 1}, {3, 2, 2}}, {{4, 3}, {3, 2}, {2, 1}}},
    {1, 5, {{3, 2, 2}}, {{4, 3}, {3, 2}}},
    {2, 4, {{2, 1, 1}, {3, 0, 2}}, {{4, 3}, {3, 1}}},
    {3, 3, {{2, 1, 1}}, {{3, 2}, {2, 1}}},
};

// Adds a line's cells 1..24 as a 16-bit whole number, rounded after each addition. Past
// the range it stays at the bound rather than failing the play.
double Weight(const Cells& cells) {
    double sum = 0;
    for (int i = 1; i <= lineup::kRows; ++i)
        sum = std::clamp(rt::RoundHalfEven(sum + Num(cells(i))), double(INT16_MIN), double(INT16_MAX));
    return sum;
}

// Fills one band row and writes its result. A row whose total is 0 has no shares: its
// bounds are worked out with every share 0 and the line on the ice stays (line 1 where
// none is on), since no other line has time left to weigh.
void Band(Cells& row, const BandRow& b, const double* weights, double total, int r, ui::Label& result) {
    for (const Step& s : b.steps) {
        if (s.share == 0) {
            row(s.cell).Caption = row(s.from).Caption;
            continue;
        }
        const double share = total == 0 ? 0 : rt::RoundHalfEven(weights[s.share] / total * 100);
        Put(row(s.cell), share + (s.from ? Num(row(s.from)) : 0));
    }
    for (const Test& t : b.tests)
        if (Num(row(t.cell)) >= r) result.Caption = std::to_string(t.line);
    if (total == 0) result.Caption = std::to_string(b.onIce ? b.onIce : 1);
}

// Under three forward lines a drawn 4 is replaced by the first line of 1..3 that is not
// the one on the ice.
void KeepOffLineFour(Program& app, Side side) {
    AutoLineSheet& sheet = app.autoLines(side);
    if (sheet.lblNextFor(0).Caption != "4") return;
    const int onIce = app.state().LineOnIce != 0 ? app.state().side(side).ForLine : 0;
    sheet.lblNextFor(0).Caption = onIce == 1 ? "2" : "1";
}

}  // namespace

void Draw(Program& app, Side side) {
    AutoLineSheet& s = app.autoLines(side);
    LineupSheet& lineup = app.lineup(side);
    FrmGame::SideCells board = app.frmGame().side(side);
    constexpr int kRows = lineup::kRows;

    // Every player counts with his whole allotment, less every flip played when on the ice.
    for (int i = 1; i <= kRows; ++i) s.lblShftToi(i).Caption = s.lblShft8(i).Caption;
    for (int p = 1; p <= 5; ++p) {
        const std::string name = board.lblName(p).Caption;
        for (int i = 1; i <= kRows; ++i) {
            if (lineup.lblSkater(i).Caption != name) continue;
            Put(s.lblFacFlip(i), Num(s.lblFacFlip(i)) + 1);
            Put(s.lblShftToi(i), Num(s.lblShft8(i)) - Num(s.lblFacFlip(i)));
        }
    }

    // Each box read once: the line it names, 0 for none.
    auto slot = [](const ui::TextBox& box) {
        for (int k = 1; k <= 4; ++k)
            if (InLine(box, k)) return k;
        return 0;
    };
    int forwardSlots[3][kRows + 1], defenceSlots[2][kRows + 1];
    for (int i = 1; i <= kRows; ++i) {
        forwardSlots[0][i] = slot(lineup.txtLWEven(i));
        forwardSlots[1][i] = slot(lineup.txtCEven(i));
        forwardSlots[2][i] = slot(lineup.txtRWEven(i));
        defenceSlots[0][i] = slot(lineup.txtLDEven(i));
        defenceSlots[1][i] = slot(lineup.txtRDEven(i));
    }

    double w[5] = {0}, d[4] = {0};
    for (int k = 1; k <= 4; ++k) {
        Cells& col = s.forwardColumn(k);
        for (const auto& column : forwardSlots)
            for (int i = 1; i <= kRows; ++i)
                if (column[i] == k) col(i).Caption = s.lblShftToi(i).Caption;
        w[k] = Weight(col);
        Put(col(0), w[k]);
    }
    for (int k = 1; k <= 3; ++k) {
        Cells& col = s.defenceColumn(k);
        for (const auto& column : defenceSlots)
            for (int i = 1; i <= kRows; ++i)
                if (column[i] == k) col(i).Caption = s.lblShftToi(i).Caption;
        d[k] = Weight(col);
        Put(col(0), d[k]);
    }

    // Each total leaves out the line (pair) its row serves.
    const double allF = w[1] + w[2] + w[3] + w[4], allD = d[1] + d[2] + d[3];
    Put(s.lblRemToiF(6), allF);
    for (int k = 1; k <= 4; ++k) Put(s.lblRemToiF(6 - k), allF - w[k]);
    Put(s.lblRemToiD(6), allD);
    for (int k = 1; k <= 3; ++k) Put(s.lblRemToiD(6 - k), allD - d[k]);

    const GameState::SideState codes = app.state().side(side);
    Put(s.lblForLine(0), codes.ForLine);
    Put(s.lblDefLine(0), codes.DefPair);

    Put(s.lblRand(1), app.random().draw(100));
    Put(s.lblRand(2), app.random().draw(100));
    const int r1 = static_cast<int>(Num(s.lblRand(1))), r2 = static_cast<int>(Num(s.lblRand(2)));

    for (int row = 1; row <= 5; ++row) {
        const BandRow& b = kForwardRows[row - 1];
        Band(s.forwardRow(row), b, w, Num(s.lblRemToiF(b.total)), r1, s.lblFor(row));
    }
    for (int row = 1; row <= 4; ++row) {
        const BandRow& b = kDefenceRows[row - 1];
        Band(s.defenceRow(row), b, d, Num(s.lblRemToiD(b.total)), r2, s.lblDef(row));
    }

    // With no line on the ice every line can come out; otherwise the row of the one on it
    // decides, and a unit on the ice leaves the last even-strength result standing.
    if (app.state().LineOnIce == 0) {
        s.lblNextFor(0).Caption = s.lblFor(1).Caption;
        s.lblNextDef(0).Caption = s.lblDef(1).Caption;
        return;
    }
    const std::string f = s.lblForLine(0).Caption, dp = s.lblDefLine(0).Caption;
    for (int k = 1; k <= 4; ++k)
        if (f == std::to_string(k)) s.lblNextFor(0).Caption = s.lblFor(k + 1).Caption;
    for (int k = 1; k <= 3; ++k)
        if (dp == std::to_string(k)) s.lblNextDef(0).Caption = s.lblDef(k + 1).Caption;
}

void DrawBoth(Program& app, bool repeat) {
    FrmGame& g = app.frmGame();
    g.modeAutoLineA();
    g.modeAutoLineH();
    if (!g.mnu33.Checked) return;
    for (Side side : {Side::Away, Side::Home}) {
        for (int n = 0; repeat && n < kMaxRedraws && app.autoLines(side).lblNextFor(0).Caption == "4"; ++n) Draw(app, side);
        KeepOffLineFour(app, side);
    }
}

}  // namespace lines

void FrmGame::modeAutoLineA() { lines::Draw(app, Side::Away); }
void FrmGame::modeAutoLineH() { lines::Draw(app, Side::Home); }
