#include "league/frm_home.h"

RK_WINDOW(FrmHome, frmHome)

FrmHome::FrmHome(Program& a) : ui::Form(a, "frmHome"), app(a) {
    cmdClose.Visible = false;
    cmdClose.Click = [this] { Unload(); };
}
