#pragma once
// The game's two rating cards as data, once: each cell's place on the picture of a blank
// card (in twips from the card's corner), its face, the roster-store array that fills it
// (none for a fixed text), the colours it takes, and the array and element of the window
// that holds it. The lineups' card windows and the ratings viewer stand the same cells on
// the same pictures: each gives its own arrays (the viewer keeps both cards, and its team
// panel, in shared arrays), the corner and its own text colour.
#include <vector>

#include "league/roster_store.h"
#include "league/team_colour.h"
#include "platform/ui/design.h"

namespace card {

using Cells = ui::Array<ui::Label>;
using S = RosterStore;

// Which colours a cell takes: its design's, or the team's of the name or the team row.
enum class Colours { Design, NameRow, TeamRow };

template <class W>
struct Cell {
    Cells W::*cells;
    int index;
    Cells S::*store;  // none for a fixed text
    ui::Rect at;
    const ui::ControlDesign* face;
    Colours colours = Colours::Design;
    ui::Color back = ui::vbWhite;   // until a team's colours come
    const char* caption = nullptr;  // the fixed text
};

// The faces, as the game's cards have them: the figures plain, the particulars narrow, the
// season's line italic.
inline const ui::ControlDesign kPlain{.font = ui::Font{"Arial", 12, true}, .align = ui::vbCenter};
inline const ui::ControlDesign kNarrow{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbCenter};
inline const ui::ControlDesign kNarrowLeft{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbLeftJustify};
inline const ui::ControlDesign kNarrowRight{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbRightJustify};
inline const ui::ControlDesign kItalicLeft{.font = ui::Font{"Arial Narrow", 12, true, true}, .align = ui::vbLeftJustify};

// The cards' sizes, and the cells' usual one.
inline constexpr double kSkaterWidth = 5835, kGoalieWidth = 5820, kHeight = 5265;
inline constexpr double kCellWidth = 735, kCellHeight = 315;
// The grey of the skater card's BRK and AST rows.
inline constexpr ui::Color kGrey = 0xC0C0C0;

namespace detail {
// The skater card's rows 1 to 14, from the top, and the columns of rows 3 to 14:
// assists, even strength, the middle headings, power play, short-handed, and the values
// of the block on the right.
inline constexpr double kRow[15] = {0, 345, 660, 1000, 1335, 1660, 2000, 2320, 2650, 2990, 3310, 3640, 3970, 4310, 4620};
inline constexpr double kAst = 315, kEven = 1060, kMiddle = 1820, kPP = 2560, kSH = 3310, kRight = 4800;
// The goalie card's save grid: the columns of shot columns 0..5 (5, 4, 3 on the left, the
// row captions, then 2, 1, 0) and the rows' tops.
inline constexpr double kSaveLeft[6] = {4810, 4060, 3320, 1820, 1060, 315};
inline constexpr double kSaveTop[9] = {1670, 2000, 2320, 2650, 2990, 3320, 3640, 3970, 4310};
inline ui::Rect At(double left, double top) { return {left, top, kCellWidth, kCellHeight}; }
}  // namespace detail

// The skater card, every cell element 0 of its array.
template <class W>
std::vector<Cell<W>> Skater() {
    using namespace detail;
    using enum Colours;
    std::vector<Cell<W>> v = {
        {&W::lblName, 0, &S::lblName, {315, kRow[1], 3720, kCellHeight}, &kNarrowLeft, NameRow},
        {&W::lblInj, 0, &S::lblInj, At(4050, kRow[1]), &kNarrow, NameRow},
        {&W::lblPos, 0, &S::lblPos, At(4880, kRow[1]), &kNarrow, NameRow},
        {&W::lblTeam, 0, &S::lblTeam, {315, kRow[2], 2220, kCellHeight}, &kNarrowLeft, TeamRow},
        {&W::lblSO, 0, &S::lblSO, At(2550, kRow[2]), &kNarrow, TeamRow},
        {&W::lblShift, 0, nullptr, {3300, kRow[2], 1455, kCellHeight}, &kNarrowRight, TeamRow, ui::vbWhite, "SHIFT "},
        {&W::lblShiftRate, 0, &S::lblShft, At(4760, kRow[2]), &kNarrow, TeamRow},
        {&W::lblFO, 0, &S::lblFO, At(kMiddle, kRow[3]), &kNarrow},
        {&W::lblLP, 0, &S::lblLP, At(kRight, kRow[3]), &kPlain},
    };
    // Shot columns 5 down to 0, one card row each: assists, then the shots at each strength.
    struct ShotRow {
        Cells W::*ast, W::*even, W::*pp, W::*sh;
        Cells S::*sAst, S::*sEven, S::*sPP, S::*sSH;
    };
    const ShotRow shots[6] = {
        {&W::lblAst5, &W::lblEShot5, &W::lblPPShot5, &W::lblSHShot5, &S::lblAst5, &S::lblEven5, &S::lblPP5, &S::lblSH5},
        {&W::lblAst4, &W::lblEShot4, &W::lblPPShot4, &W::lblSHShot4, &S::lblAst4, &S::lblEven4, &S::lblPP4, &S::lblSH4},
        {&W::lblAst3, &W::lblEShot3, &W::lblPPShot3, &W::lblSHShot3, &S::lblAst3, &S::lblEven3, &S::lblPP3, &S::lblSH3},
        {&W::lblAst2, &W::lblEShot2, &W::lblPPShot2, &W::lblSHShot2, &S::lblAst2, &S::lblEven2, &S::lblPP2, &S::lblSH2},
        {&W::lblAst1, &W::lblEShot1, &W::lblPPShot1, &W::lblSHShot1, &S::lblAst1, &S::lblEven1, &S::lblPP1, &S::lblSH1},
        {&W::lblAst0, &W::lblEShot0, &W::lblPPShot0, &W::lblSHShot0, &S::lblAst0, &S::lblEven0, &S::lblPP0, &S::lblSH0},
    };
    for (int k = 0; k < 6; ++k) {
        const double top = kRow[4 + k];
        v.push_back({shots[k].ast, 0, shots[k].sAst, At(kAst, top), &kPlain});
        v.push_back({shots[k].even, 0, shots[k].sEven, At(kEven, top), &kPlain});
        v.push_back({shots[k].pp, 0, shots[k].sPP, At(kPP, top), &kPlain});
        v.push_back({shots[k].sh, 0, shots[k].sSH, At(kSH, top), &kPlain});
    }
    const std::vector<Cell<W>> rest = {
        // The block on the right, rows 5 to 14 (row 4 stays empty).
        {&W::lblDefRate, 0, &S::lblDef, At(kRight, kRow[5]), &kPlain},
        {&W::lblTakeRate, 0, &S::lblTake, At(kRight, kRow[6]), &kPlain},
        {&W::lblHitRate, 0, &S::lblHit, At(kRight, kRow[7]), &kPlain},
        {&W::lblBlkRate, 0, &S::lblBlk, At(kRight, kRow[8]), &kPlain},
        {&W::lblBrkRate, 0, &S::lblBrk, At(kRight, kRow[9]), &kPlain, Design, kGrey},
        {&W::lblAstRate, 0, &S::lblAst, At(kRight, kRow[10]), &kPlain, Design, kGrey},
        {&W::lblPenRate, 0, &S::lblPen, At(kRight, kRow[11]), &kPlain},
        {&W::lblMajRate, 0, &S::lblMaj, At(kRight, kRow[12]), &kPlain},
        {&W::lblMinRate, 0, &S::lblMin, At(kRight, kRow[13]), &kPlain},
        {&W::lblMisRate, 0, &S::lblMis, At(kRight, kRow[14]), &kPlain},
        // Give, pass and assist ranges by strength; icing in the short-handed column only.
        {&W::lblEGive, 0, &S::lblEvenG, At(kEven, kRow[10]), &kPlain},
        {&W::lblPPGive, 0, &S::lblPPG, At(kPP, kRow[10]), &kPlain},
        {&W::lblSHGive, 0, &S::lblSHG, At(kSH, kRow[10]), &kPlain},
        {&W::lblEPass, 0, &S::lblEvenP, At(kEven, kRow[11]), &kPlain},
        {&W::lblPPPass, 0, &S::lblPPP, At(kPP, kRow[11]), &kPlain},
        {&W::lblSHPass, 0, &S::lblSHP, At(kSH, kRow[11]), &kPlain},
        {&W::lblEAst, 0, &S::lblEvenA, At(kEven, kRow[12]), &kPlain},
        {&W::lblPPAst, 0, &S::lblPPA, At(kPP, kRow[12]), &kPlain},
        {&W::lblSHAst, 0, &S::lblSHA, At(kSH, kRow[12]), &kPlain},
        {&W::lblIce, 0, &S::lblIce, At(kSH, kRow[13]), &kPlain},
        {&W::lblStats, 0, &S::lblStats, {kAst, kRow[14], kSH + kCellWidth - kAst, kCellHeight}, &kItalicLeft},
    };
    v.insert(v.end(), rest.begin(), rest.end());
    return v;
}

// The elements the goalie card's cells take in arrays a window shares with the skater card
// or a team panel: the name, the team, and the cells both cards have (INJ, POS, SO, AST,
// STATS). The goalie's own arrays take element 0, the save grid elements 0..5.
struct GoalieElements {
    int name = 0, team = 0, shared = 0;
};

// The goalie card: the header rows, the penalty line, the season's line, then the save
// grid by shot column.
template <class W>
std::vector<Cell<W>> Goalie(GoalieElements e = {}) {
    using namespace detail;
    using enum Colours;
    std::vector<Cell<W>> v = {
        {&W::lblName, e.name, &S::lblNameG, {315, 345, 3720, kCellHeight}, &kNarrowLeft, NameRow},
        {&W::lblInj, e.shared, &S::lblInjG, {4035, 345, 750, kCellHeight}, &kNarrow, NameRow},
        {&W::lblPos, e.shared, &S::lblPosG, {4790, 345, 750, kCellHeight}, &kNarrow, NameRow},
        {&W::lblTeam, e.team, &S::lblTeamG, {315, 660, 2280, kCellHeight}, &kNarrowLeft, TeamRow},
        {&W::lblSO, e.shared, &S::lblSOG, {2600, 660, 750, kCellHeight}, &kNarrow, TeamRow},
        {&W::lblAst, 0, nullptr, {3350, 660, 1470, kCellHeight}, &kNarrowRight, TeamRow, ui::vbWhite, "AST   "},
        {&W::lblAstRate, e.shared, &S::lblAstG, {4815, 660, 720, kCellHeight}, &kNarrow, TeamRow},
        {&W::lblPen, 0, &S::lblPenG, {315, 1005, 5220, kCellHeight}, &kNarrow},
        {&W::lblStats, e.shared, &S::lblStatsG, {310, 4630, 5220, 300}, &kItalicLeft},
    };
    struct SaveRow {
        Cells W::*card;
        Cells S::*store[6];  // shot columns 0..5
    };
    const SaveRow rows[9] = {
        {&W::lblGoalRate, {&S::lblGoal0, &S::lblGoal1, &S::lblGoal2, &S::lblGoal3, &S::lblGoal4, &S::lblGoal5}},
        {&W::lblRebRate, {&S::lblReb0, &S::lblReb1, &S::lblReb2, &S::lblReb3, &S::lblReb4, &S::lblReb5}},
        {&W::lblHeldRate, {&S::lblHeld0, &S::lblHeld1, &S::lblHeld2, &S::lblHeld3, &S::lblHeld4, &S::lblHeld5}},
        {&W::lblDLDRate, {&S::lblDLD0, &S::lblDLD1, &S::lblDLD2, &S::lblDLD3, &S::lblDLD4, &S::lblDLD5}},
        {&W::lblDRDRate, {&S::lblDRD0, &S::lblDRD1, &S::lblDRD2, &S::lblDRD3, &S::lblDRD4, &S::lblDRD5}},
        {&W::lblDLWRate, {&S::lblDLW0, &S::lblDLW1, &S::lblDLW2, &S::lblDLW3, &S::lblDLW4, &S::lblDLW5}},
        {&W::lblDRWRate, {&S::lblDRW0, &S::lblDRW1, &S::lblDRW2, &S::lblDRW3, &S::lblDRW4, &S::lblDRW5}},
        {&W::lblDCRate, {&S::lblDC0, &S::lblDC1, &S::lblDC2, &S::lblDC3, &S::lblDC4, &S::lblDC5}},
        {&W::lblOOPRate, {&S::lblOOP0, &S::lblOOP1, &S::lblOOP2, &S::lblOOP3, &S::lblOOP4, &S::lblOOP5}},
    };
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c <= 5; ++c)
            v.push_back({rows[r].card, c, rows[r].store[c], {kSaveLeft[c], kSaveTop[r], c == 0 ? 720.0 : kCellWidth, kCellHeight},
                         &kPlain});
    return v;
}

// Makes each cell's element and designs it: its face, its place from the card's corner
// (`grid`), its back colour, the window's text colour, its fixed text; with `oneLine`, a
// text too long is cut with an ellipsis.
template <class W>
void Build(W& w, const std::vector<Cell<W>>& cells, const ui::Grid& grid, ui::Color text, bool oneLine = false) {
    for (const Cell<W>& cell : cells) {
        ui::ControlDesign d{.at = grid.place(cell.at), .back = cell.back, .fore = text};
        if (cell.caption) d.caption = cell.caption;
        if (oneLine) d.ellipsis = true;
        ui::Design((w.*cell.cells).add(cell.index), *cell.face, d);
    }
}

// The colours of a team's name and team rows: its literals, or where one holds no colour
// the window's own back and text colour.
struct RowColours {
    ui::Color nameBack, nameText, teamBack, teamText;
};
inline RowColours TeamRows(RosterStore& store, ui::Color back, ui::Color text) {
    return {TeamColourOr(store.lblCol1(1).Caption, back), TeamColourOr(store.lblCol2(1).Caption, text),
            TeamColourOr(store.lblCol3(1).Caption, back), TeamColourOr(store.lblCol4(1).Caption, text)};
}

namespace detail {
template <class W>
void PaintRow(ui::Label& l, const Cell<W>& cell, const RowColours& colours) {
    if (cell.colours == Colours::NameRow) {
        l.BackColor = colours.nameBack;
        l.ForeColor = colours.nameText;
    } else if (cell.colours == Colours::TeamRow) {
        l.BackColor = colours.teamBack;
        l.ForeColor = colours.teamText;
    }
}
}  // namespace detail

// Writes the cells from slot `slot` of a store, the name and team rows in `colours`.
template <class W>
void Fill(W& w, const std::vector<Cell<W>>& cells, RosterStore& store, int slot, const RowColours& colours) {
    for (const Cell<W>& cell : cells) {
        ui::Label& l = (w.*cell.cells)(cell.index);
        if (cell.store) l.Caption = (store.*cell.store)(slot).Caption;
        detail::PaintRow(l, cell, colours);
    }
}

// Every cell a store fills empty, the name and team rows in `back` and `text`.
template <class W>
void Clear(W& w, const std::vector<Cell<W>>& cells, ui::Color back, ui::Color text) {
    for (const Cell<W>& cell : cells) {
        ui::Label& l = (w.*cell.cells)(cell.index);
        if (cell.store) l.Caption.clear();
        detail::PaintRow(l, cell, {back, text, back, text});
    }
}

}  // namespace card
