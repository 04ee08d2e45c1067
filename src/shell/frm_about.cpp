#include "shell/frm_about.h"

#include "services/play_wav.h"
#include "services/shell_open.h"
#include "services/web_links.h"


FrmAbout::FrmAbout(Program& a) : ui::Form(a), app(a) {
    SetFrame({.border = ui::vbFixedDialog,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 5730,
              .height = 3780});

    picIcon.Picture = app.path("pictures/icon.png");
    picIcon.BorderStyle = 0;
    picIcon.Move(240, 240, 1020, 1020);
    lblTitle.Font.Size = 12;
    lblTitle.Font.Bold = true;
    lblTitle.Move(1530, 240, 3885, 480);
    lblVersion.Move(1530, 780, 3885, 225);
    lblDescription.Caption = "Velquard simulation of the sport of hockey";
    lblDescription.Move(1530, 1125, 3885, 450);
    lblWeb.Caption = weblinks::kWebSite;
    lblWeb.ForeColor = ui::vbRed;
    lblWeb.MousePointer = ui::vbCustom;
    lblWeb.Move(1560, 1560, 3975, 255);
    lblWeb.Click = [this] { ShellOpen(app, weblinks::kWebSite, "Open", "", "", SW_SHOWNORMAL); };

    // An etched separator: a grey line drawn over a wider white one.
    ui::Line& white = Line1.add(1);
    white.BorderColor = ui::vbWhite;
    white.BorderWidth = 2;
    white.X1 = 120;
    white.X2 = 5669;
    white.Y1 = white.Y2 = 2160;
    ui::Line& grey = Line1.add(0);
    grey.BorderColor = 0x808080u;
    grey.X1 = 90;
    grey.X2 = 5654;
    grey.Y1 = grey.Y2 = 2160;

    Image1.Picture = app.path("pictures/about.png");
    Image1.Move(240, 2280, 1950, 1365);

    cmdOK.Caption = "OK";
    cmdOK.Default = true;
    cmdOK.Cancel = true;
    cmdOK.Move(4245, 3289, 1260, 345);
    cmdOK.Click = [this] { Unload(); };

    cmdSysInfo.Caption = "&System Info...";
    cmdSysInfo.Visible = false;
    cmdSysInfo.Move(4260, 3960, 1245, 345);
}

void FrmAbout::Form_Load() {
    Caption = "About Rinkora";
    lblVersion.Caption = "Version " + std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRevision);
    lblTitle.Caption = "Rinkora";
    app.random().Randomize();
    int n = static_cast<int>(app.random().Rnd() * 2 + 1);
    // Plays whatever the game's sound option says.
    if (n == 1) PlayWav(app, app.programFolder() + "/sounds/about1.wav");
    else PlayWav(app, app.programFolder() + "/sounds/about2.wav");
}
