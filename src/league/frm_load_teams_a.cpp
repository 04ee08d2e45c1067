#include "league/frm_load_teams_a.h"

RK_WINDOW(FrmLoadTeamsA, frmLoadTeamsA)

FrmLoadTeamsA::FrmLoadTeamsA(Program& a) : ui::Form(a, "frmLoadTeamsA"), app(a) { Caption = "Select Away Team"; }
