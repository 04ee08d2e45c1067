#include "transactions/frm_move_player.h"

FrmMovePlayer::FrmMovePlayer(Program& a) : ToolWindow(a, {.folder = DataFolder::Current, .drops = DroppedStores::Away}) {
    Caption = "Move Player";
}
