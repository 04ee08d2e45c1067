#pragma once
// The box score, "Statistics": at once the store of the running game's statistics and the
// window the user opens beside the game. One row per player of each team with his counts
// (skater rows 1..24, goalie rows 1..3, found by the exact text of the name), each team's
// TOTALS row (element 0 of the skater columns), its special-teams and faceoff figures, and
// the goals and shots per period. Every figure is decimal text.
//
// The per-team families are declared once, in box_score_cells.inc; side(Side) gives one
// team's cells, so a procedure is written once for both teams.
#include <string>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmStats : public ui::Form {
public:
    explicit FrmStats(Program& app);

    static constexpr int kSkaterRows = 24;
    static constexpr int kGoalieRows = 3;

    // Each team's families: lblNameAway / lblNameHome and the rest of box_score_cells.inc.
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    ui::Array<ui::K> away{this, #away}, home{this, #home};
#define RK_BOX_CELL(K, view, away, home, design) ui::K away{this, #away}, home{this, #home};
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS

    // Captions: "TOTALS :" (0 away, 1 home); "FACEOFF % :" (0 away, 3 home) and "PP/PK %"
    // (1 away, 2 home); the names of the power-play and short-handed lines (Label3: 0, 1
    // away, 2, 3 home).
    ui::Array<ui::Label> Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"};
    // The column and grid headings.
    ui::Array<ui::Label> lblHead{this, "lblHead"};
    // The stars of the game: 0 "Stars of the Game", 1..3 the star lines; hidden until the
    // stars are chosen at the end of the game.
    ui::Array<ui::Label> lblStars{this, "lblStars"};
    // Work cells of the end of the game, never shown: the ranking the stars are taken from,
    // the HTML box score being built.
    ui::ListBox lstPlayers{this, "lstPlayers"};
    ui::TextBox txtCom{this, "txtCom"};

    ui::CommandButton cmdClose{this, "cmdClose"};    // "Close": hides, keeps the figures
    ui::CommandButton cmdUnload{this, "cmdUnload"};  // never shown: drops the box score

    ui::MenuItem mnuOptions{this, "mnuOptions"};
    ui::MenuItem mnuPrint{this, "mnuPrint", &mnuOptions};
    ui::MenuItem mnuSaveHTML{this, "mnuSaveHTML", &mnuOptions};
    // Hidden from the window's creation; nothing shows them.
    ui::MenuItem mnuSave{this, "mnuSave", &mnuOptions};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuOptions};

    // One team's cells, so a procedure is written once for both.
    struct SideCells {
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) ui::Array<ui::K>& view;
#define RK_BOX_CELL(K, view, away, home, design) ui::K& view;
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
    };
    SideCells side(Side s);

    // The totals: each team's TOTALS row, its plus/minus as shown. Returns each team's
    // penalty minutes for the game screen's scoreboard (its modeStatsTotal shows them).
    struct PenaltyMinutes {
        std::string away, home;
    };
    PenaltyMinutes modeStatsTotal();

    // The game statistics view, opened beside the game: the figures of the rows without a
    // player are hidden, the caption names the two teams, the window is shown.
    void ShowGameStatistics(const std::string& away, const std::string& home);

private:
    // Construction from the table (frm_stats.cpp).
    void buildSide(Side s);
    void buildShared();

    Program& app;
};
