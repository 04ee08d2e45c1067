/*
 * Connects both teams' DEF, BLK and AST label arrays and the LP TIE button to their plays. Each
 * label handler captures its side by value and receives the clicked board position as p.
 */
#include "game/possession/defence_wiring.h"

#include "game/flow/frm_game.h"
#include "game/possession/assist_pass.h"
#include "game/possession/blocked_shot.h"
#include "game/possession/defence_play.h"
#include "game/possession/loose_puck_tie.h"

void possession::WireDefencePlays(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        t.lblDef.Click = [&app, s](int p) { DefensivePlay(app, s, p); };
        t.lblBlk.Click = [&app, s](int p) { BlockedShot(app, s, p); };
        t.lblAst.Click = [&app, s](int p) { AssistPass(app, s, p); };
    }
    game.cmdLPTie.Click = [&app] { LoosePuckTie(app); };
}
