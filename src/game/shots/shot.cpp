// A shot of one of the six columns: the new card gives the result, the card before it the
// blocked or wide-shot line and the strategy line. Nothing is counted until the goalie's
// result or the goal.
#include <string>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_fac.h"
#include "game/flow/play_handler.h"
#include "game/shots/plays.h"
#include "game/shots/shot_common.h"
#include "platform/runtime/basic.h"

namespace shots {
namespace {

ui::Array<ui::Label>& ShotLabels(FrmGame::SideCells& t, int column) {
    ui::Array<ui::Label>* labels[] = {&t.lblSH0, &t.lblSH1, &t.lblSH2, &t.lblSH3, &t.lblSH4, &t.lblSH5};
    return *labels[column];
}

// The top of a goal range: the number after its last "-" ("1-9" is 9, "1-12" is 12), or
// the whole text's number when it has no "-".
double RangeTop(const std::string& range) {
    const size_t dash = range.rfind('-');
    return rt::Val(dash == std::string::npos ? range : range.substr(dash + 1));
}

}  // namespace

void Shot(Program& app, Side shooter, int column, int position) {
    const std::string shot = "SHOT" + std::to_string(column);
    play::Play p;
    if (!ShotBy(app, shooter, position, ": " + shot + " ", p)) return;
    const std::string& name = p.player;
    p.afterClear = [&app, column] { app.state().ShotColumn = static_cast<int16_t>(column); };
    p.readCard = [&app, &shot, &name] {
        FrmGame& g = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        g.lblCom(1).Caption = ShotResultLine(fac);
        g.lblCom(2).Caption = fac.txtShots2.Text;
        g.lblCom(3).Caption = fac.txtStrategy2.Text;
        g.lblAction(1).Caption = shot;
        g.lblAction(2).Caption = name;
    };
    p.highlight = [&app, shooter, column, position] {
        FrmGame& g = app.frmGame();
        FrmGame::SideCells own = g.side(shooter);
        ShotLabels(own, column)(position).BackColor = ClickNextColor;
        play::CheckStrategy(g, shooter, play::Strategy::Shot);
        g.modeShot(shooter);
        // A penalty shot is taken from column 5: the goalie's column-5 goal range widened
        // by the shooter's breakaway rating. The marks above keep what the card said.
        if (column == 5 && app.state().PenaltyShot == 1) {
            const double top = RangeTop(g.side(Other(shooter)).lblGoalRate(5).Caption) +
                               rt::Val(own.lblBrkRate(position).Caption);
            g.lblCom(2).Caption = "1-" + rt::CStr(top) + " = Goal";
            g.lblCom(3).Caption = "90-99 = Goal";
        }
    };
    play::Run(app, kShotReadOut, p);
}

}  // namespace shots
