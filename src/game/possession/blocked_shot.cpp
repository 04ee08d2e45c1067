/*
 * Records a block by the clicked player. The play's steps put the card's loose puck and the block
 * on the board, add one to the blocker's BS/WS and his team's strength cells, and then light the
 * loose-puck cells with the shooting team as attacker.
 */
#include "game/possession/blocked_shot.h"

#include <string>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/possession/defence_steps.h"

namespace possession {

void BlockedShot(Program& app, Side blocking, int position) {
    const std::string blocker = app.frmGame().side(blocking).lblName(position).Caption;
    play::Play p = PlayBy(app, blocking, blocker, "BLOCKED SHOT");
    p.readCard = [&] {
        ShowLoosePuck(app);
        app.frmGame().lblAction(1).Caption = "BLOCKED SHOT";
        app.frmGame().lblAction(2).Caption = blocker;
    };
    p.count = [&] { CountPlay(app, blocking, blocker, kBlocks); };
    // The shooting team attacks the loose puck.
    p.highlight = [&] { LightLoosePuck(app, Other(blocking)); };
    play::Run(app, play::kBlock, p);
}

}  // namespace possession
