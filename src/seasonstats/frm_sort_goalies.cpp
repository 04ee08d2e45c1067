#include "seasonstats/frm_sort_goalies.h"

#include "shell/frm_main.h"

RK_WINDOW(FrmSortGoalies, frmSortGoalies)

FrmSortGoalies::FrmSortGoalies(Program& a) : ui::Form(a, "frmSortGoalies"), app(a) {
    Caption = "Sortable Goalie Statistics";
}

void FrmSortGoalies::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
