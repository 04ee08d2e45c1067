#include "transactions/frm_move_player.h"

#include "league/frm_away.h"
#include "shell/frm_main.h"


FrmMovePlayer::FrmMovePlayer(Program& a) : ui::Form(a), app(a) {
    Caption = "Move Player";
}

void FrmMovePlayer::Form_Unload(int& Cancel) {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
}
