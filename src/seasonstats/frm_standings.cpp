#include "seasonstats/frm_standings.h"

FrmStandings::FrmStandings(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "Standings";
    mnuFile.Caption = "File";
    mnuExit.Caption = "Exit";
    mnuExit.Click = [this] { Unload(); };
    txtCom.MultiLine = true;
    txtCom.Visible = false;
}
