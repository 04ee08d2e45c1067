#include "seasonstats/frm_stats_view.h"

#include "shell/frm_main.h"


FrmStatsView::FrmStatsView(Program& a) : ui::Form(a), app(a) {
    Caption = "View Stats";
    ControlBox = false;
    mnuFile.Caption = "File";
    mnuExit.Caption = "Exit";
    mnuExit.Click = [this] { Unload(); };
    txtCom.MultiLine = true;
    txtCom.Visible = false;
}

void FrmStatsView::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
