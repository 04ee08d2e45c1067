#include "transactions/frm_release_player.h"

#include "league/frm_away.h"
#include "shell/frm_main.h"


FrmReleasePlayer::FrmReleasePlayer(Program& a) : ui::Form(a), app(a) {
    Caption = "Release Player";
}

void FrmReleasePlayer::Form_Unload(int& Cancel) {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
}
