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
#include "league/tables.h"
#include "transactions/team_roster_tool.h"

// Whether a team of the file now open is loaded; until one is, nobody can be added.
struct AddWork {
    bool loaded = false;
};

// What the two windows say and list differently.
struct AddPlayerLook {
    const char* window;
    const char* skaters;  // over lstSkaters
    const char* goalies;  // over lstGoalies
    const char* step3;    // the instructions' third step
    // The tables whose NAME column fills lstSkaters and lstGoalies, and whether "" is
    // left out of them.
    const tables::Table* skaterPool;
    const tables::Table* goaliePool;
    bool skipEmpty = false;
};

class AddPlayerTool : public ToolWindowWith<AddWork, TeamRosterTool> {
public:
    ui::Label Label2{this, "Label2"};
    ui::ListBox lstSkaters{this, "lstSkaters"};
    ui::Label Label3{this, "Label3"};
    ui::ListBox lstGoalies{this, "lstGoalies"};

protected:
    AddPlayerTool(Program& app, const AddPlayerLook& look);

    // Fills each list from the NAME column of its pool table, in the one order of the
    // roster tools' pick lists (sorted ignoring case), leaving out the placeholder mark
    // "0", Null and, with skipEmpty, "". A table without rows empties its list; "No Records
    // Found" says so once. Run when a file opens (after the team list) and by the window
    // after a step that changed the pools.
    void listPlayers();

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
    void fileChosen() final;
    void fileOpened() final;
    void teamChosen(Side side) final;
    void teamLoaded(Side side, const RosterData& roster) final;

    const tables::Table& skaterPool_;
    const tables::Table& goaliePool_;
    bool skipEmpty_;
};
