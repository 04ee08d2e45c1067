#include "seasonstats/frm_sort_skaters.h"

#include "shell/frm_main.h"

RK_WINDOW(FrmSortSkaters, frmSortSkaters)

FrmSortSkaters::FrmSortSkaters(Program& a) : ui::Form(a, "frmSortSkaters"), app(a) {
    Caption = "Sortable Skater Statistics";
}

void FrmSortSkaters::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
