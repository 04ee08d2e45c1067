#include "league/frm_home.h"

#include "app/program.h"

RK_WINDOW(FrmHome, frmHome)

FrmHome::FrmHome(Program& a) : RosterStore(a, "frmHome", "Home Ratings"), app(a) {}
