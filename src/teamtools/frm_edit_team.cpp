#include "teamtools/frm_edit_team.h"

#include "shell/frm_main.h"


FrmEditTeam::FrmEditTeam(Program& a) : ui::Form(a), app(a) {
    Caption = "Team Editor";
}

void FrmEditTeam::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
