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
    // Away slots in the left half, home slots in the right; a name, then its time.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        const double left = s == Side::Away ? 120 : 2160;
        for (int k = 1; k <= kSlots; ++k) {
            const double top = 120 + 330 * (k - 1);
            ui::Label& name = c.lblPenBox.add(k);
            name.Move(left, top, 1320, 285);
            name.Ellipsis = true;  // a name from the league file
            ui::Label& time = c.lblPenTime.add(k);
            time.Move(left + 1380, top, 540, 285);
            for (ui::Label* l : {&name, &time}) {
                l->BackColor = ui::vbWhite;
                l->BorderStyle = 1;
            }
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
