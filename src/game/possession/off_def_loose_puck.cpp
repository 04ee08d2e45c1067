#include "game/possession/off_def_loose_puck.h"

#include "game/flow/frm_game.h"
#include "game/possession/loose_puck_matchup.h"

// The texts are the loose-puck matchup's, the hit's and the wide shot's too: one table.
void possession::OffDefLoosePuckRules(FrmGame& game, Side attacking) {
    const std::string line = game.lblCom(2).Caption;
    LoosePuckMatchup(line, game.side(attacking).lblLPRate, game.side(Other(attacking)).lblLPRate);
}
