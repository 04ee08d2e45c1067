#include "seasonstats/frm_sort_goalies.h"

#include "shell/frm_main.h"


FrmSortGoalies::FrmSortGoalies(Program& a) : ui::Form(a), app(a) {
    Caption = "Sortable Goalie Statistics";
}

void FrmSortGoalies::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
