#include "league/frm_away.h"

RK_WINDOW(FrmAway, frmAway)

FrmAway::FrmAway(Program& a) : ui::Form(a, "frmAway"), app(a) {
    cmdClose.Visible = false;
    cmdClose.Click = [this] { Unload(); };
}
