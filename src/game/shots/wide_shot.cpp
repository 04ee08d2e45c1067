// The shot that went wide: counted for the shooter, then the next card's loose-puck line
// lights who may chase the puck. No clock, no possession change.
#include <string>

#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/play_handler.h"
#include "game/possession/loose_puck_matchup.h"
#include "game/shots/plays.h"
#include "game/shots/save_accounting.h"
#include "game/shots/shot_common.h"

namespace shots {

void WideShot(Program& app, Side shooter, int position) {
    play::Play p;
    // ShotBy fills in side, player and log text; for a vacant position no play runs.
    if (!ShotBy(app, shooter, position, ": WIDE SHOT ", p)) return;
    // name refers into p, so the lambdas that capture it by reference read the shooter's name from
    // p while play::Run calls them.
    const std::string& name = p.player;
    p.readCard = [&app, &name] {
        FrmGame& g = app.frmGame();
        g.lblCom(1).Caption = "LOOSE PUCK";
        g.lblCom(2).Caption = app.frmFAC().txtLoosePuck.Text;
        g.lblCom(3).Caption = "";
        g.lblAction(1).Caption = "WIDE SHOT";
        g.lblAction(2).Caption = name;
    };
    // The wide shot goes to the shooter's box-score row if his name has one, and to the team's
    // power-play or short-handed wide totals when those apply.
    p.count = [&app, shooter, &name] {
        FrmStats::SideCells box = app.frmStats().side(shooter);
        if (int r = RowOf(box.lblName, FrmStats::kSkaterRows, name)) AddOne(box.lblWds(r));
        const GameState::SideState units = app.state().side(shooter);
        if (units.onPowerPlay()) AddOne(box.lblPPWds(1));
        if (units.shortHanded()) AddOne(box.lblSHWds(1));
    };
    p.highlight = [&app, shooter] {
        FrmGame& g = app.frmGame();
        g.modeLoosePuck();
        // The loose-puck line copied into lblCom(2) decides which of the two teams' LP rate labels
        // are lit.
        possession::LoosePuckMatchup(g.lblCom(2).Caption, g.side(shooter).lblLPRate, g.side(Other(shooter)).lblLPRate);
    };
    play::Run(app, play::kWide, p);
}

}  // namespace shots
