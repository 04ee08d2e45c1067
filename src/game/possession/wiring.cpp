// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/possession/defence_wiring.h"

void possession::Wire(FrmGame& game, Program& app) {
    WireDefencePlays(game, app);
}
