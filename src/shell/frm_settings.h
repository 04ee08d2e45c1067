#pragma once
// "Game Options": between the home team selection and the lineup sheets. The user sets the
// lines, injuries, sound and what follows a tied third period; "Choose Lineups" carries
// them into the game screen's Options menu and the game's sound and injury switches, and
// shows the away lineup sheet. The options can be saved to and loaded from a settings file.
#include <array>
#include <string>

#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSettings : public ui::Form {
public:
    explicit FrmSettings(Program& app);

    void Form_Load() override;

    ui::Frame fraLines{this, "fraLines"};
    ui::OptionButton opt43{this, "opt43"}, opt33{this, "opt33"};
    ui::Frame fraInjuries{this, "fraInjuries"};
    ui::OptionButton optInj{this, "optInj"}, optNoInj{this, "optNoInj"};
    ui::Frame fraOvertime{this, "fraOvertime"};
    ui::OptionButton optOT{this, "optOT"}, optOT5{this, "optOT5"}, optSO{this, "optSO"}, optNoOT{this, "optNoOT"};
    ui::Frame fraSound{this, "fraSound"};
    ui::OptionButton optSound{this, "optSound"}, optNoSound{this, "optNoSound"};
    ui::CommandButton cmdLoad{this, "cmdLoad"}, cmdSave{this, "cmdSave"}, cmdLineups{this, "cmdLineups"};
    // The path "Save Settings" writes; it lies below the window's bottom edge, out of sight.
    ui::TextBox Text1{this, "Text1"};
    // The open-file dialog of "Load Settings".
    ui::FileDialogRequest c1;

    // The option buttons in the settings file's line order.
    std::array<ui::OptionButton*, 10> fileOrder();

private:
    void cmdLineups_Click();
    void cmdSave_Click();
    void cmdLoad_Click();
    void SaveSettings(const std::string& path);
    void LoadSettings(const std::string& path);

    Program& app;
};
