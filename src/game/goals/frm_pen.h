#pragma once
// The announcement pop-up, "Penalty": the event just played (a goal, a penalty call, a
// misconduct, a delayed penalty, a possible penalty shot) in one line of text beside the
// referee's signal. It has no handlers of its own: each writer sets the caption, the text
// and the picture, then shows it modeless. The image controls lie outside the client area
// and only hold the drawings that the writers copy into picPen.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmPen : public ui::Form {
public:
    explicit FrmPen(Program& app);

    ui::PictureBox picPen{this, "picPen"};
    ui::Label lblPen{this, "lblPen"};

    // The referee's signals.
    ui::Image imgRef{this, "imgRef"};
    ui::Image imgGoal{this, "imgGoal"};
    ui::Image imgDelay{this, "imgDelay"};
    ui::Image imgPenaltyShot{this, "imgPenaltyShot"};
    ui::Image imgMisconduct{this, "imgMisconduct"};
    ui::Image imgBoarding{this, "imgBoarding"};
    ui::Image imgCharging{this, "imgCharging"};
    ui::Image imgCrossChecking{this, "imgCrossChecking"};
    ui::Image imgElbowing{this, "imgElbowing"};
    ui::Image imgHighStick{this, "imgHighStick"};
    ui::Image imgHolding{this, "imgHolding"};
    ui::Image imgHooking{this, "imgHooking"};
    ui::Image imgInterference{this, "imgInterference"};
    ui::Image imgKneeing{this, "imgKneeing"};
    ui::Image imgRoughing{this, "imgRoughing"};
    ui::Image imgSlashing{this, "imgSlashing"};
    ui::Image imgTripping{this, "imgTripping"};
    ui::Image imgUnsportsmanlike{this, "imgUnsportsmanlike"};
    ui::Image imgSpearing{this, "imgSpearing"};

    // Writing the window: caption, text, the picture of one signal, shown modeless.
    void announce(const std::string& caption, const std::string& text, ui::Image& signal);
    // Shows the window modeless. It opens where it leaves the board's buttons and
    // instruction lines in sight (beside the board where the screen has room); once open
    // it stays where it is, where the user may have moved it.
    void open();

private:
    Program& app;
};
