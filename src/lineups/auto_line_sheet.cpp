/*
 * Lays out the auto-line work sheet as a fixed grid of labels and, on load, seeds each lineup
 * row's shift allotment from its side's lineup sheet. The constructor places ten per-row columns
 * on the left, then the totals, line codes, forward and defence bands with their result cells, the
 * two drawn numbers and the next-line cells to the right. The column and row accessors map a
 * 1-based line, pair or band number to its label array. The side passed in by the away or home
 * subclass decides which lineup sheet Form_Load reads.
 */
#include "lineups/auto_line_sheet.h"

#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

#include <utility>
#include <vector>

AutoLineSheet::AutoLineSheet(Program& a, Side side, const std::string& caption) : ui::Form(a), app(a), side_(side) {
    SetFrame({.caption = caption,
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 12600,
              .height = 7320,
              .back = ui::vbWhite});
    // Sizes are in twips: cells step kRow down and kW across, and each is drawn 60 narrower and 15
    // shorter than its step, so neighbours keep a gap.
    constexpr int kTop = 120, kRow = 270, kW = 660;
    auto cell = [](Cells& cells, int i, const std::string& design, int left, int top) {
        Design(cells.add(i), {.at = {double(left), double(top), kW - 60, kRow - 15},
                              .caption = design,
                              .align = ui::vbRightJustify,
                              .back = ui::vbWhite,
                              .fore = ui::sys::WindowText});
    };
    // The row columns, 1..24 under the weights' row 0.
    Cells* rows[] = {&lblShft8, &lblFacFlip, &lblShftToi, &lblFor1, &lblFor2, &lblFor3,
                     &lblFor4,  &lblDef1,    &lblDef2,    &lblDef3};
    for (int c = 0; c < 10; ++c) {
        const int left = 120 + kW * c;
        // Only the forward line and pair columns (index 3 on) get an element 0, the weight row;
        // the shift, flip and time-left columns start at row 1.
        if (c >= 3) cell(*rows[c], 0, "0", left, kTop);
        // Column index 2, the time-left column, starts blank rather than "0".
        for (int i = 1; i <= lineup::kRows; ++i)
            cell(*rows[c], i, c == 2 ? "" : "0", left, kTop + kRow * i);
    }
    // The totals, codes, bands and results to the right.
    const int right = 120 + kW * 10 + 240;
    // lblRemToiF elements 2..6 sit side by side on the top row, element 2 at `right` and element 6
    // four columns on; lblRemToiD's elements 3..6 fill the row below from `right`.
    for (int k = 2; k <= 6; ++k) cell(lblRemToiF, k, "0", right + kW * (k - 2), kTop);
    for (int k = 3; k <= 6; ++k) cell(lblRemToiD, k, "0", right + kW * (k - 3), kTop + kRow);
    cell(lblForLine, 0, "0", right, kTop + kRow * 2);
    cell(lblDefLine, 0, "0", right + kW, kTop + kRow * 2);
    struct Band {
        Cells* row;
        int first, last;
        std::vector<std::pair<int, const char*>> fixed;
    };
    // Each band gives its element range and the elements that start as other than "0"; for
    // lblLineF2, elements 2..5 start as "1", "0", "0" and "100".
    const Band forwards[] = {{&lblLineF1, 1, 5, {{1, "1"}, {5, "100"}}},
                             {&lblLineF2, 2, 5, {{2, "1"}, {5, "100"}}},
                             {&lblLineF3, 1, 5, {{1, "1"}, {5, "100"}}},
                             {&lblLineF4, 1, 5, {{1, "1"}, {5, "100"}}},
                             {&lblLineF5, 1, 5, {{1, "1"}, {4, "100"}, {5, "100"}}}};
    const Band defence[] = {{&lblLineD1, 1, 4, {{1, "1"}, {4, "100"}}},
                            {&lblLineD2, 1, 4, {{1, "0"}, {2, "1"}, {4, "100"}}},
                            {&lblLineD3, 1, 4, {{1, "1"}, {4, "100"}}},
                            {&lblLineD4, 1, 4, {{1, "1"}, {3, "100"}, {4, "100"}}}};
    // Element c of a band row sits in column c - 1 from `right`, so a band starting at element 2
    // leaves the first column empty; each row's result cell r + 1 goes 120 twips past the fifth
    // column.
    auto bands = [&](const Band* b, int n, int top, Cells& result) {
        for (int r = 0; r < n; ++r) {
            for (int c = b[r].first; c <= b[r].last; ++c) {
                std::string design = "0";
                for (const auto& [at, text] : b[r].fixed)
                    if (at == c) design = text;
                cell(*b[r].row, c, design, right + kW * (c - 1), top + kRow * r);
            }
            cell(result, r + 1, "0", right + kW * 5 + 120, top + kRow * r);
        }
    };
    // Forward bands take grid rows 4..8 and defence bands rows 10..13, leaving a blank row between
    // them.
    bands(forwards, 5, kTop + kRow * 4, lblFor);
    bands(defence, 4, kTop + kRow * 10, lblDef);
    cell(lblRand, 1, "0", right, kTop + kRow * 15);
    cell(lblRand, 2, "0", right + kW, kTop + kRow * 15);
    cell(lblNextFor, 0, "0", right, kTop + kRow * 17);
    cell(lblNextDef, 0, "0", right + kW, kTop + kRow * 17);
    Design(cmdClose, {.at = {double(right), kTop + kRow * 20, 1095, 375}, .caption = "Close"});
    // Close unloads the form rather than hiding it, so the next use builds it again.
    cmdClose.Click = [this] { Unload(); };
}

void AutoLineSheet::Form_Load() {
    // Form_Load runs on every load, so the allotments are rewritten from the sheet as it stands
    // then.
    LineupSheet& sheet = app.lineup(side_);
    for (int i = 1; i <= lineup::kRows; ++i) {
        const std::string& shift = sheet.lblShft(i).Caption;
        // A shift caption of "5" gives Val 5 and then "40"; an empty caption gives "0" without
        // calling Val.
        lblShft8(i).Caption = shift.empty() ? "0" : rt::CStr(8 * rt::Val(shift));
    }
}

// `line` must be 1..4; the same 1-based rule holds for the other three accessors with their own
// counts.
AutoLineSheet::Cells& AutoLineSheet::forwardColumn(int line) {
    Cells* c[] = {&lblFor1, &lblFor2, &lblFor3, &lblFor4};
    return *c[line - 1];
}

AutoLineSheet::Cells& AutoLineSheet::defenceColumn(int pair) {
    Cells* c[] = {&lblDef1, &lblDef2, &lblDef3};
    return *c[pair - 1];
}

AutoLineSheet::Cells& AutoLineSheet::forwardRow(int row) {
    Cells* c[] = {&lblLineF1, &lblLineF2, &lblLineF3, &lblLineF4, &lblLineF5};
    return *c[row - 1];
}

AutoLineSheet::Cells& AutoLineSheet::defenceRow(int row) {
    Cells* c[] = {&lblLineD1, &lblLineD2, &lblLineD3, &lblLineD4};
    return *c[row - 1];
}

FrmAutoLineA::FrmAutoLineA(Program& a) : AutoLineSheet(a, Side::Away, "Auto Lines Away") {}

FrmAutoLineH::FrmAutoLineH(Program& a) : AutoLineSheet(a, Side::Home, "Auto Lines Home") {}
