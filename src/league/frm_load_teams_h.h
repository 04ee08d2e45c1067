#pragma once
// "Select Home Team": the second step of a new game. Its top box shows the away team,
// its bottom box the home team.
#include "league/team_selection.h"

class FrmLoadTeamsH : public TeamSelection {
public:
    explicit FrmLoadTeamsH(Program& app);

    // Seeds the home lineup sheet and the box score's home names from frmHome.
    void modeHomeRate();

    ui::TextBox txtTeam2{this, "txtTeam2"};
    ui::CommandButton cmdOptions{this, "cmdOptions"};
    ui::CommandButton cmdLineups{this, "cmdLineups"};

protected:
    ui::CommandButton& onwardButton() override { return cmdLineups; }
    ui::TextBox& teamNameBox() override { return txtTeam2; }

private:
    void cmdOptions_Click();
    void cmdLineups_Click();
    void mnuMain_Click();
};
