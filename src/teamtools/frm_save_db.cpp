#include "teamtools/frm_save_db.h"

#include "shell/frm_main.h"


FrmSaveDB::FrmSaveDB(Program& a) : ui::Form(a), app(a) {
    Caption = "Copy/Rename Database";
}

void FrmSaveDB::Form_Unload(int& Cancel) {
    app.frmMain().Show();
}
