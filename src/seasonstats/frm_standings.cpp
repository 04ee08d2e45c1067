#include "seasonstats/frm_standings.h"

#include "shell/frm_main.h"


FrmStandings::FrmStandings(Program& a) : ui::Form(a), app(a) {
    Caption = "Standings";
    mnuFile.Caption = "File";
    mnuExit.Caption = "Exit";
    mnuExit.Click = [this] { Unload(); };
    txtCom.MultiLine = true;
    txtCom.Visible = false;
}

void FrmStandings::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
