// Overtime: the choice of how a tied game goes on, and the stop after an overtime goal.
#include "game/flow/frm_game.h"

void FrmGame::chooseOvertime(ui::MenuItem& chosen) {
    for (ui::MenuItem* m : {&mnuOT, &mnuOT5, &mnuSO, &mnuNoOT}) m->Checked = m == &chosen;
}

void FrmGame::modeOvertimeGoal() {
    if (lblPeriod(0).Caption != "OT" || scoresLevel()) return;
    MsgBox("Game Over - select End Game from menu", ui::vbOKOnly, lblTeamA(1).Caption + " vs. " + lblTeamH(1).Caption);
    cmdNextPeriod.Enabled = false;
    mnuEndGame.Visible = true;
}
