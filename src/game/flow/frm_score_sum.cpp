#include "game/flow/frm_score_sum.h"

#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "platform/ui/printer.h"
#include "postgame/report_files.h"

namespace {

using S = FrmScoreSum;
using SumRow = ui::Row<FrmScoreSum>;

// The tables lie below the visible area, under the HTML text: goals, then shots, each a
// title row with the periods' heads, then a row for each team. They are kept for the
// printout only, so they stay hidden but while the print draws them.
constexpr double kTableRow = 255, kName = 2400, kCell = 480;
constexpr double kTableTop[2] = {S::kHiddenTop + 1335, S::kHiddenTop + 1335 + 4 * kTableRow};
const ui::ControlDesign kTitle{.font = ui::Font{.Bold = true}, .visible = false};
const ui::ControlDesign kHead{.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .visible = false};
const ui::ControlDesign kFigure{.align = ui::vbCenter, .visible = false};

const SumRow kTitles[] = {
    {.cells = &S::Label1, .first = 0, .last = 0, .at = {120, kTableTop[0], kName, kTableRow}, .captions = {"GOALS"},
     .look = kTitle, .rest = ui::vbWhite},
    {.cells = &S::Label1, .first = 1, .last = 1, .at = {120, kTableTop[1], kName, kTableRow}, .captions = {"SHOTS"},
     .look = kTitle, .rest = ui::vbWhite},
};
const SumRow kHeads[] = {
    {.cells = &S::lblPeriodHead, .first = 0, .last = 5, .at = {120 + kName, kTableTop[0], kCell, kTableRow}, .step = {.x = kCell},
     .captions = {"1", "2", "3", "OT", "SO", "T"}, .look = kHead, .rest = ui::vbWhite},
    {.cells = &S::lblPeriodHead, .first = 6, .last = 10, .at = {120 + kName, kTableTop[1], kCell, kTableRow}, .step = {.x = kCell},
     .captions = {"1", "2", "3", "OT", "T"}, .look = kHead, .rest = ui::vbWhite},
};

// One team's rows, placed at its row of the tables (1 away, 2 home): the names heading the
// goals and the shots rows, goals in periods 1 to 3, overtime, the shootout and in all,
// shots in periods 1 to 3, overtime and in all.
SumRow TeamNames(S::Cells S::*cells) {
    return {.cells = cells, .first = 0, .last = 1, .rects = {{120, kTableTop[0], kName, kTableRow}, {120, kTableTop[1], kName, kTableRow}},
            .look = {.visible = false}, .rest = ui::vbWhite};
}
SumRow Figures(S::Cells S::*cells, int table, int last) {
    return {.cells = cells, .first = 1, .last = last, .at = {120 + kName, kTableTop[table], kCell, kTableRow}, .step = {.x = kCell},
            .captions = {"0"}, .look = kFigure, .rest = ui::vbWhite};
}
const SumRow kAway[] = {TeamNames(&S::lblTeamA), Figures(&S::lblScorePerA, 0, 6), Figures(&S::lblSogPerA, 1, 5)};
const SumRow kHome[] = {TeamNames(&S::lblTeamH), Figures(&S::lblScorePerH, 0, 6), Figures(&S::lblSogPerH, 1, 5)};

}  // namespace

FrmScoreSum::FrmScoreSum(Program& a) : SummaryWindow(a, "Scoring Summary", "SCORING SUMMARY"), app(a) {
    for (int t = 0; t < 2; ++t) {
        kTitles[t].build(*this);
        kHeads[t].build(*this);
    }
    for (const SumRow& r : kAway) r.build(*this, {.top = kTableRow});
    for (const SumRow& r : kHome) r.build(*this, {.top = 2 * kTableRow});

    mnuView.Caption = "View Final Stats";
    mnuView.Visible = false;
    mnuView.Click = [this] { mnuView_Click(); };
    mnuSave.Click = [this] { OpenReportWriter(app, Report::ScoringText, GameReportName(app, "Score")); };
    mnuSaveHTML.Click = [this] { OpenReportWriter(app, Report::ScoringHtml, GameReportName(app, "Score")); };
    mnuPrint.Click = [this] {
        // The text and the tables page: one run, so one file where there is no printer.
        ui::PrintRun run(app.printer());
        if (PrintSummaryText(*this, txtCom, "Print Scoring Summary?", "Rinkora-Scoring Summary")) PrintTablesPage();
    };
}

void FrmScoreSum::Form_Load() {
    FrmGame& game = app.frmGame();
    TakeTeamNames(game.lblTeamA(1).Caption, game.lblTeamH(1).Caption);
}

void FrmScoreSum::PrintTablesPage() {
    // The heading, the text and the button stay off the page, as does the HTML text, which
    // is never printed; the two tables, hidden below what the user sees, stand at the top
    // of the page for the print and go back, hidden, after it.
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
    for (ui::Control* c : tables) {
        c->Top -= shift;
        c->Visible = true;
    }
    app.printer().PrintForm(*this);
    for (ui::Control* c : tables) {
        c->Top += shift;
        c->Visible = false;
    }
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
