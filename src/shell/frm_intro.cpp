#include "shell/frm_intro.h"

#include <algorithm>

#include "platform/runtime/basic.h"
#include "services/center_it.h"
#include "services/play_wav.h"
#include "shell/frm_start.h"


FrmIntro::FrmIntro(Program& a) : ui::Form(a), app(a) {
    SetFrame({.border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = 13590,
              .height = 6555,
              .back = ui::vbWhite});

    // The splash picture, 906 x 433 pixels.
    Design(Image1, {.at = {0, 0, 13590, 6495}, .picture = app.path("pictures/splash.png")});

    Timer1.Enabled = false;
    Timer1.Interval = 10000;
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void FrmIntro::SetWindowOpacity(int percent) {
    percent = std::clamp(percent, 0, 100);
    Opacity = static_cast<int>(rt::RoundHalfEven(percent * 2.55));
}

void FrmIntro::Form_Load() {
    CenterIt(Image1, *this);
    CenterIt(*this, app.host().screen());
    PlayWav(app, app.path("sounds/start.wav"));
    // Transparent before it is first shown; the fade-in brings it up.
    SetWindowOpacity(0);
    Timer1.Enabled = true;
}

void FrmIntro::Form_Resize() { CenterIt(Image1, *this); }

void FrmIntro::Form_Activate() {
    if (fadedIn_) return;
    fadedIn_ = true;
    // No timing of its own: each step hands control to the event loop once.
    for (int step = 0; step <= 99; ++step) {
        SetWindowOpacity(step);
        app.DoEvents();
        if (unloaded()) return;
    }
    SetWindowOpacity(100);
}

void FrmIntro::Form_QueryUnload(int& Cancel, int UnloadMode) {
    for (int step = 99; step >= 0; --step) {
        SetWindowOpacity(step);
        app.DoEvents();
    }
    SetWindowOpacity(0);
}

void FrmIntro::Timer1_Timer() {
    // Once is enough: the fade-out hands control to the event loop.
    Timer1.Enabled = false;
    Unload();
    app.frmStart().Show();
}
