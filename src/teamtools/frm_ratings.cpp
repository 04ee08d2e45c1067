#include "teamtools/frm_ratings.h"

#include "league/frm_away.h"
#include "shell/frm_main.h"


FrmRatings::FrmRatings(Program& a) : ui::Form(a), app(a) {
    Caption = "Player Ratings";
}

void FrmRatings::Form_Unload(int& Cancel) {
    app.frmMain().Show();
    app.frmAway().cmdClose.press();
}
