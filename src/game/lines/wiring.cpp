// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"

void lines::Wire(FrmGame&, Program&) {}
