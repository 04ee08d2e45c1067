// The game screen's calls into the game's records: the game log, the event time of a goal
// or penalty, the box score's totals and its statistics view; and the faceoff button.
#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"

void FrmGame::modeSummary() { LogPlay(app, lblPeriod(0).Caption, lblTime(0).Caption); }

void FrmGame::modeScorePenTime() { TakeEventTime(app, lblTime(0).Caption); }

void FrmGame::modeStatsTotal() {
    const FrmStats::PenaltyMinutes pim = app.frmStats().modeStatsTotal();
    lblPIMA(1).Caption = pim.away;
    lblPIMH(1).Caption = pim.home;
}

void FrmGame::showGameStatistics() { app.frmStats().ShowGameStatistics(lblTeamA(1).Caption, lblTeamH(1).Caption); }

void FrmGame::wireRecords() {
    cmdFO.Click = [this] { cmdFO_Click(); };
}
