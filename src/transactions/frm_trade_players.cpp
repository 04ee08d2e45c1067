#include "transactions/frm_trade_players.h"

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "shell/frm_main.h"


FrmTradePlayers::FrmTradePlayers(Program& a) : ui::Form(a), app(a) {
    Caption = "Trade Players";
}

void FrmTradePlayers::Form_Unload(int& Cancel) {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
    app.frmHome().cmdClose.press();
}
