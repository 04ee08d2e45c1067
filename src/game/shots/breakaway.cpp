// The breakaway after a giveaway: a column-5 shot that shows the card's result alone, so
// no strategy line, blocker or wide-shot defender comes into it.
#include <string>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_game.h"
#include "game/shots/plays.h"
#include "game/shots/shot_common.h"

namespace shots {

void Breakaway(Program& app, Side shooter, int position) {
    play::Play p;
    if (!ShotBy(app, shooter, position, ": BREAKAWAY SHOT5 ", p)) return;
    const std::string& name = p.player;
    p.before = [&app] { app.state().BreakawayShot = 1; };
    p.afterClear = [&app] { app.state().ShotColumn = 5; };
    p.readCard = [&app, &name] {
        FrmGame& g = app.frmGame();
        g.lblCom(1).Caption = ShotResultLine(app.frmFAC());
        g.lblAction(1).Caption = "BREAKAWAY SHOT5";
        g.lblAction(2).Caption = name;
    };
    p.highlight = [&app, shooter, position] {
        FrmGame& g = app.frmGame();
        g.side(shooter).lblSH5(position).BackColor = ClickNextColor;
        g.lblCom(2).Caption = "";
        g.lblCom(3).Caption = "";
        app.state().BreakawayShot = 0;
        boardlayout::Instructions().toRest(g, 3, 3);
        g.modeShot(shooter);
    };
    play::Run(app, kShotReadOut, p);
}

}  // namespace shots
