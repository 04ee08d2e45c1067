#include "teamtools/frm_save_db.h"

FrmSaveDB::FrmSaveDB(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    Caption = "Copy/Rename Database";
}
