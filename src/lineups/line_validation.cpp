// The slot validators of a lineup sheet. They keep every box within its numbers, colour
// the box, the row's name and its unit boxes so the user sees what the row holds, open or
// lock the row's unit boxes, and judge the whole column again into its header's colour.
// They never show a message: a text that is not allowed is emptied silently.
#include "lineups/lineup_sheet.h"

#include <string>
#include <vector>

#include "lineups/slot_rules.h"

using namespace lineup;

namespace {

std::vector<std::string> Texts(LineupSheet::Boxes& boxes) {
    std::vector<std::string> texts;
    for (int i = 1; i <= kRows; ++i) texts.push_back(boxes(i).Text);
    return texts;
}

}  // namespace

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

    if (!EvenSlotAllowed(b.Text, c.lines)) {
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

    // The header follows what the column holds now, so a line taken out again, or the
    // lines cleared, make it red until the column is whole again.
    const EvenColumn judged = JudgeEvenColumn(Texts(boxes), c.lines);
    setHeader(c, judged.complete);
    if (judged.duplicate) {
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
    if (!UnitSlotAllowed(b.Text)) b.Text = "";  // runs this validator for the empty box first
    setHeader(c, UnitColumnComplete(Texts(boxes)));
}
