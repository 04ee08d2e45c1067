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

#include "league/roster_store.h"
#include "transactions/release.h"
#include "transactions/team_roster_tool.h"

// The team of the last load: how many skater and goalie slots it filled, and which of
// them were released since. Release All takes only those slots, less the released ones.
struct ReleaseWork {
    bool loaded = false;
    int skaters = 0, goalies = 0;
    std::array<bool, RosterStore::kSkaterSlots + 1> skaterOut{};
    std::array<bool, RosterStore::kGoalieSlots + 1> goalieOut{};
};

// On the team roster frame; Label1(1) says what Release All does.
class FrmReleasePlayer : public ToolWindowWith<ReleaseWork, TeamRosterTool> {
public:
    explicit FrmReleasePlayer(Program& app);

    // The season line of the player released last.
    ui::Array<ui::Label> lblStat{this, "lblStat"};
    ui::CommandButton cmdAll{this, "cmdAll"};

private:
    void fileChosen() override;
    void teamChosen(Side side) override;
    void teamLoaded(Side side, const RosterData& roster) override;

    // The click on a skater's or a goalie's name.
    void lblName_Click(int i);
    void lblNameG_Click(int g);
    void release(release::Kind kind, int slot);
    void cmdAll_Click();
    // A season line on the statistics labels, the rest of them "".
    void stage(const release::Line& line);
    // Runs a release in the open file; false, after saying why, when it was not made.
    bool releaseRows(const std::vector<release::Player>& players, bool wholeTeam,
                     std::vector<std::optional<release::Line>>& lines);
};
