#include "seasonstats/frm_sort_skaters.h"

FrmSortSkaters::FrmSortSkaters(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "Sortable Skater Statistics";
}
