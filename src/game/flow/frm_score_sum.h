#pragma once
// The scoring summary: every goal with its assists and the running score, each period
// under its header. Hidden below the visible area it also keeps each team's goals and shots
// per period, which the goal and save plays write and the box score copies. Its print adds a
// page of those two tables.
#include <string>

#include "app/side.h"
#include "game/flow/summary_window.h"

class FrmScoreSum : public SummaryWindow {
public:
    explicit FrmScoreSum(Program& app);
    // The window's load takes the game screen's team names.
    void Form_Load() override;

    // Hidden from the window's creation and shown by nothing: turns the box score into the
    // view of the final statistics.
    ui::MenuItem mnuView{this, "mnuView"};

    using Cells = ui::Array<ui::Label>;

    // The team names: 0 heads the team's goals row, 1 its shots row.
    Cells lblTeamA{this, "lblTeamA"}, lblTeamH{this, "lblTeamH"};
    // Goals in periods 1 to 3, overtime (4), the shootout (5) and in all (6).
    Cells lblScorePerA{this, "lblScorePerA"}, lblScorePerH{this, "lblScorePerH"};
    // Shots on goal in periods 1 to 3, overtime (4) and in all (5).
    Cells lblSogPerA{this, "lblSogPerA"}, lblSogPerH{this, "lblSogPerH"};
    // The tables' column heads, the periods: 0..5 over the goals, 6..10 over the shots.
    // Label1(0) and Label1(1) title the goals and the shots table.
    Cells lblPeriodHead{this, "lblPeriodHead"};

    // One team's cells, so a procedure is written once for both.
    struct SideCells {
        Cells& lblTeam;
        Cells& lblScorePer;
        Cells& lblSogPer;
    };
    SideCells side(Side s) {
        if (s == Side::Away) return {lblTeamA, lblScorePerA, lblSogPerA};
        return {lblTeamH, lblScorePerH, lblSogPerH};
    }

    // What the window's load takes from the game screen: the two team names, as the
    // scoreboard shows them, into both name cells of each team.
    void TakeTeamNames(const std::string& away, const std::string& home);

    void mnuView_Click();

private:
    // The printout's second job: the goals and shots tables with the team names.
    void PrintTablesPage();
    Program& app;
};
