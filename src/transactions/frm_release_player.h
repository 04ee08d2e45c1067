#pragma once
// "Release Player": the players of a team of a data file released to the free-agent pool,
// one by a click on his name, or the whole team by "Release All". The team loads into
// frmAway with its "0" ratings as the file holds them, so they reach the pool unchanged.
// Opened from the main menu, which it hides; closing it shows the main menu again and
// drops the away roster store.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "league/league_tool.h"
#include "league/roster_store.h"
#include "transactions/release.h"

// The team of the last load: how many skater and goalie slots it filled, and which of
// them were released since. Release All takes only those slots, less the released ones.
struct ReleaseWork {
    bool loaded = false;
    int skaters = 0, goalies = 0;
    std::array<bool, RosterStore::kSkaterSlots + 1> skaterOut{};
    std::array<bool, RosterStore::kGoalieSlots + 1> goalieOut{};
};

class FrmReleasePlayer : public ToolWindowWith<ReleaseWork, LeagueTool> {
public:
    explicit FrmReleasePlayer(Program& app);

    ui::Image Image1{this, "Image1"};
    ui::Array<ui::Image> Image2{this, "Image2"};
    // 0: the "TEAM" heading; 1: what Release All does; 2: the instructions.
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::Array<ui::Label> lblTeam{this, "lblTeam"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::Array<ui::Label> lblNameG{this, "lblNameG"};
    // The season line of the player released last.
    ui::Array<ui::Label> lblStat{this, "lblStat"};
    ui::CommandButton cmdAll{this, "cmdAll"};

    // Seen by the tests: told of every row a release writes before it commits.
    std::function<void(const std::string& table)> afterRow;

private:
    void fileReset() override;
    void teamChosen(Side side) override;
    void teamLoaded(Side side, const RosterData& roster) override;

    // The click on a skater's or a goalie's name.
    void lblName_Click(int i);
    void lblNameG_Click(int g);
    void release(release::Kind kind, int slot);
    void cmdAll_Click();
    // Every name label of the team back to white.
    void namesToRest();
    // A season line on the statistics labels, the rest of them "".
    void stage(const release::Line& line);
    // Runs a release in the open file; false, after saying why, when it was not made.
    bool carry(const std::vector<release::Player>& players, bool wholeTeam,
               std::vector<std::optional<release::Line>>& lines);
};
