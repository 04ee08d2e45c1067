#include "game/possession/clock_play.h"

#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/cell_count.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "platform/runtime/basic.h"

namespace possession {
namespace {

// The pass target at the head of line 1; "PASS TO: C" is one character shorter.
struct Target {
    std::string_view text;
    int position;
};
constexpr Target kTargets[] = {
    {"PASS TO: LW", 1}, {"PASS TO: LD", 2}, {"PASS TO: C", 3}, {"PASS TO: RD", 4}, {"PASS TO: RW", 5},
};

std::string WinShare(const ui::Label& won, const ui::Label& lost) {
    const double w = rt::Val(won.Caption), l = rt::Val(lost.Caption);
    // With 3 won and 1 lost, 300 divided by 4 rounds to 75, giving "75%".
    return rt::CStr(rt::RoundQuotient(w * 100, w + l)) + "%";
}

}  // namespace

void ReadPassCard(Program& app, bool strategyFromCard) {
    FrmGame& g = app.frmGame();
    FrmFAC& fac = app.frmFAC();
    g.lblCom(1).Caption = "PASS TO: " + fac.txtPassTo1.Text + "          " + fac.txtPassTo2.Text;
    g.lblCom(2).Caption = fac.txtAction.Text;
    g.lblCom(3).Caption = strategyFromCard ? std::string(fac.txtStrategy1.Text) : std::string();
}

void LightReceiver(FrmGame& game, Side withPuck) {
    const std::string line = game.lblCom(1).Caption;
    FrmGame::SideCells t = game.side(withPuck);
    // Shot columns 5 to 0, the giveaway, pass and assist ranges, the ICE rating.
    ui::Array<ui::Label>* const cells[] = {&t.lblShot5,     &t.lblShot4,     &t.lblShot3,   &t.lblShot2,
                                           &t.lblShot1,     &t.lblShot0,     &t.lblGiveRange, &t.lblPassRange,
                                           &t.lblAstRange, &t.lblIceRate};
    for (const Target& target : kTargets) {
        // For "PASS TO: C          RW", only position 3 lights, because only the head of the line
        // is compared.
        if (!std::string_view(line).starts_with(target.text)) continue;
        for (ui::Array<ui::Label>* c : cells) (*c)(target.position).BackColor = ClickNextColor;
    }
}

void CreditFaceoff(Program& app, Side winner) {
    GameState& st = app.state();
    if (st.FaceoffPending != 1) return;
    FrmGame& g = app.frmGame();
    g.cmdALAway.Enabled = true;
    g.cmdALHome.Enabled = true;
    FrmStats& box = app.frmStats();
    AddOne(box.side(winner).lblFOWon);
    AddOne(box.side(Other(winner)).lblFOLost);
    box.lblFOWinPerA.Caption = WinShare(box.lblFOWonA, box.lblFOLostA);
    box.lblFOWinPerH.Caption = WinShare(box.lblFOWonH, box.lblFOLostH);
    st.FaceoffPending = 0;
}

void ClockPlay(Program& app, Side acting, int position, const ClockPlayValues& v) {
    FrmGame& g = app.frmGame();
    // Puck::Other hands the puck to the opposing team. Both afterClear and highlight use this
    // side.
    const Side withPuck = v.puck == Puck::Acting ? acting : Other(acting);
    play::Play p;
    p.side = acting;
    p.player = g.side(acting).lblName(position).Caption;
    p.eventText = g.side(acting).lblTeamName(1).Caption + std::string(v.lead) + p.player + std::string(v.tail);
    if (v.before) p.before = [&app, acting, &v] { v.before(app, acting); };
    p.afterClear = [&app, withPuck] { app.frmGame().modePos(withPuck); };
    p.readCard = [&app, &v, &p] {
        ReadPassCard(app, v.strategyFromCard);
        FrmGame& game = app.frmGame();
        game.lblAction(1).Caption = std::string(v.playName);
        game.lblAction(2).Caption = p.player;
    };
    if (v.count) p.count = [&app, acting, &v, &p] { v.count(app, acting, p.player); };
    p.highlight = [&app, withPuck] {
        FrmGame& game = app.frmGame();
        LightReceiver(game, withPuck);
        game.modeDef(Other(withPuck));
    };
    play::Run(app, v.shape, p);
}

}  // namespace possession
