#include "seasonstats/frm_sort_teams.h"

FrmSortTeams::FrmSortTeams(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "Sortable Team Statistics";
}
