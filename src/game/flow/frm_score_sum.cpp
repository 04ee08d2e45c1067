#include "game/flow/frm_score_sum.h"

#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "postgame/report_files.h"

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

    mnuView.Caption = "View Final Stats";
    mnuView.Visible = false;
    mnuView.Click = [this] { mnuView_Click(); };
    mnuSave.Click = [this] { OpenReportWriter(app, Report::ScoringText, GameReportName(app, "Score")); };
    mnuSaveHTML.Click = [this] { OpenReportWriter(app, Report::ScoringHtml, GameReportName(app, "Score")); };
    mnuPrint.Click = [this] {
        if (PrintSummaryText(*this, txtCom, "Print Scoring Summary?", "Rinkora-Scoring Summary")) PrintTablesPage();
    };
}

void FrmScoreSum::Form_Load() {
    FrmGame& game = app.frmGame();
    TakeTeamNames(game.lblTeamA(1).Caption, game.lblTeamH(1).Caption);
}

void FrmScoreSum::PrintTablesPage() {
    // The heading, the text and the button stay off the page, as does the HTML text, which
    // is never printed; the two tables, which lie below what the user sees, stand at the
    // top of the page for the print and go back after it.
    ui::Control* const off[] = {&Label1(2), &txtCom, &txtCom2, &cmdClose};
    bool shown[std::size(off)];
    for (size_t k = 0; k < std::size(off); ++k) {
        shown[k] = off[k]->Visible;
        off[k]->Visible = false;
    }
    std::vector<ui::Control*> tables;
    for (Cells* cells : {&Label1, &lblPeriodHead, &lblTeamA, &lblTeamH, &lblScorePerA, &lblScorePerH, &lblSogPerA, &lblSogPerH})
        cells->each([&](int i, ui::Label& l) {
            if (cells != &Label1 || i != 2) tables.push_back(&l);
        });
    const double shift = Label1(0).Top - Label1(2).Top;
    for (ui::Control* c : tables) c->Top -= shift;
    app.printer().PrintForm(*this);
    for (ui::Control* c : tables) c->Top += shift;
    for (size_t k = 0; k < std::size(off); ++k) off[k]->Visible = shown[k];
}

void FrmScoreSum::mnuView_Click() {
    FrmStats& box = app.frmStats();
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(s);
        for (int i = 1; i <= FrmStats::kSkaterRows; ++i) {
            if (!c.lblName(i).Caption.empty()) continue;
            for (ui::Array<ui::Label>* f : {&c.lblMin, &c.lblG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt, &c.lblHit,
                                            &c.lblBsWs, &c.lblWds, &c.lblPen, &c.lblPim, &c.lblPlusMinus})
                (*f)(i).Visible = false;
        }
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
            if (!c.lblNameG(g).Caption.empty()) continue;
            for (ui::Array<ui::Label>* f : {&c.lblMinG, &c.lblGa, &c.lblSogG, &c.lblSvs, &c.lblSvPer, &c.lblPenG, &c.lblPimG, &c.lblAstG})
                (*f)(g).Visible = false;
        }
    }
    Hide();
    box.cmdClose.Visible = false;
    box.mnuOptions.Visible = true;
    box.Caption = "Statistics : " + lblTeamA(0).Caption + " at " + lblTeamH(0).Caption;
    box.Show();
}

void FrmScoreSum::TakeTeamNames(const std::string& away, const std::string& home) {
    lblTeamA(0).Caption = lblTeamA(1).Caption = away;
    lblTeamH(0).Caption = lblTeamH(1).Caption = home;
}
