#pragma once
// The game screen: the board the user plays on and, at once, the store of the running
// game. Its cells hold the players on the ice with their rating cards, the instruction
// lines, the scoreboard, the penalty-box slots, the line and unit selectors, the teams'
// strategy options, and the game options as the check marks of its menu items.
//
// The per-team families are declared once, in board_cells.inc; side(Side) gives one
// team's half of the board, so every procedure is written once for both teams. The
// procedures live in files by what they do: frm_game_layout.cpp builds the board,
// highlight.cpp colours it.
#include <memory>

#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class RosterStore;
namespace board {
class DataSource;
}

class FrmGame : public ui::Form {
public:
    explicit FrmGame(Program& app);
    void Form_Load() override;

    // The menus, in the menu bar's order.
    ui::MenuItem mnuGame{this, "mnuGame"};
    ui::MenuItem mnuReset{this, "mnuReset", &mnuGame};
    ui::MenuItem mnuEndGame{this, "mnuEndGame", &mnuGame};
    ui::MenuItem mnuEnd{this, "mnuEnd", &mnuGame};
    // Options: the game reads its options from these check marks.
    ui::MenuItem mnuOptions{this, "mnuOptions"};
    ui::MenuItem mnuLines{this, "mnuLines", &mnuOptions};
    ui::MenuItem mnu43{this, "mnu43", &mnuLines};
    ui::MenuItem mnu33{this, "mnu33", &mnuLines};
    ui::MenuItem mnuOvertime{this, "mnuOvertime", &mnuOptions};
    ui::MenuItem mnuOT{this, "mnuOT", &mnuOvertime};
    ui::MenuItem mnuOT5{this, "mnuOT5", &mnuOvertime};
    ui::MenuItem mnuSO{this, "mnuSO", &mnuOvertime};
    ui::MenuItem mnuNoOT{this, "mnuNoOT", &mnuOvertime};
    ui::MenuItem mnuOptInj{this, "mnuOptInj", &mnuOptions};
    ui::MenuItem mnuSound{this, "mnuSound", &mnuOptions};
    ui::MenuItem mnuView{this, "mnuView"};
    ui::MenuItem mnuAwayLineups{this, "mnuAwayLineups", &mnuView};
    ui::MenuItem mnuHomeLineups{this, "mnuHomeLineups", &mnuView};
    ui::MenuItem mnuInj{this, "mnuInj", &mnuView};
    ui::MenuItem mnuGameStats{this, "mnuGameStats", &mnuView};
    ui::MenuItem mnuSummaries{this, "mnuSummaries", &mnuView};
    ui::MenuItem mnuEvents{this, "mnuEvents", &mnuSummaries};
    ui::MenuItem mnuScoring{this, "mnuScoring", &mnuSummaries};
    ui::MenuItem mnuPen{this, "mnuPen", &mnuSummaries};

    // Each team's families: lblNameAway / lblNameHome and the rest of board_cells.inc.
#define RK_BOARD_CELLS(K, view, away, home, first, last) ui::Array<ui::K> away{this, #away}, home{this, #home};
#define RK_BOARD_CELL(K, view, away, home) ui::K away{this, #away}, home{this, #home};
#include "game/flow/board_cells.inc"
#undef RK_BOARD_CELL
#undef RK_BOARD_CELLS

    // Position headers "LW", "LD", "C", "RD", "RW": element 1 the away row, 2 the home row.
    ui::Array<ui::Label> lblLW{this, "lblLW"}, lblLD{this, "lblLD"}, lblC{this, "lblC"};
    ui::Array<ui::Label> lblRD{this, "lblRD"}, lblRW{this, "lblRW"};
    // The instruction lines 1..3: what the card says and what to click next.
    ui::Array<ui::Label> lblCom{this, "lblCom"};
    // The last play's name (1) and player (2).
    ui::Array<ui::Label> lblAction{this, "lblAction"};
    // Period "1", "2", "3", "OT", "SO" and the clock, a copy of the deck window's (0).
    ui::Array<ui::Label> lblPeriod{this, "lblPeriod"}, lblTime{this, "lblTime"};
    // What the scoreboard's columns count (design captions only).
    ui::Array<ui::Label> lblScoreHead{this, "lblScoreHead"};
    ui::CommandButton cmdFO{this, "cmdFO"};
    ui::CommandButton cmdLPTie{this, "cmdLPTie"};
    ui::CommandButton cmdAstMaj{this, "cmdAstMaj"};
    ui::CommandButton cmdNextPeriod{this, "cmdNextPeriod"};
    // Never visible: the program presses them.
    ui::CommandButton cmdEndGame{this, "cmdEndGame"};
    ui::CommandButton cmdClose{this, "cmdClose"};
    // The change-lines picture, laid over the instruction lines when shown.
    ui::Image imgLines{this, "imgLines"};

    // One team's half of the board, so a procedure is written once for both.
    struct SideCells {
#define RK_BOARD_CELLS(K, view, away, home, first, last) ui::Array<ui::K>& view;
#define RK_BOARD_CELL(K, view, away, home) ui::K& view;
#include "game/flow/board_cells.inc"
#undef RK_BOARD_CELL
#undef RK_BOARD_CELLS
        Side which;
        FrmGame& game;
        // The team's header of a board position 1 (LW) .. 5 (RW).
        ui::Label& header(int position) const;
    };
    SideCells side(Side s);

    // Highlighting: the rest state, possession and shots.
    void modeClear();
    void modePosAway() { modePos(Side::Away); }
    void modePosHome() { modePos(Side::Home); }
    void modePosColA() { modePosCol(Side::Away); }
    void modePosColH() { modePosCol(Side::Home); }
    void modeShotAway() { modeShot(Side::Away); }
    void modeShotHome() { modeShot(Side::Home); }
    // Highlighting: the defenders and the loose puck.
    void modeDefA() { modeDef(Side::Away); }
    void modeDefH() { modeDef(Side::Home); }
    void modeLoosePuck();

    // The twins: the team with the puck; the team whose header row changed players; the
    // team that shot; the team that defends.
    void modePos(Side withPuck);
    void modePosCol(Side s);
    void modeShot(Side shooter);
    void modeDef(Side defending);

    // Periods (periods.cpp): the milestone check every clock play runs once the clock has
    // moved, and the stop after an overtime goal that decides the game.
    void modeChangeLines();
    void modeOvertimeGoal();
    // The scoreboard's goals, compared as numbers.
    bool scoresLevel();

    // Procedures of the neighbouring subsystems that the plays and Reset Game call: the
    // penalty countdown and the ice time of a clock flip, the per-period figures copied to
    // the box score, the automatic line draws (the rating cards are the board's, below).
    void modePenTimer();
    void modeAutoLineA();
    void modeAutoLineH();

    void Form_Unload(int& Cancel) override;

    // The game's records (frm_game_records.cpp): the play in EventText logged at the
    // period and clock shown; EventTime taken from the clock; the box score's totals with
    // the scoreboard's penalty minutes.
    void modeSummary();
    void modeScorePenTime();
    void modeStatsTotal();
    // Ice time for one clock flip, and the box score's copy of the goals and shots per
    // period (ice_time.cpp).
    void modeMinPlayed();
    void modeShotScore();
    // "FO", the faceoff (faceoff.cpp).
    void cmdFO_Click();
    // The board (game/board/): one team's rating cards for the players at its positions,
    // at even strength, on the power play or short-handed; the extra skater taken off.
    void modeRatingsEvenA();
    void modeRatingsEvenH();
    void modeRatingsPPA();
    void modeRatingsPPH();
    void modeRatingsSHA();
    void modeRatingsSHH();
    void modeClearExtraSkaterA();
    void modeClearExtraSkaterH();
    // The announcement pop-up's referee signal for the minor on the card in play, and for
    // the major in MajorName; both show the pop-up (game/goals/).
    void modeMinorPic();
    void modeMajorPic();
    // What the board reads of the lineup sheets, the waiting penalty box and the box
    // score: the program's windows (game/board/data_source.h).
    std::shared_ptr<board::DataSource> boardSource;

private:
    // Where the short-handed panels lie, by board position.
    static constexpr double kPanelLeft[6] = {0, 10, 2340, 4670, 6990, 9310};

    // Construction from the layout tables (frm_game_layout.cpp).
    void buildBoard();
    void buildCards(Side s);
    void buildMiddle();
    void buildStrategy(Side s);
    void buildMenus();
    // The faceoff button and the ways to the statistics view.
    void wireRecords();
    void showGameStatistics();
    // The board's handlers on the name, INJ and POS cells and the drop-downs.
    void wireBoard();
    // The injury chart after a possible injury.
    void showInjuryChart();

    // What the load step and Reset Game both set up (frm_game.cpp).
    void resetScoreboard();
    void resetStrategy();
    void resetSelectors();
    void resetInstructionLines();
    void placeOverlays();

    // The handlers of the Game, Options and View menus, NEXT PERIOD, End Game, Close and the
    // scoreboard's clicks (game_menus.cpp, periods.cpp, reset_game.cpp).
    void connectHandlers();
    void cmdNextPeriod_Click();
    void endGame();
    void mnuEndGame_Click();
    void mnuReset_Click();
    void mnuEnd_Click();
    void mnuOptInj_Click();
    void mnuSound_Click();
    void mnuView_Click();
    void chooseOvertime(ui::MenuItem& chosen);
    void chooseLines(bool fourLines);
    void showLineups(Side s);
    void showSummary(ui::Form& window, const std::string& title);
    // Reset Game's board: a pulled goalie back in net, the extra-skater frames hidden.
    void returnPulledGoalies();

    Program& app;
};
