#include "game/possession/assist_pass.h"

#include <string>
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/possession/defence_steps.h"

namespace possession {
namespace {

// The receiver: line 1 begins with the card's first pass target (green). The position in
// brackets: line 2 is exactly it (yellow, over the green when both name one row).
struct Receiver {
    std::string_view line1, line2;
    int row;
};
constexpr Receiver kReceivers[] = {
    {"AST PASS TO: LW", "(LW)", 1}, {"AST PASS TO: LD", "(LD)", 2}, {"AST PASS TO: C", "(C)", 3},
    {"AST PASS TO: RD", "(RD)", 4}, {"AST PASS TO: RW", "(RW)", 5},
};
constexpr ui::Color BracketColor = 0x00FFFF;

const BoardPick kAssistColumns[] = {
    RK_PICK(lblAst5), RK_PICK(lblAst4), RK_PICK(lblAst3), RK_PICK(lblAst2), RK_PICK(lblAst1), RK_PICK(lblAst0),
};

void LightRow(FrmGame::SideCells& t, int row, ui::Color colour, bool wideToo) {
    for (BoardPick column : kAssistColumns) column(t)(row).BackColor = colour;
    // The green receiver's "WIDE" keeps the green the rest state gave it.
    if (wideToo) t.lblWide(row).BackColor = colour;
    // WIDE is made visible on every lit row, whatever colour it gets.
    t.lblWide(row).Visible = true;
}

}  // namespace

void AssistPass(Program& app, Side passing, int position) {
    const std::string passer = app.frmGame().side(passing).lblName(position).Caption;
    play::Play p = PlayBy(app, passing, passer, "AST PASS");
    p.afterClear = [&] { app.frmGame().modePos(passing); };
    p.readCard = [&] {
        FrmGame& g = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        g.lblCom(1).Caption = "AST PASS TO: " + fac.txtPassTo1.Text + std::string(10, ' ') + fac.txtPassTo2.Text;
        g.lblCom(2).Caption = fac.txtPassTo3.Text;
        g.lblCom(3).Caption = "";
        g.lblAction(1).Caption = "ASSIST";
        g.lblAction(2).Caption = g.side(passing).lblName(position).Caption;
    };
    p.highlight = [&] {
        FrmGame& g = app.frmGame();
        FrmGame::SideCells t = g.side(passing);
        const std::string line1 = g.lblCom(1).Caption, line2 = g.lblCom(2).Caption;
        for (const Receiver& r : kReceivers)
            if (std::string_view(line1).starts_with(r.line1)) LightRow(t, r.row, ClickNextColor, false);
        for (const Receiver& r : kReceivers)
            if (line2 == r.line2) LightRow(t, r.row, BracketColor, true);
    };
    play::Run(app, play::kAssistPass, p);
}

}  // namespace possession
