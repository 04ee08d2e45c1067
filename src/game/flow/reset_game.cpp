// The two ways out of a running game besides its end: Reset Game takes it back to the
// start of the first period with the same teams and players, Exit abandons it for the
// main menu. The hidden Close unloads the screen for the end-of-game window.
#include "game/board/board.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "game/lines/auto_line_draw.h"
#include "game/penalties/frm_pen_box.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/runtime/basic.h"
#include "shell/frm_main.h"

namespace {

// The name cell of a goalie taken out for an extra skater.
constexpr const char* kPulledGoalie = "PULL THE GOALIE";

// A roster slot without a player holds nothing, or a blank.
std::string SlotName(const std::string& name) { return rt::Trim(name).empty() ? "" : name; }

}  // namespace

void FrmGame::mnuReset_Click() {
    if (MsgBox("Are you sure you want to Reset the game?", ui::vbYesNo) != ui::vbYes) return;
    resetScoreboard();
    resetInstructionLines();
    lblAction(1).Caption = "";
    lblAction(2).Caption = "";
    resetStrategy();
    // The game's variables start again; whether its report was printed stays as it was.
    app.state().game() = {.ReportPrinted = app.state().ReportPrinted};
    resetSelectors();

    // The game starts again at the first faceoff: no period to move on to, no game to end.
    cmdNextPeriod.Enabled = false;
    mnuEndGame.Visible = false;

    app.frmFAC().cmdNew.press();

    const std::string away = lblTeamA(1).Caption, home = lblTeamH(1).Caption;
    // Each text is dropped with its window, which comes back empty and hidden.
    app.frmPenSum().cmdUnload.press();
    app.frmPenSum().Hide();
    app.frmScoreSum().cmdUnload.press();
    app.frmScoreSum().Hide();
    app.frmEventSum().cmdUnload.press();
    app.frmEventSum().Hide();
    RewriteSummaryHeaders(app, away, home);

    returnPulledGoalies();
    board::ResetBoard(app);
    modeRatingsEvenA();
    modeRatingsEvenH();
    lines::ReloadAutoLineSheets(app);
    placeOverlays();
    // A goalie whose name was not kept stays pulled, with the frame that removes the
    // extra skater still at hand.
    for (Side t : {Side::Away, Side::Home})
        if (side(t).lblName(6).Caption == kPulledGoalie) side(t).fraExtraSkater.Visible = true;

    for (ui::Array<ui::Label>* h : {&lblLW, &lblLD, &lblC, &lblRD, &lblRW})
        for (int row = 1; row <= 2; ++row) boardlayout::RestHeader((*h)(row));
    for (Side t : {Side::Away, Side::Home}) {
        SideCells c = side(t);
        for (int k = 1; k <= 3; ++k) {
            c.lblPenBox(k).Caption = "";
            c.lblPenTime(k).Caption = "";
        }
    }

    // The box score starts again with its team headings and the rosters' names, in the
    // order of the roster slots.
    app.frmStats().cmdUnload.press();
    for (Side t : {Side::Away, Side::Home}) {
        RosterStore& store = app.roster(t);
        FrmStats::SideCells box = app.frmStats().side(t);
        for (int k : {1, 0, 2}) box.lblTeam(k).Caption = store.lblTeamName(1).Caption;
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r) box.lblName(r).Caption = SlotName(store.lblName(r).Caption);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) box.lblNameG(g).Caption = SlotName(store.lblNameG(g).Caption);
    }

    modeClear();
    MsgBox("Reset Complete", ui::vbOKOnly + ui::vbInformation, "Game Reset");
}

void FrmGame::returnPulledGoalies() {
    // A goalie pulled for an extra skater goes back in net, as "Remove Extra Skater" would
    // put him: the frame that offers the removal is hidden below.
    for (Side t : {Side::Away, Side::Home}) {
        SideCells c = side(t);
        const std::string& pulled = app.state().side(t).PulledGoalie;
        if (c.lblName(6).Caption != kPulledGoalie || pulled.empty()) continue;
        c.lblName(6).Caption = pulled;
        c.lblName(0).Caption = "";
    }
}

void FrmGame::mnuEnd_Click() {
    if (MsgBox("Are you sure you want to exit?", ui::vbYesNo) != ui::vbYes) return;
    // Each store is dropped through its own button; one the game never touched is made
    // and dropped again.
    app.frmLineupA().cmdUnload.press();
    app.frmLineupH().cmdUnload.press();
    app.frmStats().cmdUnload.press();
    app.frmPenSum().cmdUnload.press();
    app.frmScoreSum().cmdUnload.press();
    app.frmEventSum().cmdUnload.press();
    app.frmAway().cmdClose.press();
    app.frmHome().cmdClose.press();
    app.frmFAC().cmdClose.press();
    lines::CloseAutoLineSheets(app);
    Unload();
    app.frmMain().Show();
}

void FrmGame::Form_Unload(int&) {
    // What one game leaves behind must not reach the next: the players still waiting for
    // a penalty-box slot and the goalies of record.
    ClearWaitingPenaltyBox(app);
    GameState& s = app.state();
    s.WinningGoalie = s.LosingGoalie = s.AwayTieGoalie = s.HomeTieGoalie = "";
}
