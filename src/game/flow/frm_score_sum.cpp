#include "game/flow/frm_score_sum.h"

namespace {

using S = FrmScoreSum;

// The per-period families of each team, in the order the tables show them.
struct Family {
    S::Cells S::*away;
    S::Cells S::*home;
    int first, last;
    int table;  // 0 goals, 1 shots
};
constexpr Family kFamilies[] = {
    {&S::lblScorePerA, &S::lblScorePerH, 1, 6, 0},
    {&S::lblSogPerA, &S::lblSogPerH, 1, 5, 1},
};

// Each table's title and column heads.
struct Table {
    const char* title;
    std::vector<const char*> heads;
};
const Table kTables[2] = {
    {"GOALS", {"1", "2", "3", "OT", "SO", "T"}},
    {"SHOTS", {"1", "2", "3", "OT", "T"}},
};

constexpr double kRow = 255, kName = 2400, kCell = 480;

}  // namespace

FrmScoreSum::FrmScoreSum(Program& a) : SummaryWindow(a, "Scoring Summary", "SCORING SUMMARY"), app(a) {
    // The tables lie below the visible area, under the HTML text: goals, then shots.
    const double tableTop[2] = {kHiddenTop + 1335, kHiddenTop + 1335 + 4 * kRow};
    int head = 0;
    for (int t = 0; t < 2; ++t) {
        ui::Label& title = Label1.add(t);
        title.Caption = kTables[t].title;
        title.Font.Bold = true;
        title.BackColor = ui::vbWhite;
        title.Move(120, tableTop[t], kName, kRow);
        for (size_t k = 0; k < kTables[t].heads.size(); ++k) {
            ui::Label& h = lblPeriodHead.add(head++);
            h.Caption = kTables[t].heads[k];
            h.Font.Bold = true;
            h.Alignment = ui::vbCenter;
            h.BackColor = ui::vbWhite;
            h.Move(120 + kName + kCell * k, tableTop[t], kCell, kRow);
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        const double row = s == Side::Away ? 1 : 2;
        for (int t = 0; t < 2; ++t) {
            ui::Label& name = c.lblTeam.add(t);
            name.BackColor = ui::vbWhite;
            name.Move(120, tableTop[t] + row * kRow, kName, kRow);
        }
        for (const Family& f : kFamilies) {
            Cells& cells = this->*(s == Side::Away ? f.away : f.home);
            for (int k = f.first; k <= f.last; ++k) {
                ui::Label& l = cells.add(k);
                l.Caption = "0";
                l.Alignment = ui::vbCenter;
                l.BackColor = ui::vbWhite;
                l.Move(120 + kName + kCell * (k - 1), tableTop[f.table] + row * kRow, kCell, kRow);
            }
        }
    }
}

void FrmScoreSum::TakeTeamNames(const std::string& away, const std::string& home) {
    lblTeamA(0).Caption = lblTeamA(1).Caption = away;
    lblTeamH(0).Caption = lblTeamH(1).Caption = home;
}
