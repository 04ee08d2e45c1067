#include "league/frm_away.h"

#include "app/program.h"

RK_WINDOW(FrmAway, frmAway)

FrmAway::FrmAway(Program& a) : RosterStore(a, "frmAway", "Away Ratings"), app(a) {}
