#include "game/penalties/frm_pen_box.h"

#include "game/penalties/penalties.h"

FrmPenBox::FrmPenBox(Program& a) : ui::Form(a) {
    SetFrame({.caption = "Penalty Box",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 4200,
              .height = 1200,
              .back = ui::vbWhite});
    const ui::ControlDesign cell{.back = ui::vbWhite, .border = 1};
    // Away slots in the left half, home slots in the right; a name, then its time.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        const double left = s == Side::Away ? 120 : 2160;
        for (int k = 1; k <= kSlots; ++k) {
            const double top = 120 + 330 * (k - 1);
            // A name from the league file keeps to one line.
            Design(c.lblPenBox.add(k), cell, {.at = {left, top, 1320, 285}, .ellipsis = true});
            Design(c.lblPenTime.add(k), cell, {.at = {left + 1380, top, 540, 285}});
        }
    }
}

// Nobody waits into the next game: the box is emptied when a game starts, is reset or
// is left. It is only looked at, never created, when it was never needed.
void ClearWaitingPenaltyBox(Program& app) {
    // A misconduct cell only means something while its player sits in a box; with the boxes
    // emptied, one left over would still even out the next game's first power play.
    for (Side s : {Side::Away, Side::Home}) penalties::ClearMisconducts(app, s);
    FrmPenBox* box = app.peek<FrmPenBox>();
    if (!box) return;
    for (Side s : {Side::Away, Side::Home}) {
        FrmPenBox::SideCells c = box->side(s);
        for (int k = 1; k <= FrmPenBox::kSlots; ++k) {
            c.lblPenBox(k).Caption = "";
            c.lblPenTime(k).Caption = "";
        }
    }
}
