#include "game/possession/loose_puck_tie.h"

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/possession/off_def_loose_puck.h"

namespace possession {
namespace {

// A team has the puck when any of its position headers is green.
bool HasThePuck(FrmGame& g, Side s) {
    FrmGame::SideCells t = g.side(s);
    for (int k = 1; k <= 5; ++k)
        if (t.header(k).BackColor == ClickNextColor) return true;
    return false;
}

}  // namespace

void LoosePuckTie(Program& app) {
    bool awayHasIt = false, homeHasIt = false;
    play::Play p;
    p.before = [&] { app.frmGame().cmdLPTie.Enabled = false; };
    // Who has the puck is read before the deal, from the headers the tied read-out left.
    p.afterClear = [&] {
        awayHasIt = HasThePuck(app.frmGame(), Side::Away);
        homeHasIt = HasThePuck(app.frmGame(), Side::Home);
    };
    p.readCard = [&] {
        FrmGame& g = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        g.lblCom(1).Caption = "LOOSE PUCK";
        g.lblCom(2).Caption = fac.txtLoosePuck.Text;
        g.lblTime(0).Caption = fac.txtClock.Text;
    };
    p.highlight = [&] {
        FrmGame& g = app.frmGame();
        g.modeLoosePuck();
        if (homeHasIt) OffDefLoosePuckRules(g, Side::Home);
        if (awayHasIt) OffDefLoosePuckRules(g, Side::Away);
    };
    play::Run(app, play::kLPTie, p);
}

}  // namespace possession
