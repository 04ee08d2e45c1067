/*
 * Builds the pieces the defensive plays share. It makes a play logged under the team's name and
 * shows the loose-puck read-out that follows a block or a forced wide shot. It also lights the
 * loose-puck cells, with the board entering loose-puck mode before the Off/Def rules light cells
 * for the attacking side.
 */
#include "game/possession/defence_steps.h"

#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/possession/off_def_loose_puck.h"

namespace possession {

play::Play PlayBy(Program& app, Side team, const std::string& player, const std::string& words) {
    play::Play p;
    p.side = team;
    p.player = player;
    p.eventText = app.frmGame().side(team).lblTeamName(1).Caption + ": " + words + " " + player;
    return p;
}

void ShowLoosePuck(Program& app) {
    FrmGame& g = app.frmGame();
    g.lblCom(1).Caption = "LOOSE PUCK";
    g.lblCom(2).Caption = app.frmFAC().txtLoosePuck.Text;
}

void LightLoosePuck(Program& app, Side attacking) {
    FrmGame& g = app.frmGame();
    g.modeLoosePuck();
    OffDefLoosePuckRules(g, attacking);
}

}  // namespace possession
