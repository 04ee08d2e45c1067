#include "game/possession/defence_steps.h"

#include "app/program.h"
#include "game/board/team_state.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/possession/off_def_loose_puck.h"
#include "platform/runtime/basic.h"

namespace possession {
namespace {

#define RK_BOX_PICK(family) +[](FrmStats::SideCells& t) -> ui::Array<ui::Label>& { return t.family; }

void Raise(ui::Label& cell) { cell.Caption = rt::CStr(rt::Val(cell.Caption) + 1); }

}  // namespace

const BoxColumn kWideShotsColumn{RK_BOX_PICK(lblWds), RK_BOX_PICK(lblPPWds), RK_BOX_PICK(lblSHWds)};
const BoxColumn kBlocksColumn{RK_BOX_PICK(lblBsWs), RK_BOX_PICK(lblPPBsWs), RK_BOX_PICK(lblSHBsWs)};
const BoxColumn kTakeawaysColumn{RK_BOX_PICK(lblTaInt), RK_BOX_PICK(lblPPTaInt), RK_BOX_PICK(lblSHTaInt)};

void CountPlay(Program& app, Side team, const std::string& player, const BoxColumn& column) {
    if (player.empty()) return;
    FrmStats::SideCells box = app.frmStats().side(team);
    // Two players of one name share a name, not a count: the player's row is the first of
    // his name, the slot his rating card was taken from.
    ui::Array<ui::Label>& rows = column.rows(box);
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        if (box.lblName(r).Caption != player) continue;
        Raise(rows(r));
        break;
    }
    const board::TeamState t = board::StateOf(app.state(), team);
    if (t.ppUnit > 0) Raise(column.powerPlay(box)(1));
    if (t.pkUnit > 0) Raise(column.shortHanded(box)(1));
}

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
