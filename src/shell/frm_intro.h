#pragma once
// The splash window: fades in, plays the start sound, and after 10 seconds fades out and
// gives way to the banner. It cannot be closed, skipped or sped up.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmIntro : public ui::Form {
public:
    explicit FrmIntro(Program& app);

    ui::Image Image1{this, "Image1"};
    ui::Timer Timer1{this, "Timer1"};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // 0 transparent .. 100 opaque.
    void SetWindowOpacity(int percent);

private:
    void Timer1_Timer();
    Program& app;
    bool fadedIn_ = false;
};
