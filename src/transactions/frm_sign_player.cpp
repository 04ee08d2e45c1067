#include "transactions/frm_sign_player.h"

FrmSignPlayer::FrmSignPlayer(Program& a) : ToolWindow(a, {.folder = DataFolder::Current, .drops = DroppedStores::Away}) {
    Caption = "Sign Free Agent";
}
