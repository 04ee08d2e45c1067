#include "transactions/frm_sign_player.h"

#include "league/frm_away.h"
#include "shell/frm_main.h"


FrmSignPlayer::FrmSignPlayer(Program& a) : ui::Form(a), app(a) {
    Caption = "Sign Free Agent";
}

void FrmSignPlayer::Form_Unload(int& Cancel) {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
}
