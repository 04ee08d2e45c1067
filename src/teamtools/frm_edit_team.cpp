#include "teamtools/frm_edit_team.h"

FrmEditTeam::FrmEditTeam(Program& a) : ToolWindow(a, {.folder = DataFolder::Current}) {
    Caption = "Team Editor";
}
