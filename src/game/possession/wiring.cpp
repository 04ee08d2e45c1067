// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/possession/defence_wiring.h"
#include "game/possession/possession.h"

// Connects each team's PASS, ICE, LP, TAKE, GIVE and HIT labels on the game screen to the
// possession plays, passing the team and the clicked label's index as board position, then wires
// the defence plays.
void possession::Wire(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        // Each handler captures s by value, so it keeps its own team after the loop moves on.
        t.lblPass.Click = [&app, s](int i) { Pass(app, s, i); };
        t.lblIce.Click = [&app, s](int i) { Icing(app, s, i); };
        t.lblLP.Click = [&app, s](int i) { LoosePuck(app, s, i); };
        t.lblTake.Click = [&app, s](int i) { Takeaway(app, s, i); };
        t.lblGive.Click = [&app, s](int i) { Giveaway(app, s, i); };
        t.lblHit.Click = [&app, s](int i) { Hit(app, s, i); };
    }
    WireDefencePlays(game, app);
}
