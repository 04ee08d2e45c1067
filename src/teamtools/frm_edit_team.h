#pragma once
// "Team Editor": a team's name, colours, national anthem and division. The user picks a
// data file and a team; the window shows the team's current anthem, division and colours,
// and "Save Changes" writes what was chosen since: the anthem, the division, the colours and
// last the new name (the other three find the team by its old name), each after its own
// question. Opened from the main menu, which it hides; closing it shows the main menu again.
// It keeps no roster store.
//
// A team is found by its name in every table, so the window renames only a chosen team, to
// a name that is not blank and that no other team has, in one transaction over the six
// tables that hold the name. A write that finds no row of the team says so and leaves its
// choice pending; every choice is dropped at each team or file choice and after its write.
// A division that already holds the six teams a standings block shows is refused.
#include <functional>
#include <optional>
#include <string>

#include "league/tool_window.h"

class FrmEditTeam : public ToolWindow {
public:
    explicit FrmEditTeam(Program& app);

    // The colour lists' names and the colour literal each stands for, in the lists' order.
    struct NamedColour {
        const char* name;
        const char* literal;
    };
    static const NamedColour kColours[14];
    // What a colour store holds when no colour is chosen: white behind, button text.
    static constexpr const char* kResetBack = "&HFFFFFF";
    static constexpr const char* kResetText = "&H80000012";

    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};

    ui::Frame fraName{this, "fraName"};
    ui::Label lblTeamHeading{this, "lblTeamHeading"};
    ui::Label lblTeam{this, "lblTeam"};
    ui::Label lblNewName{this, "lblNewName"};
    ui::TextBox txtTeam{this, "txtTeam"};

    ui::Frame fraAnthem{this, "fraAnthem"};
    ui::Label lblAnthemHeading{this, "lblAnthemHeading"};
    ui::Label lblAnthem{this, "lblAnthem"};
    ui::Label lblSelectAnthem{this, "lblSelectAnthem"};
    ui::OptionButton optUSA{this, "optUSA"}, optCan{this, "optCan"}, optGBA{this, "optGBA"};

    ui::Frame fraDiv{this, "fraDiv"};
    ui::Label lblDivHeading{this, "lblDivHeading"};
    ui::Label lblDiv{this, "lblDiv"};
    ui::Label lblSelectDiv{this, "lblSelectDiv"};
    ui::OptionButton optDiv1{this, "optDiv1"}, optDiv2{this, "optDiv2"}, optDiv3{this, "optDiv3"};
    ui::OptionButton optDiv4{this, "optDiv4"}, optDiv5{this, "optDiv5"}, optDiv6{this, "optDiv6"};

    ui::Frame fraColors{this, "fraColors"};
    ui::Label lblSelectColors{this, "lblSelectColors"};
    ui::Label lblColor1Heading{this, "lblColor1Heading"}, lblColor2Heading{this, "lblColor2Heading"};
    ui::Label lblColor1{this, "lblColor1"}, lblColor2{this, "lblColor2"};
    // Index 1: the background, 2: the text.
    ui::Array<ui::ComboBox> cboColor1{this, "cboColor1"}, cboColor2{this, "cboColor2"};

    ui::CommandButton cmdSave{this, "cmdSave"};

    // Never shown: the chosen colour literals, anthem and division, and the four writes
    // that "Save Changes" presses.
    ui::Label lblNewB1{this, "lblNewB1"}, lblNewT1{this, "lblNewT1"}, lblNewB2{this, "lblNewB2"}, lblNewT2{this, "lblNewT2"};
    ui::Label lblNewAnthem{this, "lblNewAnthem"}, lblNewDiv{this, "lblNewDiv"};
    ui::CommandButton cmdTeamOK{this, "cmdTeamOK"}, cmdAnthemOK{this, "cmdAnthemOK"};
    ui::CommandButton cmdDivOK{this, "cmdDivOK"}, cmdColorsOK{this, "cmdColorsOK"};

    // Seen by the tests: told of each table the renaming has written, before it commits.
    std::function<void(const std::string& table)> afterRename;

private:
    void fileChosen() override;
    void fileOpened() override;

    void lstTeams_Click();
    void colourPicked(int colour, int index);
    void cmdSave_Click();
    void cmdAnthemOK_Click();
    void cmdDivOK_Click();
    void cmdColorsOK_Click();
    void cmdTeamOK_Click();

    // The colour lists, their prompts, and the choice undone.
    ui::ComboBox& colourList(int colour, int index);
    static const char* prompt(int colour, int index);
    void resetColours();
    void promptColours();
    void clearAnthem();
    void clearDivision();
    void enableChoices(bool on);
    ui::OptionButton* chosenAnthem();
    ui::OptionButton* chosenDivision();

    // Carries a step of "Save Changes" on the open file (team_edits): a check that reads
    // before a write (the division's teams, the names taken) or the write itself; false,
    // after the user was told why (an empty table, no row of the team, a failure of the
    // file), when it was not made and nothing was written. `failed` opens the report of a
    // failure: "change could not be made".
    bool carry(const std::string& failed, const std::function<void(data::Database&)>& step);
    // The chosen team's name, or nullopt after saying that none is chosen.
    std::optional<std::string> chosenTeam();
};
