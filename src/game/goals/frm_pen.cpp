#include "game/goals/frm_pen.h"

FrmPen::FrmPen(Program& a) : ui::Form(a) {
    SetFrame({.caption = "Penalty", .border = ui::vbFixedSingle, .minButton = false, .maxButton = false,
              .width = 4305, .height = 2430});
    picPen.Move(0, 120, 1170, 2340);
    lblPen.Move(1320, 840, 3000, 495);
    lblPen.BackColor = ui::vbWhite;
    // The stores of the drawings, beyond the client area.
    ui::Image* stores[] = {&imgRef,          &imgGoal,       &imgDelay,          &imgPenaltyShot, &imgMisconduct,
                           &imgBoarding,     &imgCharging,   &imgCrossChecking,  &imgElbowing,    &imgHighStick,
                           &imgHolding,      &imgHooking,    &imgInterference,   &imgKneeing,     &imgRoughing,
                           &imgSlashing,     &imgTripping,   &imgUnsportsmanlike, &imgSpearing};
    double left = 5280;
    for (ui::Image* img : stores) {
        img->Move(left, 0, 1170, 2340);
        left += 1200;
    }
}

void FrmPen::announce(const std::string& caption, const std::string& text, ui::Image& signal) {
    Caption = caption;
    lblPen.Caption = text;
    picPen.Picture = signal.Picture;
    Show();
}
