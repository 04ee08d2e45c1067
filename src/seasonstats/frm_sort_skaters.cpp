#include "seasonstats/frm_sort_skaters.h"

#include "shell/frm_main.h"


FrmSortSkaters::FrmSortSkaters(Program& a) : ui::Form(a), app(a) {
    Caption = "Sortable Skater Statistics";
}

void FrmSortSkaters::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
