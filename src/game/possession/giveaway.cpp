// GIVE: the player loses the puck. The log line keeps the clock of the moment; the deal
// runs no clock, and the back of the card shows whether the other team breaks away. A
// defending text "Penalty Shot?" asks for "AST / MAJ".
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/goals/frm_pen.h"
#include "game/possession/box_counts.h"
#include "game/possession/clock_play.h"
#include "game/possession/possession.h"
#include "services/play_wav.h"

namespace possession {
namespace {

// The break text at the head of line 1: a break lights the receiver's BRK rating and
// label beside his PASS label; no break only the PASS label.
struct BreakText {
    std::string_view text;
    int position;
    bool breaks;
};
constexpr BreakText kBreaks[] = {
    {"Break if LW", 1, true},       {"Break if LD", 2, true},       {"Break if C", 3, true},
    {"Break if RD", 4, true},       {"Break if RW", 5, true},       {"No Break for LW", 1, false},
    {"No Break for LD", 2, false},  {"No Break for C", 3, false},   {"No Break for RD", 4, false},
    {"No Break for RW", 5, false},
};

void LightBreak(FrmGame& g, Side receiving) {
    const std::string line = g.lblCom(1).Caption;
    FrmGame::SideCells t = g.side(receiving);
    for (const BreakText& b : kBreaks) {
        if (!std::string_view(line).starts_with(b.text)) continue;
        t.lblPass(b.position).BackColor = ClickNextColor;
        if (!b.breaks) continue;
        t.lblBrkRate(b.position).BackColor = ClickNextColor;
        t.lblBrk(b.position).BackColor = ClickNextColor;
    }
}

}  // namespace

void Giveaway(Program& app, Side side, int position) {
    FrmGame& g = app.frmGame();
    const Side receiving = Other(side);
    play::Play p;
    p.side = side;
    p.player = g.side(side).lblName(position).Caption;
    p.eventText = g.side(side).lblTeamName(1).Caption + ": GIVEAWAY " + p.player;
    // Only the team that won the draw can give the puck away straight from it.
    p.before = [&app, side] { CreditFaceoff(app, side); };
    p.readCard = [&app, &p] {
        FrmGame& game = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        game.lblCom(1).Caption = fac.txtBreak.Text;
        game.lblCom(2).Caption = "If break then BRK otherwise PASS";
        game.lblCom(3).Caption = fac.txtBreakDef.Text;
        game.lblAction(1).Caption = "GIVEAWAY";
        game.lblAction(2).Caption = p.player;
    };
    p.count = [&app, side, &p] { CountPlay(app, side, p.player, kGiveaways); };
    p.highlight = [&app, receiving] {
        FrmGame& game = app.frmGame();
        game.modePos(receiving);
        LightBreak(game, receiving);
        ui::Label& line3 = game.lblCom(3);
        boardlayout::Instructions().toRest(game, 3, 3);
        if (line3.Caption == "Penalty Shot?") {
            game.lblCom(2).Caption = "Press AST/MAJ";
            line3.BackColor = AlertColor;
            if (app.state().SoundOn == 1) PlayWav(app, app.path("sounds/whistle.wav"));
            FrmPen& pen = app.frmPen();
            pen.announce("Possible Penalty Shot", "Possible Penalty Shot", pen.imgPenaltyShot);
        }
        // The giving team now defends: its forecheckers decide whether the break holds.
        if (play::StrategyApplies(game, receiving, play::Strategy::Giveaway)) line3.BackColor = AlertColor;
    };
    play::Run(app, play::kGiveaway, p);
}

}  // namespace possession
