// The rating-card procedures are not part of this program yet: the cards keep what they
// show.
#include "game/flow/frm_game.h"

void FrmGame::modeRatingsEvenA() {}
void FrmGame::modeRatingsEvenH() {}
