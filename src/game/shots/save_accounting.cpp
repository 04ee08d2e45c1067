/*
 * Counts one save and holds the helpers the shots share: RowOf finds a box-score row by name,
 * AnswersShot checks that a clicked goalie result lies in the column the shot lit, and
 * SaveAccounting adds the save to the stats, score summary and scoreboard.
 */
#include "game/shots/save_accounting.h"

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "platform/runtime/basic.h"

namespace shots {
namespace {

// The period's element of the shots per period: 1..3, overtime 4 (every overtime period);
// the shootout has none.
int PeriodElement(const std::string& period) {
    if (period == "1") return 1;
    if (period == "2") return 2;
    if (period == "3") return 3;
    if (period == "OT") return 4;
    // Any other caption, the shootout's included, gives 0, which the caller takes as no per-period
    // count.
    return 0;
}

}  // namespace

int RowOf(ui::Array<ui::Label>& names, int rows, const std::string& player) {
    if (player.empty()) return 0;
    for (int r = 1; r <= rows; ++r)
        if (names(r).Caption == player) return r;
    return 0;
}

bool AnswersShot(Program& app, Side saving, BoardPick row) {
    FrmGame::SideCells card = app.frmGame().side(saving);
    // row picks the result's label array on the saving side's card, and only its element at the
    // shot's column counts, when it carries the click-next colour.
    return row(card)(app.state().ShotColumn).BackColor == ClickNextColor;
}

void SaveAccounting(Program& app, Side saving) {
    FrmGame& g = app.frmGame();
    GameState& st = app.state();
    const Side shooting = Other(saving);
    FrmStats::SideCells shooters = app.frmStats().side(shooting);
    FrmStats::SideCells goalies = app.frmStats().side(saving);

    if (int r = RowOf(shooters.lblName, FrmStats::kSkaterRows, g.lblAction(2).Caption)) AddOne(shooters.lblSog(r));

    ui::Array<ui::Label>& perPeriod = app.frmScoreSum().side(shooting).lblSogPer;
    if (int k = PeriodElement(g.lblPeriod(0).Caption)) AddOne(perPeriod(k));
    double sum = 0;
    // Element 5 holds the total, recomputed from elements 1 to 4 instead of being raised by one.
    for (int k = 1; k <= 4; ++k) sum += rt::Val(perPeriod(k).Caption);
    perPeriod(5).Caption = rt::CStr(sum);

    if (st.side(shooting).onPowerPlay()) AddOne(shooters.lblPPSog(1));
    if (st.side(shooting).shortHanded()) AddOne(shooters.lblSHSog(1));

    if (int r = RowOf(goalies.lblNameG, FrmStats::kGoalieRows, g.side(saving).lblName(6).Caption)) {
        AddOne(goalies.lblSogG(r));
        const double against = rt::Val(goalies.lblSogG(r).Caption);
        // Saves are shots against less goals against, and against is at least 1 after the AddOne
        // above: 40 against and 3 goals give 37 saves and RoundQuotient(3700, 40) percent.
        const double saves = against - rt::Val(goalies.lblGa(r).Caption);
        goalies.lblSvs(r).Caption = rt::CStr(saves);
        goalies.lblSvPer(r).Caption = rt::CStr(rt::RoundQuotient(saves * 100, against)) + "%";
    }

    AddOne(g.side(shooting).lblSOG(1));
    // Clearing PenaltyShot here stops a later column-5 shot from showing penalty-shot ranges.
    st.PenaltyShot = 0;
}

}  // namespace shots
