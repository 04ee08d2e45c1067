#include "seasonstats/frm_stats_view.h"

FrmStatsView::FrmStatsView(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "View Stats";
    ControlBox = false;
    mnuFile.Caption = "File";
    mnuExit.Caption = "Exit";
    mnuExit.Click = [this] { Unload(); };
    txtCom.MultiLine = true;
    txtCom.Visible = false;
}
