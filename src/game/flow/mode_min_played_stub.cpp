// Ice time is not part of this program yet: a clock flip credits nobody.
#include "game/flow/frm_game.h"

void FrmGame::modeMinPlayed() {}
