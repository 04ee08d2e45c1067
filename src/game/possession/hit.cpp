// HIT: logged at once, counted, and the next card dealt without the clock; its loose-puck
// text names who may reach the puck, by team or as the hit team ("Off") against the
// hitter's ("Def").
#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/possession/box_counts.h"
#include "game/possession/loose_puck_matchup.h"
#include "game/possession/possession.h"

namespace possession {

void Hit(Program& app, Side side, int position) {
    FrmGame& g = app.frmGame();
    play::Play p;
    p.side = side;
    p.player = g.side(side).lblName(position).Caption;
    p.readCard = [&app, &p] {
        FrmGame& game = app.frmGame();
        game.lblCom(1).Caption = "LOOSE PUCK";
        game.lblCom(2).Caption = app.frmFAC().txtLoosePuck.Text;
        game.lblAction(1).Caption = "HIT";
        game.lblAction(2).Caption = p.player;
    };
    p.count = [&app, side, &p] { CountPlay(app, side, p.player, kHits); };
    p.highlight = [&app, side] {
        FrmGame& game = app.frmGame();
        game.modeLoosePuck();
        LoosePuckMatchup(game.lblCom(2).Caption, game.side(Other(side)).lblLPRate, game.side(side).lblLPRate);
    };
    play::Run(app, play::kHit, p);
}

}  // namespace possession
