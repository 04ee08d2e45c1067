// Ice time and the period score copy: the box score's time on the ice, raised once per
// clock flip for every player on the ice who is not serving a penalty, and its goals and
// shots per period, copied from the scoring summary.
#include <algorithm>
#include <array>
#include <string>

#include "app/program.h"
#include "game/flow/deck.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "platform/runtime/basic.h"

namespace {

void AddFlip(ui::TextBox& seconds) { seconds.Text = rt::CStr(rt::Val(seconds.Text) + FlipSeconds); }

// Seconds as the box score shows them: 1200 as "20:00", 20 as "0:20".
std::string MinutesText(double seconds) {
    const long s = static_cast<long>(seconds);
    const long m = s / 60, r = s - 60 * m;
    return std::to_string(m) + ":" + (r < 10 ? "0" : "") + std::to_string(r);
}

}  // namespace

void FrmGame::modeMinPlayed() {
    FrmStats& box = app.frmStats();
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        FrmStats::SideCells rows = box.side(s);
        FrmPenBox::SideCells waiting = app.frmPenBox().side(s);
        std::array<std::string, 6> serving;
        for (int k = 1; k <= 3; ++k) {
            serving[k - 1] = t.lblPenBox(k).Caption;
            serving[k + 2] = waiting.lblPenBox(k).Caption;
        }
        // A board position credits the first row of its name, unless he serves a penalty.
        for (int p = 1; p <= 5; ++p) {
            const std::string& name = t.lblName(p).Caption;
            if (name.empty()) continue;
            for (int i = 1; i <= FrmStats::kSkaterRows; ++i) {
                if (rows.lblName(i).Caption != name) continue;
                if (std::find(serving.begin(), serving.end(), name) == serving.end()) AddFlip(rows.txtMin(i));
                break;
            }
        }
        // An empty name is nobody: it credits no row, not even the rows without a player.
        const std::string& extra = t.lblName(0).Caption;
        if (t.fraExtraSkater.Visible && !extra.empty()) {
            for (int i = 1; i <= FrmStats::kSkaterRows; ++i)
                if (rows.lblName(i).Caption == extra) AddFlip(rows.txtMin(i));
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        const std::string& goalie = side(s).lblName(6).Caption;
        if (goalie.empty()) continue;
        FrmStats::SideCells rows = box.side(s);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g)
            if (rows.lblNameG(g).Caption == goalie) AddFlip(rows.txtMinG(g));
    }
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells rows = box.side(s);
        for (int i = 1; i <= FrmStats::kSkaterRows; ++i) rows.lblMin(i).Caption = MinutesText(rt::Val(rows.txtMin(i).Text));
    }
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells rows = box.side(s);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) rows.lblMinG(g).Caption = MinutesText(rt::Val(rows.txtMinG(g).Text));
    }
}

void FrmGame::modeShotScore() {
    FrmScoreSum& summary = app.frmScoreSum();
    FrmStats& box = app.frmStats();
    box.lblTeamA(0).Caption = summary.lblTeamA(0).Caption;
    box.lblTeamH(0).Caption = summary.lblTeamH(0).Caption;
    for (int k = 1; k <= 6; ++k) {
        box.lblScorePerA(k).Caption = summary.lblScorePerA(k).Caption;
        box.lblScorePerH(k).Caption = summary.lblScorePerH(k).Caption;
    }
    box.lblTeamA(2).Caption = summary.lblTeamA(1).Caption;
    box.lblTeamH(2).Caption = summary.lblTeamH(1).Caption;
    for (int k = 1; k <= 5; ++k) {
        box.lblSogPerA(k).Caption = summary.lblSogPerA(k).Caption;
        box.lblSogPerH(k).Caption = summary.lblSogPerH(k).Caption;
    }
}
