#include "league/frm_load_teams_h.h"

RK_WINDOW(FrmLoadTeamsH, frmLoadTeamsH)

FrmLoadTeamsH::FrmLoadTeamsH(Program& a) : ui::Form(a, "frmLoadTeamsH"), app(a) { Caption = "Select Home Team"; }
