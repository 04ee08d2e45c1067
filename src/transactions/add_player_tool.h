#pragma once
// The frame of the two windows that put a player into the first free slot of the loaded
// team: the signing window (players of the free-agent pool) and the move window (players
// of every team). On the team roster frame, both show one list of skaters and one of
// goalies, each enabled only while a team is loaded and that part of its roster has a free
// slot.
#include <functional>
#include <optional>
#include <string>

#include "league/rows.h"
#include "transactions/team_roster_tool.h"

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

class AddPlayerTool : public ToolWindowWith<AddWork, TeamRosterTool> {
public:
    ui::Label Label2{this, "Label2"};
    ui::ListBox lstSkaters{this, "lstSkaters"};
    ui::Label Label3{this, "Label3"};
    ui::ListBox lstGoalies{this, "lstGoalies"};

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

private:
    void fileOpened() final;
    void fileReset() final;
    void teamChosen(Side side) final;
    void teamLoaded(Side side, const RosterData& roster) final;
};
