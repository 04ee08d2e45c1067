#pragma once
// What the away and the home team selection share: choosing a league data file of the
// program folder, listing its teams and loading the chosen one into the side's roster
// store. Each window keeps its own data file open until another file is chosen or the
// window unloads. The main menu is not loaded while they are open (a new game unloads it),
// and their own "Main Menu" decides which stores go.
#include <string>

#include "league/tool_window.h"

class TeamSelection : public ToolWindow {
public:
    ~TeamSelection() override;

    // Blanks the "0" cells of this side's roster store; the last step of every load.
    void modeZero();

    ui::MenuItem mnuMain{this, "mnuMain"};
    ui::Image Image1{this, "Image1"};
    ui::Label Label26{this, "Label26"};
    ui::Label Label27{this, "Label27"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::TextBox txtTeam{this, "txtTeam"};
    ui::Label Label1{this, "Label1"};

protected:
    TeamSelection(Program& app, const std::string& caption, double clientHeight, Side side);

    void lstTeams_Click();

    // The button the loader makes visible, and the box that shows the loaded team.
    virtual ui::CommandButton& onwardButton() = 0;
    virtual ui::TextBox& teamNameBox() = 0;
    RosterStore& store() { return rosterStore(side_); }

private:
    void fileChosen() override;
    void fileOpened() override;
    void loadTeam(const std::string& name);
    // The game screen's strength and ICE cells of the side's positions 1 to 5.
    void resetGameScreenStrength();

    Side side_;
};
