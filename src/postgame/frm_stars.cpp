#include "postgame/frm_stars.h"

#include "postgame/frm_game_over.h"

namespace {
constexpr double kStarsWidth = 6720;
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
              .width = kStarsWidth,
              .height = kBlockTop + 3 * kBlock + 660,
              .back = ui::vbWhite});

    Design(Label1, {.at = {240, 180, kStarsWidth - 480, 285},
                    .caption = "Today's three stars of the game are:",
                    .font = ui::Font{.Size = 9.75, .Bold = true},
                    .align = ui::vbCenter,
                    .back = ui::vbWhite});

    // The strip pictures by star: the left and the right picture of each name line.
    const int left[] = {3, 2, 0}, right[] = {5, 4, 1};
    const char* strip[] = {"pictures/star1.png", "pictures/star2.png", "pictures/star3.png"};
    for (int k = 1; k <= 3; ++k) {
        const double top = kBlockTop + (k - 1) * kBlock;
        // A star's name and team, from the league file, on one line.
        Design(lblStar.add(k), {.at = {kStrip + 240, top, kStarsWidth - 2 * (kStrip + 240), 330},
                                .font = ui::Font{.Size = 12, .Bold = true},
                                .align = ui::vbCenter,
                                .back = ui::vbWhite,
                                .ellipsis = true});
        Design(lblStats.add(k), {.at = {120, top + 375, kStarsWidth - 240, 420},
                                 .font = ui::Font{.Size = 7.5},
                                 .align = ui::vbCenter,
                                 .back = ui::vbWhite});
        for (int side = 0; side < 2; ++side)
            Design(Image1.add(side == 0 ? left[k - 1] : right[k - 1]),
                   {.at = {side == 0 ? 120 : kStarsWidth - 120 - kStrip, top + 15, kStrip, kStripHeight},
                    .picture = app.path(strip[k - 1]),
                    .stretch = true});
    }

    Design(cmdClose, {.at = {(kStarsWidth - 1215) / 2, kBlockTop + 3 * kBlock + 120, 1215, 375}, .caption = "Close"});
    // The stars stay in the box score; the end-of-game window takes over.
    cmdClose.Click = [this] {
        Program& program = app;
        Unload();
        program.frmGameOver().Show();
    };
}
