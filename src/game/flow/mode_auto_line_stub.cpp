// The automatic line draw is not part of this program yet: the work sheets stay as they
// are and no line is chosen.
#include "game/flow/frm_game.h"

void FrmGame::modeAutoLineA() {}
void FrmGame::modeAutoLineH() {}
