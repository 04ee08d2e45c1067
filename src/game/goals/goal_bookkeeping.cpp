/*
 * Counts a goal on three forms: the box score, the scoring summary and the game board. Box-score
 * helpers find the player's rows by comparing name captions over the skater rows and add one to
 * label counts; the summary gets per-period cells and a goal line in plain and HTML copies. Both
 * goal procedures call these from their play's count step.
 */
#include "game/goals/goal_bookkeeping.h"

#include "app/program.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/summary_text.h"
#include "platform/runtime/basic.h"

namespace goals {
namespace {

// A box-score row is the player's when its name is his; a blank name is nobody's.
bool RowOf(const ui::Label& rowName, const std::string& player) {
    // A blank name matches nothing, so empty rows of the box score are never counted.
    return !player.empty() && rowName.Caption == player;
}

// The plus-minus boxes hold signed numbers the program wrote; anything else counts as 0.
void AddTo(ui::TextBox& box, int by) { box.Text = rt::CStr(rt::Val(box.Text) + by); }

}  // namespace

// Any caption other than these four gives 0; the goal is then added to no period, though the
// totals are still summed again.
int PeriodCell(const std::string& period) {
    if (period == "1") return 1;
    if (period == "2") return 2;
    if (period == "3") return 3;
    if (period == "OT") return 4;
    return 0;
}

void CountGoalInPeriod(Program& app, Side scoring) {
    FrmScoreSum::SideCells sum = app.frmScoreSum().side(scoring);
    const int cell = PeriodCell(app.frmGame().lblPeriod(0).Caption);
    // Adds one to the period's cell, then writes the sum of cells 1 to 4 into the total cell:
    // periods 2, 1, 0 and 1 give 4.
    auto count = [cell](ui::Array<ui::Label>& periods, int total) {
        if (cell > 0) AddOne(periods(cell));
        double all = 0;
        for (int k = 1; k <= 4; ++k) all += rt::Val(periods(k).Caption);
        periods(total).Caption = rt::CStr(all);
    };
    // The score table keeps its total in cell 6 and the shots table in cell 5.
    count(sum.lblScorePer, 6);
    count(sum.lblSogPer, 5);
}

void CountScorer(Program& app, Side scoring, const std::string& scorer, ScorerCounts what) {
    FrmGame& g = app.frmGame();
    FrmStats::SideCells box = app.frmStats().side(scoring);
    const std::string team = g.side(scoring).lblTeamName(1).Caption;
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        if (!RowOf(box.lblName(r), scorer)) continue;
        AddOne(box.lblG(r));
        // Checked after the increment against exactly "3", so the message shows when the third
        // goal lands and not at the fourth.
        if (what.hatTrick && box.lblG(r).Caption == "3")
            g.MsgBox("HAT TRICK for " + box.lblName(r).Caption + "!", ui::vbInformation | ui::vbOKOnly, team);
    }
    if (what.specialTeams) {
        const GameState::SideState units = app.state().side(scoring);
        // Power play first, then short-handed; a team flagged as both gets both counts. Cell 0 is
        // the team line and gains one for each flagged kind even when no row matches the scorer.
        for (bool pp : {true, false}) {
            if (!(pp ? units.onPowerPlay() : units.shortHanded())) continue;
            ui::Array<ui::Label>& goals = pp ? box.lblPPG : box.lblSHG;
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
                if (RowOf(box.lblName(r), scorer)) AddOne(goals(r));
            AddOne(goals(0));
        }
    }
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
        if (RowOf(box.lblName(r), scorer)) AddOne(box.lblSog(r));
}

// Plus covers positions 1 to 5 only; minus starts at firstMinus, so 0 takes in position 0 as well
// (the empty-net goal passes 0, the goal passes 1).
void CountPlusMinus(Program& app, Side scoring, int firstMinus, bool extraPlus) {
    FrmGame& g = app.frmGame();
    auto add = [&](Side s, const std::string& player, int by) {
        FrmStats::SideCells box = app.frmStats().side(s);
        for (int r = 1; r <= FrmStats::kSkaterRows; ++r)
            if (RowOf(box.lblName(r), player)) AddTo(box.txtPlusMinus(r), by);
    };
    const Side conceding = Other(scoring);
    FrmGame::SideCells plus = g.side(scoring), minus = g.side(conceding);
    if (!app.state().side(scoring).onPowerPlay())
        for (int p = 1; p <= 5; ++p) add(scoring, plus.lblName(p).Caption, +1);
    if (!app.state().side(conceding).shortHanded())
        for (int p = firstMinus; p <= 5; ++p) add(conceding, minus.lblName(p).Caption, -1);
    if (extraPlus && plus.fraExtraSkater.Visible) add(scoring, plus.lblName(0).Caption, +1);
}

void OpenGoalLine(Program& app, Side scoring, const std::string& scorer, const GoalLineText& text) {
    const std::string team = app.frmGame().side(scoring).lblTeamName(1).Caption;
    const std::string& time = app.state().EventTime;
    // The plain copy separates team, time and scorer with seven and six spaces; the HTML copy
    // escapes the names and takes its separators from the GoalLineText.
    std::string plain = kLineEnd + team + "       " + time + "      " + scorer + text.flag + kLineEnd;
    std::string html = std::string("<BR>") + kLineEnd + HtmlEscape(team) + text.beforeTime + time + text.afterTime +
                       HtmlEscape(scorer) + text.htmlFlag + kLineEnd;
    // No line end follows "Assists :  ", so the credited assists are appended on the same line.
    if (text.assists) {
        plain += "Assists :  ";
        html += "Assists :  " + text.htmlAssistsEnd;
    }
    app.frmScoreSum().append(plain, html);
}

void DisableScorersAssist(Program& app, Side scoring, const std::string& scorer) {
    FrmGame::SideCells t = app.frmGame().side(scoring);
    // Each position 0 to 5 carrying the scorer's name is disabled, not just the first.
    for (int p = 0; p <= 5; ++p)
        if (t.lblName(p).Caption == scorer) t.lblAstCredit(p).Enabled = false;
}

void RaiseScoreboard(Program& app, Side scoring) {
    FrmGame::SideCells t = app.frmGame().side(scoring);
    // The shot is raised before the goal.
    AddOne(t.lblSOG(1));
    AddOne(t.lblG(1));
}

void ShowAssistsReadOut(Program& app, const std::string& play) {
    FrmGame& g = app.frmGame();
    g.lblCom(1).Caption = "ASSIST";
    // The read-out is the assists text of the faceoff form's current card.
    g.lblCom(2).Caption = app.frmFAC().txtAssists.Text;
    g.lblCom(3).Caption = "";
    g.lblAction(1).Caption = play;
}

}  // namespace goals
