#include "shell/frm_start.h"

#include "shell/frm_main.h"


FrmStart::FrmStart(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Rinkora",
              .border = ui::vbBSNone,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = 15000,
              .height = 9690,
              .back = ui::vbWhite});

    const std::string puck = app.path("pictures/puck.png");
    const std::string glass = app.path("pictures/glass.png");
    const std::string glow = app.path("pictures/glowpuck.png");

    Design(Image1, {.at = {5280, 2280, 4320, 4500}, .picture = app.path("pictures/logo.png")});
    Design(Image3.add(0), {.at = {1680, 1080, 2115, 1275}, .picture = puck});
    Design(Image3.add(1), {.at = {11160, 1080, 2115, 1275}, .picture = puck});
    Design(Image4.add(0), {.at = {1800, 3480, 1800, 1800}, .picture = glass});
    Design(Image4.add(1), {.at = {11280, 3480, 1800, 1800}, .picture = glass});
    Design(Image2.add(0), {.at = {1680, 6480, 2115, 1275}, .picture = puck});
    Design(Image2.add(1), {.at = {11160, 6480, 2115, 1275}, .picture = puck});
    Design(Image5, {.at = {13200, 0, 1695, 870}, .picture = app.path("pictures/skater.png")});
    Design(Image6, {.at = {-480, 7920, 1125, 1110}, .picture = glow});
    Design(Image7, {.at = {14400, 7920, 1125, 1110}, .picture = glow});

    // The load handler shows it with its text.
    Design(Label1, {.at = {0, 8280, 14895, 1215},
                    .font = ui::Font{.Name = "MS Serif", .Size = 24, .Bold = true},
                    .align = ui::vbCenter,
                    .fore = ui::vbRed,
                    .backStyle = 0,
                    .visible = false});

    Timer1.Enabled = false;
    Timer1.Interval = 3000;
    Timer1.Tick = [this] { Timer1_Timer(); };
    // Enabled at design with no interval: it waits for the load handler's.
    Timer2.Tick = [this] { Timer2_Timer(); };
}

void FrmStart::Form_Load() {
    Timer2.Interval = 50;
    Timer2.Enabled = true;
    Label1.Left = Width() + 250;
    Image6.Left = Width() - 150;
    Image7.Left = Image7.Left + 15000;
    Label1.Visible = true;
    Label1.Caption = "VQG PRESENTS....................RINKORA!!";
    Timer1.Interval = 20000;
    Timer1.Enabled = true;
}

void FrmStart::Timer2_Timer() {
    Label1.Left = Label1.Left - 50;
    if (Label1.Left + Label1.Width < 0) Label1.Left = Image1.Width + 10;
    // The pictures do not come back once they have left on the left.
    Image6.Left = Image6.Left - 50;
    Image7.Left = Image7.Left - 50;
    Image5.Left = Image5.Left - 50;
}

void FrmStart::Timer1_Timer() {
    Unload();
    app.frmMain().Show();
}
