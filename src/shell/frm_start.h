#pragma once
// The banner: the product logo with a line of text and pictures moving across for 20
// seconds, then the main menu.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmStart : public ui::Form {
public:
    explicit FrmStart(Program& app);

    ui::Image Image1{this, "Image1"};
    ui::Array<ui::Image> Image3{this, "Image3"};
    ui::Array<ui::Image> Image4{this, "Image4"};
    ui::Array<ui::Image> Image2{this, "Image2"};
    ui::Image Image5{this, "Image5"};
    ui::Image Image6{this, "Image6"};
    ui::Image Image7{this, "Image7"};
    ui::Label Label1{this, "Label1"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Timer Timer2{this, "Timer2"};

    void Form_Load() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    Program& app;
};
