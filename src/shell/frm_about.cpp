/*
 * Lays out the About window in its constructor. This covers a fixed dialog frame with no minimise
 * or maximise buttons, the icon, the title, version and description labels, the web link, an
 * etched separator, a picture and the OK button. Form_Load then sets the caption, the title and
 * the version text, and plays one of two sounds chosen at random each time the window loads.
 */
#include "shell/frm_about.h"

#include "app/version.h"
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

    Design(picIcon, {.at = {240, 240, 1020, 1020}, .border = 0, .picture = app.path("pictures/icon.png")});
    Design(lblTitle, {.at = {1530, 240, 3885, 480}, .font = ui::Font{.Size = 12, .Bold = true}});
    Design(lblVersion, {.at = {1530, 780, 3885, 225}});
    Design(lblDescription, {.at = {1530, 1125, 3885, 450}, .caption = "Velquard simulation of the sport of hockey"});
    Design(lblWeb,
           {.at = {1560, 1560, 3975, 255}, .caption = weblinks::kWebSite, .fore = ui::vbRed, .pointer = ui::vbCustom});
    // ShellOpen shows its own message when no browser takes the address; the click handler does
    // nothing with the result.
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

    Design(Image1, {.at = {240, 2280, 1950, 1365}, .picture = app.path("pictures/about.png")});

    Design(cmdOK, {.at = {4245, 3289, 1260, 345}, .caption = "OK"});
    // With OK as both Default and Cancel, Enter and Esc each unload the window.
    cmdOK.Default = true;
    cmdOK.Cancel = true;
    cmdOK.Click = [this] { Unload(); };

    Design(cmdSysInfo, {.at = {4260, 3960, 1245, 345}, .caption = "&System Info...", .visible = false});
}

void FrmAbout::Form_Load() {
    Caption = "About Rinkora";
    // The project's version (CMakeLists.txt).
    lblVersion.Caption = "Version " + std::to_string(version::kMajor) + "." + std::to_string(version::kMinor) + "." +
                         std::to_string(version::kRevision);
    lblTitle.Caption = "Rinkora";
    app.random().Randomize();
    // The product is truncated toward 1 or 2; for example, a Rnd of 0.73 gives 2.46, which becomes
    // 2 and plays about2.wav.
    int n = static_cast<int>(app.random().Rnd() * 2 + 1);
    // Plays whatever the game's sound option says.
    if (n == 1) PlayWav(app, app.path("sounds/about1.wav"));
    else PlayWav(app, app.path("sounds/about2.wav"));
}
