#pragma once
// "Game Over": the end-of-game window. Its load rates every player of the box score, ranks
// them, names the three stars (in the stars window and in the box score) and marks the
// goalies of record "W" and "L". Its menu shows the game log, the summaries and the box
// score, prints the full game report, hands the statistics to the save windows and goes
// back to the main menu, dropping every store of the game. "Main Menu" is its only way out.
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmGameOver : public ui::Form {
public:
    explicit FrmGameOver(Program& app);

    void Form_Load() override;

    ui::Image Image1{this, "Image1"};
    // "Options" with its submenus "Print" and "View".
    ui::MenuItem mnuSave{this, "mnuSave"};
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuSave};
    ui::MenuItem mnuPrintSummaries{this, "mnuPrintSummaries", &mnuPrint};
    ui::MenuItem mnuView{this, "mnuView", &mnuSave};
    ui::MenuItem mnuEventSum{this, "mnuEventSum", &mnuView};
    ui::MenuItem mnuScoreSum{this, "mnuScoreSum", &mnuView};
    ui::MenuItem mnuPenSum{this, "mnuPenSum", &mnuView};
    ui::MenuItem mnuStats{this, "mnuStats", &mnuView};
    ui::MenuItem mnuSaveStats{this, "mnuSaveStats", &mnuSave};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuSave};

    void mnuPrintSummaries_Click();
    void mnuSaveStats_Click();
    void mnuExit_Click();

    // A row of the box score: a team's skater row 1..24 or goalie row 1..3.
    struct PlayerRow {
        Side side;
        bool goalie;
        int row;
        bool operator==(const PlayerRow&) const = default;
    };
    // The ranked players, best first: the row behind each entry of the box score's ranking
    // list, kept beside the list so a star is always the player the entry was made for.
    const std::vector<PlayerRow>& ranking() const { return ranking_; }

    // The save windows' hand-back. A save window left without saving brings this window
    // back with "Save Game Statistics" enabled again; the away team's save, once made, is
    // not offered again, so the next "Save Game Statistics" goes on with the home team.
    void saveChainLeft(bool awaySaved);
    // Both teams saved: the game's statistics are in the league.
    void saveChainDone();
    bool awaySaved() const { return awaySaved_; }

private:
    void rate();
    void rank();
    void nameStars();
    void markGoaliesOfRecord();
    void showSummary(ui::Form& window, const std::string& title);

    Program& app;
    std::vector<PlayerRow> ranking_;
    bool awaySaved_ = false;
};
