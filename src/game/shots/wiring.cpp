// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/shots/plays.h"

// Hooks each side's shot, breakaway, wide and goalie-result labels to their plays, once for away
// and once for home.
void shots::Wire(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        ui::Array<ui::Label>* columns[] = {&t.lblSH0, &t.lblSH1, &t.lblSH2, &t.lblSH3, &t.lblSH4, &t.lblSH5};
        // k is the column 0..5 from the array's order, and i is the clicked element, which is the
        // shooter's board position.
        for (int k = 0; k <= 5; ++k) columns[k]->Click = [&app, s, k](int i) { Shot(app, s, k, i); };
        t.lblBrk.Click = [&app, s](int i) { Breakaway(app, s, i); };
        t.lblWide.Click = [&app, s](int i) { WideShot(app, s, i); };
        // The goalie card of side s answers the other team's shots.
        t.lblHeld.Click = [&app, s](int) { HeldPuck(app, s); };
        t.lblOOP.Click = [&app, s](int) { PuckOutOfPlay(app, s); };
        t.lblReb.Click = [&app, s](int) { Rebound(app, s); };
        // Each drop label fixes the receiving position: LW 1, LD 2, C 3, RD 4, RW 5.
        t.lblDLW.Click = [&app, s](int) { PuckDrop(app, s, 1); };
        t.lblDLD.Click = [&app, s](int) { PuckDrop(app, s, 2); };
        t.lblDC.Click = [&app, s](int) { PuckDrop(app, s, 3); };
        t.lblDRD.Click = [&app, s](int) { PuckDrop(app, s, 4); };
        t.lblDRW.Click = [&app, s](int) { PuckDrop(app, s, 5); };
    }
}
