#pragma once
// "Select Away Team": the first step of a new game.
#include "league/team_selection.h"

class FrmLoadTeamsA : public TeamSelection {
public:
    explicit FrmLoadTeamsA(Program& app);

    // Seeds the away lineup sheet and the box score's away names from frmAway.
    void modeAwayRate();

    ui::CommandButton cmdHome{this, "cmdHome"};

protected:
    ui::CommandButton& onwardButton() override { return cmdHome; }
    ui::TextBox& teamNameBox() override { return txtTeam; }

private:
    void cmdHome_Click();
    void mnuMain_Click();
};
