#pragma once
// The box score, "Statistics". For now it holds what the lineup seeding writes before a
// game: each side's team headings and the names of its skater and goalie rows, the keys
// by which the game later finds a player's row.
#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmStats : public ui::Form {
public:
    explicit FrmStats(Program& app);

    static constexpr int kSkaterRows = 24;
    static constexpr int kGoalieRows = 3;

    // 0: the side's line in the goals grid, 1: the heading over its half, 2: its line in
    // the shots grid.
    ui::Array<ui::Label> lblTeamA{this, "lblTeamA"}, lblTeamH{this, "lblTeamH"};
    ui::Array<ui::Label> lblNameAway{this, "lblNameAway"}, lblNameHome{this, "lblNameHome"};    // 1..24
    ui::Array<ui::Label> lblNameGAway{this, "lblNameGAway"}, lblNameGHome{this, "lblNameGHome"};  // 1..3

    // One side's cells, so a procedure is written once for both.
    struct SideCells {
        ui::Array<ui::Label>& lblTeam;
        ui::Array<ui::Label>& lblName;
        ui::Array<ui::Label>& lblNameG;
    };
    SideCells side(Side s) {
        if (s == Side::Away) return {lblTeamA, lblNameAway, lblNameGAway};
        return {lblTeamH, lblNameHome, lblNameGHome};
    }

private:
    Program& app;
};
