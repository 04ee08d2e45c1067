// The penalty check: a click on a skater's "PEN" label or on the goalie's PEN cell deals
// the penalty card without the clock and lights what the user reads against it: the
// player's own ratings and the offensive player the card's pass target names. A card that
// begins "Goalie Penalty?" passes the check to the goalie with a penalty number drawn for
// it. The program decides nothing: the call that may follow is the user's.
#include <string_view>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/penalties/penalties.h"
#include "platform/runtime/basic.h"

namespace penalties {
namespace {

constexpr std::string_view kGoaliePenalty = "Goalie Penalty?";
constexpr int kGoalie = 6;

// The offensive player named by instruction line 3, by his board position; 0 for none.
// "C" is one letter, so it is compared on one character fewer than the others.
int OffensivePosition(std::string_view line3) {
    constexpr std::string_view kCodes[] = {"LW", "LD", "C", "RD", "RW"};
    for (int p = 1; p <= 5; ++p)
        if (line3.starts_with(std::string("OFF PLAYER   ") + std::string(kCodes[p - 1]))) return p;
    return 0;
}

bool GoalieCard(const FrmGame& game) { return std::string_view(game.lblCom(2).Caption).starts_with(kGoaliePenalty); }

void Check(Program& app, Side s, int position) {
    FrmGame& game = app.frmGame();
    const bool goalieChecked = position == kGoalie;
    const std::string player = game.side(s).lblName(position).Caption;

    play::Play p;
    p.side = s;
    p.player = player;
    p.eventText = game.side(s).lblTeamName(1).Caption + ": PENALTY CHECK " + player;
    p.readCard = [&app, player] {
        FrmGame& g = app.frmGame();
        FrmFAC& fac = app.frmFAC();
        g.lblCom(1).Caption = "PENALTY";
        g.lblCom(2).Caption = fac.txtPenalty.Text;
        g.lblCom(3).Caption = "OFF PLAYER   " + fac.txtPassTo1.Text;
        g.lblAction(1).Caption = "PENALTY";
        g.lblAction(2).Caption = player;
    };
    p.highlight = [&app, s, position, goalieChecked] {
        FrmGame& g = app.frmGame();
        FrmGame::SideCells own = g.side(s), other = g.side(Other(s));
        const bool goalieCard = GoalieCard(g);
        if (goalieChecked) {
            own.lblGoaliePen(1).BackColor = ClickNextColor;
        } else {
            own.lblPenRate(position).BackColor = ClickNextColor;
            if (!goalieCard)
                for (ui::Array<ui::Label>* cells : {&own.lblMajRate, &own.lblMinRate, &own.lblMisRate})
                    (*cells)(position).BackColor = ClickNextColor;
        }
        if (const int k = OffensivePosition(g.lblCom(3).Caption)) {
            other.lblPenRate(k).BackColor = ClickNextColor;
            // The goalie's check reads the offensive player's whole penalty card.
            if (goalieChecked)
                for (ui::Array<ui::Label>* cells : {&other.lblMajRate, &other.lblMinRate, &other.lblMisRate})
                    (*cells)(k).BackColor = ClickNextColor;
        }
        // Drawn on every check; only a goalie's card shows it.
        app.random().Randomize();
        const int number = app.random().draw(40);
        if (!goalieCard) return;
        g.lblCom(2).Caption = std::to_string(number) + " " + g.lblCom(2).Caption;
        own.lblGoaliePen(1).BackColor = ClickNextColor;
        if (!goalieChecked) boardlayout::PenRates().toRest(own, position, position);
    };
    play::Run(app, play::kPenaltyCheck, p);
}

}  // namespace

void PenaltyCheck(Program& app, Side s, int position) { Check(app, s, position); }
void GoaliePenaltyCheck(Program& app, Side s) { Check(app, s, kGoalie); }

}  // namespace penalties
