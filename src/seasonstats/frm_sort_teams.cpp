#include "seasonstats/frm_sort_teams.h"

#include "shell/frm_main.h"


FrmSortTeams::FrmSortTeams(Program& a) : ui::Form(a), app(a) {
    Caption = "Sortable Team Statistics";
}

void FrmSortTeams::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
