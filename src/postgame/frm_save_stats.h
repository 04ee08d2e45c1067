#pragma once
// "Save Stats": the two windows that add the finished game to the season tables, the away
// team's (frmSaveStatsV) and then the home team's (frmSaveStatsH), each into a data file
// of the program folder chosen in it. The user picks the file, confirms the team named in
// its TEAMSTATS and presses "Save Stats"; the away window hands over to the home window,
// the home window back to the end-of-game window. "Cancel" goes back without saving.
#include <functional>
#include <string>

#include "league/tool_window.h"
#include "postgame/season_tables.h"

// What one use of a save window has chosen.
struct SaveChoice {
    bool teamChosen = false;
};

class SaveStatsWindow : public ToolWindowWith<SaveChoice> {
public:
    ~SaveStatsWindow() override;

    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};  // the file chosen last, as the list names it
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::Label lblTeam{this, "lblTeam"};
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    // Work cells of the save, never shown: the team's new faceoff totals and the new totals
    // of the last goalie written.
    ui::TextBox txtFoWon{this, "txtFoWon"}, txtFoLost{this, "txtFoLost"}, txtFoTotal{this, "txtFoTotal"};
    ui::TextBox txtMIN{this, "txtMIN"}, txtGA{this, "txtGA"}, txtSOG{this, "txtSOG"}, txtSVS{this, "txtSVS"};

    void ListStatsTeam();
    void lstTeams_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    // Adds the team's game to the chosen file: all of it, or, on a failure, nothing, which
    // the user is told. True when it was saved.
    bool edit();

    // The team's game as the stores hold it now.
    season::TeamGame teamGame();

    // Seen by the tests: told of every row the save stores before it commits.
    std::function<void(const std::string& table)> afterRow;

protected:
    SaveStatsWindow(Program& app, Side side);

private:
    const std::string& teamId();
    // The chosen file is open from its click until the save, "Cancel" or the window's close.
    void fileChosen() override;
    void fileOpened() override;

    Side side_;
};

class FrmSaveStatsV : public SaveStatsWindow {
public:
    explicit FrmSaveStatsV(Program& a) : SaveStatsWindow(a, Side::Away) {}
};

class FrmSaveStatsH : public SaveStatsWindow {
public:
    explicit FrmSaveStatsH(Program& a) : SaveStatsWindow(a, Side::Home) {}
};
