#include "seasonstats/frm_sort_goalies.h"

FrmSortGoalies::FrmSortGoalies(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "Sortable Goalie Statistics";
}
