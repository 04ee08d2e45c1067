#pragma once
// The frame of the two windows that put a player into the first free slot of the loaded
// team: the signing window (players of the free-agent pool) and the move window (players
// of every team). Both show the same layout: the file and team lists, the loaded team's
// panel, and one list of skaters and one of goalies, each enabled only while a team is
// loaded and that part of its roster has a free slot.
#include <functional>
#include <optional>
#include <string>

#include "league/league_tool.h"
#include "transactions/rows.h"

// Whether a team of the file now open is loaded; until one is, nobody can be added.
struct AddWork {
    bool loaded = false;
};

// What the two windows say differently.
struct AddCaptions {
    const char* window;
    const char* skaters;  // over lstSkaters
    const char* goalies;  // over lstGoalies
    const char* step3;    // the instructions' third step
};

class AddPlayerTool : public ToolWindowWith<AddWork, LeagueTool> {
public:
    ui::Image Image1{this, "Image1"};
    ui::Array<ui::Image> Image2{this, "Image2"};
    // 0: the "TEAM" heading; 2: the instructions.
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::Array<ui::Label> lblTeam{this, "lblTeam"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::Array<ui::Label> lblNameG{this, "lblNameG"};
    ui::Label Label2{this, "Label2"};
    ui::ListBox lstSkaters{this, "lstSkaters"};
    ui::Label Label3{this, "Label3"};
    ui::ListBox lstGoalies{this, "lstGoalies"};

    // Seen by the tests: told of every row a signing or a move writes before it commits.
    rows::AfterRow afterRow;

protected:
    AddPlayerTool(Program& app, const AddCaptions& captions);

    // Fills each list from the NAME column of its table, in the one order of the roster
    // tools' pick lists (sorted ignoring case), leaving out the placeholder mark "0", Null
    // and, with skipEmpty, "". A table without rows empties its list; "No Records Found"
    // says so once.
    void fillPlayers(const tables::Table& skaters, const tables::Table& goalies, bool skipEmpty);
    // The window's lists of players are filled from the open file (after the team list).
    virtual void listPlayers() = 0;

    ui::ListBox& players(rows::Kind kind) { return kind == rows::Kind::Skater ? lstSkaters : lstGoalies; }
    ui::Array<ui::Label>& names(rows::Kind kind) { return kind == rows::Kind::Skater ? lblName : lblNameG; }
    // The first empty name label of the kind, 0 when every one shows a player.
    int freeSlot(rows::Kind kind);
    // The list of a kind disabled when the panel shows no free slot of that kind.
    void disableWhenFull(rows::Kind kind);
    // The chosen entry's name and how many equal entries stand before it; none when no
    // entry is chosen or no team of the open file is loaded.
    struct Choice {
        std::string name;
        int occurrence = 0;
    };
    std::optional<Choice> chosen(rows::Kind kind);

    // Runs a step on the open file; false, after saying why, when the file was not changed.
    bool carry(const std::string& what, const std::function<void(data::Database&)>& step);

private:
    void fileOpened() final;
    void fileReset() final;
    void teamChosen(Side side) final;
    void teamLoaded(Side side, const RosterData& roster) final;
};
