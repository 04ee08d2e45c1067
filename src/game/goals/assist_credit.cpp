// The assist credit: a click on the "AST" label beside a player of the scoring team while
// its goal line is open. The first assist opens the names, the second closes the line with
// the running score; each deals the next card for the next read-out.
#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "game/flow/play_handler.h"
#include "game/goals/goal_bookkeeping.h"
#include "game/goals/goals.h"

namespace goals {
namespace {

// An assist belongs to a goal line still open, and to the team that scored it: a click
// at any other time would count an assist for no goal.
bool TakesAssist(const GameState& st, Side s) {
    const bool open = st.SummaryLineState == 0 || st.SummaryLineState == 1;
    return open && st.AssistTeam == (s == Side::Away ? 1 : 2);
}

}  // namespace

void CreditAssist(Program& app, Side s, int position) {
    GameState& st = app.state();
    if (!TakesAssist(st, s)) return;
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(s);
    const std::string name = t.lblName(position).Caption;

    play::Play p;
    p.side = s;
    p.player = name;
    p.eventText = t.lblTeamName(1).Caption + ": ASSIST " + name;
    p.before = [&] { st.SummaryLineState = st.SummaryLineState == 0 ? 1 : 2; };
    p.readCard = [&] {
        g.lblCom(1).Caption = "ASSIST";
        g.lblCom(2).Caption = app.frmFAC().txtAssists.Text;
        g.lblAction(1).Caption = "ASSIST";
        g.lblAction(2).Caption = name;
        if (st.SummaryLineState == 1) {
            app.frmScoreSum().append("(" + name, "(" + HtmlEscape(name));
            return;
        }
        app.frmScoreSum().append(", " + name + ")" + kLineEnd, ", " + HtmlEscape(name) + ")<BR>" + kLineEnd);
        AppendRunningScore(app, {g.lblTeamA(1).Caption, g.lblGAway(1).Caption, g.lblTeamH(1).Caption,
                                 g.lblGHome(1).Caption});
    };
    p.count = [&] {
        FrmStats::SideCells box = app.frmStats().side(s);
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
            if (!name.empty() && box.lblName(r).Caption == name) AddOne(box.lblAst(r));
        for (int r = 1; r <= FrmStats::kGoalieRows; ++r)
            if (!name.empty() && box.lblNameG(r).Caption == name) AddOne(box.lblAstG(r));
        if (app.state().side(s).onPowerPlay()) AddOne(box.lblPPAst(1));
        if (app.state().side(s).shortHanded()) AddOne(box.lblSHAst(1));
    };
    p.highlight = [&] {
        AssistHighlight(app, s);
        t.lblAstCredit(position).Enabled = false;
        if (st.SummaryLineState == 2)
            for (int k = 0; k <= 6; ++k) t.lblAstCredit(k).Enabled = false;
    };
    play::Run(app, play::kAssistCredit, p);
}

}  // namespace goals
