// The copy of the per-period goals and shots into the box score is not part of this
// program yet.
#include "game/flow/frm_game.h"

void FrmGame::modeShotScore() {}
