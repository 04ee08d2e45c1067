// The slot validators of a lineup sheet. They keep every box within its numbers, colour
// the box, the row's name and its unit boxes so the user sees what the row holds, open or
// lock the row's unit boxes, and judge the whole column again into its header's colour.
// They never show a message: a text that is not allowed is emptied silently.
#include "lineups/lineup_sheet.h"

#include <string>
#include <vector>

#include "platform/runtime/basic.h"

using namespace lineup;

void LineupSheet::setHeader(const SlotColumn& c, bool valid) {
    ui::Label& h = header(c);
    h.BackColor = valid ? ColumnCompleteColor : AlertColor;
    h.ForeColor = valid ? ui::sys::ButtonText : ui::vbWhite;
}

void LineupSheet::lockUnitBoxes(int r, bool locked) {
    for (const SlotColumn& c : slotColumns())
        if (c.strength != Strength::Even) (this->*c.boxes)(r).Locked = locked;
}

void LineupSheet::EvenSlotValidator(Col column, int r) {
    const SlotColumn& c = slotColumns()[column];
    Boxes& boxes = this->*c.boxes;
    ui::TextBox& b = boxes(r);
    b.BackColor = SlotFilledColor;
    b.ForeColor = ui::sys::WindowText;

    const double value = rt::Val(b.Text);
    if (value < 1 || value > c.lines || value != static_cast<int>(value)) {
        // Emptying the box runs this validator for the empty box first; this run then goes
        // on with the box empty and ends as that one did.
        b.Text = "";
        lblSkater(r).BackColor = NameRestColor;
        b.BackColor = EvenSlotRestColor;
    }
    if (!b.Text.empty()) {
        lblSkater(r).BackColor = NamePlacedColor;
        b.BackColor = SlotFilledColor;
        for (Col u : c.lit) box(u, r).BackColor = SlotFilledColor;
        lockUnitBoxes(r, false);
    }

    // Each line stands in exactly one box of the column, counted by its exact text.
    std::vector<int> count(c.lines + 1, 0);
    for (int i = 1; i <= kRows; ++i)
        for (int k = 1; k <= c.lines; ++k)
            if (boxes(i).Text == std::to_string(k)) ++count[k];
    bool complete = true, duplicate = false;
    for (int k = 1; k <= c.lines; ++k) {
        complete = complete && count[k] == 1;
        duplicate = duplicate || count[k] > 1;
    }
    // The header follows what the column holds now, so a line taken out again, or the
    // lines cleared, make it red until the column is whole again.
    setHeader(c, complete);
    if (duplicate) {
        // The box being edited is marked, whatever it holds.
        b.BackColor = AlertColor;
        b.ForeColor = ui::vbWhite;
        for (Col u : c.duplicateReset) box(u, r).BackColor = restColor(slotColumns()[u].strength);
    }
    if (b.Text.empty()) {
        for (Col u : c.lit) box(u, r).BackColor = restColor(slotColumns()[u].strength);
        lockUnitBoxes(r, true);
    }
}

void LineupSheet::SpecialTeamSlotValidator(Col column, int r) {
    const SlotColumn& c = slotColumns()[column];
    Boxes& boxes = this->*c.boxes;
    ui::TextBox& b = boxes(r);
    const double value = rt::Val(b.Text);
    if (value != 1 && value != 2) b.Text = "";  // runs this validator for the empty box first

    // A unit column is whole when it names exactly one player for unit 1 and one for
    // unit 2 (the game puts the last of several on the ice and drops the others).
    int unit1 = 0, unit2 = 0;
    for (int i = 1; i <= kRows; ++i) {
        const double v = rt::Val(boxes(i).Text);
        if (v == 1) ++unit1;
        else if (v == 2) ++unit2;
    }
    setHeader(c, unit1 == 1 && unit2 == 1);
}
