// "AST / MAJ": deals the next card and shows its assists read-out. After a giveaway whose
// card asks "Penalty Shot?", it calls the penalty shot: the PEN rating of the player who
// gave the puck away lights up, and the card's number in parentheses is the threshold his
// rating must reach for the shot to be awarded.
#include <cctype>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/goals/goals.h"

namespace goals {

std::string PenaltyShotThreshold(const std::string& assists) {
    if (!assists.ends_with(")")) return "";
    // The digits just before the closing parenthesis, blanks allowed around them.
    size_t end = assists.size() - 1;
    while (end > 0 && assists[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(assists[begin - 1]))) --begin;
    return assists.substr(begin, end - begin);
}

void AstMaj(Program& app) {
    FrmGame& g = app.frmGame();
    GameState& st = app.state();

    play::Play p;
    p.before = [&] {
        st.PenaltyShot = 0;
        if (g.lblCom(3).Caption != "Penalty Shot?") return;
        st.PenaltyShot = 1;
        const std::string& offender = g.lblAction(2).Caption;
        for (int k = 1; k <= 5; ++k)
            for (Side s : {Side::Home, Side::Away})
                if (g.side(s).lblName(k).Caption == offender) g.side(s).lblPenRate(k).BackColor = ClickNextColor;
    };
    p.readCard = [&] {
        g.lblCom(2).Caption = app.frmFAC().txtAssists.Text;
        if (st.PenaltyShot != 1) return;
        const std::string threshold = PenaltyShotThreshold(g.lblCom(2).Caption);
        if (threshold.empty()) return;
        g.lblCom(1).Caption = "If PEN >= " + threshold + " Penalty Shot";
        g.lblCom(2).Caption = "If PS then SH5 otherwise FO";
    };
    play::Run(app, play::kAstMaj, p);
}

}  // namespace goals
