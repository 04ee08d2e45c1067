// The penalty countdown is not part of this program yet: penalty times stand.
#include "game/flow/frm_game.h"

void FrmGame::modePenTimer() {}
