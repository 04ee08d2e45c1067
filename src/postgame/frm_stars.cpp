#include "postgame/frm_stars.h"

#include "postgame/frm_game_over.h"

namespace {
constexpr double kWidth = 6720;
constexpr double kBlockTop = 600, kBlock = 900;
constexpr double kStrip = 840, kStripHeight = 300;
}  // namespace

FrmStars::FrmStars(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Stars of the Game",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kWidth,
              .height = kBlockTop + 3 * kBlock + 660,
              .back = ui::vbWhite});

    Label1.Caption = "Today's three stars of the game are:";
    Label1.Font.Bold = true;
    Label1.Font.Size = 9.75;
    Label1.Alignment = ui::vbCenter;
    Label1.BackColor = ui::vbWhite;
    Label1.Move(240, 180, kWidth - 480, 285);

    // The strip pictures by star: the left and the right picture of each name line.
    const int left[] = {3, 2, 0}, right[] = {5, 4, 1};
    const char* strip[] = {"pictures/star1.png", "pictures/star2.png", "pictures/star3.png"};
    for (int k = 1; k <= 3; ++k) {
        const double top = kBlockTop + (k - 1) * kBlock;
        ui::Label& name = lblStar.add(k);
        name.Font.Bold = true;
        name.Font.Size = 12;
        name.Alignment = ui::vbCenter;
        name.BackColor = ui::vbWhite;
        name.Move(kStrip + 240, top, kWidth - 2 * (kStrip + 240), 330);
        name.Ellipsis = true;  // a star's name and team, from the league file
        ui::Label& stats = lblStats.add(k);
        stats.Font.Size = 7.5;
        stats.Alignment = ui::vbCenter;
        stats.BackColor = ui::vbWhite;
        stats.Move(120, top + 375, kWidth - 240, 420);
        for (int side = 0; side < 2; ++side) {
            ui::Image& img = Image1.add(side == 0 ? left[k - 1] : right[k - 1]);
            img.Picture = app.path(strip[k - 1]);
            img.Stretch = true;
            img.Move(side == 0 ? 120 : kWidth - 120 - kStrip, top + 15, kStrip, kStripHeight);
        }
    }

    cmdClose.Caption = "Close";
    cmdClose.Move((kWidth - 1215) / 2, kBlockTop + 3 * kBlock + 120, 1215, 375);
    // The stars stay in the box score; the end-of-game window takes over.
    cmdClose.Click = [this] {
        Program& program = app;
        Unload();
        program.frmGameOver().Show();
    };
}
