#include "game/flow/frm_stats.h"


FrmStats::FrmStats(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Statistics",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = 11760,
              .height = 8160,
              .back = ui::vbWhite});

    // The away side in the left half, the home side in the right: heading, skater rows,
    // goalie rows; the goals grid at the bottom left, the shots grid at the bottom right.
    constexpr double kHalf = 5880, kRow = 240;
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        const double left = s == Side::Away ? 60 : kHalf + 60;
        ui::Label& heading = c.lblTeam.add(1);
        heading.Font.Size = 12;
        heading.Font.Bold = true;
        heading.Alignment = ui::vbCenter;
        heading.Move(left, 60, kHalf - 120, 330);
        for (int i = 1; i <= kSkaterRows; ++i) c.lblName.add(i).Move(left, 480 + kRow * (i - 1), 2400, kRow);
        for (int g = 1; g <= kGoalieRows; ++g) c.lblNameG.add(g).Move(left, 6360 + kRow * (g - 1), 2400, kRow);
        const double gridTop = s == Side::Away ? 7320 : 7320 + kRow;
        c.lblTeam.add(0).Move(60, gridTop, 2400, kRow);
        c.lblTeam.add(2).Move(kHalf + 60, gridTop, 2400, kRow);
    }
    for (ui::Array<ui::Label>* a : {&lblTeamA, &lblTeamH, &lblNameAway, &lblNameHome, &lblNameGAway, &lblNameGHome})
        a->each([](int, ui::Label& l) { l.BackColor = ui::vbWhite; l.ForeColor = ui::sys::WindowText; });
}
