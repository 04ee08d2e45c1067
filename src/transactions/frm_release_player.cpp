#include "transactions/frm_release_player.h"

FrmReleasePlayer::FrmReleasePlayer(Program& a) : ToolWindow(a, {.folder = DataFolder::Current, .drops = DroppedStores::Away}) {
    Caption = "Release Player";
}
