#include "postgame/frm_game_over.h"

#include <exception>

#include "game/flow/cell_count.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/lines/auto_line_draw.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "platform/runtime/basic.h"
#include "platform/ui/printer.h"
#include "postgame/end_of_game.h"
#include "postgame/frm_save_stats.h"
#include "postgame/frm_stars.h"
#include "services/printer_orientation.h"
#include "shell/frm_main.h"

namespace {

constexpr double kWidth = 6000, kHeight = 4500;

// The value an entry is ranked by: its rating as a whole number of the original's 16-bit
// kind.
int16_t RankValue(const std::string& rating) { return rt::CInt(rt::RoundHalfEven(rt::Val(rating))); }

}  // namespace

FrmGameOver::FrmGameOver(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Game Over",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kWidth,
              .height = kHeight,
              .back = ui::vbBlack});
    Design(Image1, {.at = {0, 0, kWidth, kHeight}, .picture = app.path("pictures/gameover.png"), .stretch = true});

    mnuSave.Caption = "Options";
    mnuPrint.Caption = "Print";
    mnuPrintSummaries.Caption = "Full Game Report";
    mnuView.Caption = "View";
    mnuEventSum.Caption = "Game Log";
    mnuScoreSum.Caption = "Scoring Summary";
    mnuPenSum.Caption = "Penalty Summary";
    mnuStats.Caption = "Statistics";
    mnuSaveStats.Caption = "Save Game Statistics";
    mnuExit.Caption = "Main Menu";

    mnuPrintSummaries.Click = [this] { mnuPrintSummaries_Click(); };
    mnuEventSum.Click = [this] { showSummary(app.frmEventSum(), "Game Log : "); };
    mnuScoreSum.Click = [this] { showSummary(app.frmScoreSum(), "Scoring Summary : "); };
    mnuPenSum.Click = [this] { showSummary(app.frmPenSum(), "Penalty Summary : "); };
    mnuStats.Click = [this] {
        FrmGame& game = app.frmGame();
        app.frmStats().ShowGameStatistics(game.lblTeamA(1).Caption, game.lblTeamH(1).Caption);
    };
    mnuSaveStats.Click = [this] { mnuSaveStats_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
}

// The end-of-game bookkeeping, once per box score: the load expects an empty ranking.
void FrmGameOver::Form_Load() {
    app.state().StatsSaved = 0;
    awaySaved_ = false;
    ranking_.clear();
    rate();
    rank();
    nameStars();
    markGoaliesOfRecord();
}

void FrmGameOver::rate() {
    FrmStats& box = app.frmStats();
    FrmStats::SideCells away = box.side(Side::Away), home = box.side(Side::Home);
    const double awayGoals = Num(away.lblScorePer(6).Caption), homeGoals = Num(home.lblScorePer(6).Caption);
    away.lblScoreMod(1).Caption = rt::CStr(awayGoals - homeGoals);
    home.lblScoreMod(1).Caption = rt::CStr(homeGoals - awayGoals);

    for (int i = 1; i <= FrmStats::kSkaterRows; ++i) {
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells c = box.side(s);
            // Minutes on the ice, and a term that only a thousand minutes would lift above 0.
            const int16_t minutes = rt::CInt(Num(c.txtMin(i).Text) / 60);
            const int16_t iceTerm = rt::CInt(minutes / 100.0 / 2 * 0.1);
            const double rating = 5 * Num(c.lblG(i).Caption) + 5 * Num(c.lblAst(i).Caption) + Num(c.lblSog(i).Caption) +
                                  Num(c.txtPlusMinus(i).Text) + Num(c.lblHit(i).Caption) + Num(c.lblTaInt(i).Caption) +
                                  Num(c.lblBsWs(i).Caption) - Num(c.lblPim(i).Caption) - Num(c.lblGive(i).Caption) +
                                  iceTerm + Num(c.lblScoreMod(1).Caption);
            c.lblPlayer(i).Caption = rt::CStr(rating);
            c.lblPlayer(i).Caption = rt::CStr(rt::RoundHalfEven(Num(c.lblPlayer(i).Caption)));
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(s);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g)
            c.lblPlayer(FrmStats::kSkaterRows + g).Caption =
                rt::CStr(Num(c.lblScoreMod(1).Caption) + Num(c.lblSvs(g).Caption) - 6 * Num(c.lblGa(g).Caption));
    }
}

// Every named player is ranked, away skaters and goalies first, then the home team's; the
// exchange below leaves the players of equal rating in the order it always has.
void FrmGameOver::rank() {
    FrmStats& box = app.frmStats();
    ui::ListBox& list = box.lstPlayers;
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(s);
        for (int i = 1; i <= FrmStats::kSkaterRows; ++i) {
            if (c.lblName(i).Caption.empty()) continue;
            list.AddItem(c.lblName(i).Caption + " - " + c.lblPlayer(i).Caption);
            ranking_.push_back({s, false, i});
        }
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
            if (c.lblNameG(g).Caption.empty()) continue;
            list.AddItem(c.lblNameG(g).Caption + " - " + c.lblPlayer(FrmStats::kSkaterRows + g).Caption);
            ranking_.push_back({s, true, g});
        }
    }
    // Each entry is valued by its own row's rating, so a name that holds " -" is ranked
    // like any other.
    auto value = [&](size_t k) {
        const PlayerRow& r = ranking_[k];
        return RankValue(box.side(r.side).lblPlayer(r.goalie ? FrmStats::kSkaterRows + r.row : r.row).Caption);
    };
    const size_t n = ranking_.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (j == i || !(value(i) > value(j))) continue;
            const std::string entry = list.List(static_cast<int>(i));
            list.SetList(static_cast<int>(i), list.List(static_cast<int>(j)));
            list.SetList(static_cast<int>(j), entry);
            std::swap(ranking_[i], ranking_[j]);
        }
}

void FrmGameOver::nameStars() {
    FrmStats& box = app.frmStats();
    const char* marks[] = {"*", "**", "***"};
    for (int k = 1; k <= 3 && k <= static_cast<int>(ranking_.size()); ++k) {
        const PlayerRow& r = ranking_[k - 1];
        FrmStats::SideCells c = box.side(r.side);
        const std::string name = r.goalie ? c.lblNameG(r.row).Caption : c.lblName(r.row).Caption;
        FrmStars& stars = app.frmStars();
        stars.lblStar(k).Caption = name + " : " + c.lblTeam(1).Caption;
        const int i = r.row;
        if (r.goalie) {
            stars.lblStats(k).Caption = "GA:" + c.lblGa(i).Caption + ", SOG:" + c.lblSogG(i).Caption +
                                        ", SVS:" + c.lblSvs(i).Caption + ", SV%:" + c.lblSvPer(i).Caption +
                                        ", PEN:" + c.lblPenG(i).Caption + ", PIM:" + c.lblPimG(i).Caption +
                                        ", AST:" + c.lblAstG(i).Caption;
        } else {
            stars.lblStats(k).Caption = "G:" + c.lblG(i).Caption + ", AST:" + c.lblAst(i).Caption + ", SOG:" +
                                        c.lblSog(i).Caption + ", GIVE:" + c.lblGive(i).Caption + ", TA/INT:" +
                                        c.lblTaInt(i).Caption + ", HIT:" + c.lblHit(i).Caption + ", BS/WS:" +
                                        c.lblBsWs(i).Caption + ", WDS:" + c.lblWds(i).Caption + ", PEN:" +
                                        c.lblPen(i).Caption + ", PIM:" + c.lblPim(i).Caption + ", +/-:" +
                                        c.lblPlusMinus(i).Caption;
        }
        box.lblStars(k).Caption = std::string(marks[k - 1]) + " " + name + " " + marks[k - 1];
    }
    for (int k = 0; k <= 3; ++k) box.lblStars(k).Visible = true;
}

// Only the goalies of record get a mark: a game that ends level, or one decided in a
// shootout after the last goal levelled it, has a winner (the shootout's goalie) at most,
// and the season save counts wins and losses from these marks alone.
void FrmGameOver::markGoaliesOfRecord() {
    const GameState& s = app.state();
    FrmStats& box = app.frmStats();
    FrmStats::SideCells away = box.side(Side::Away), home = box.side(Side::Home);
    for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
        for (const auto& [goalie, mark] : {std::pair{&s.WinningGoalie, "W"}, std::pair{&s.LosingGoalie, "L"}}) {
            if (goalie->empty()) continue;
            if (away.lblNameG(g).Caption == *goalie) away.lblWL(g).Caption = mark;
            if (home.lblNameG(g).Caption == *goalie) home.lblWL(g).Caption = mark;
        }
    }
}

void FrmGameOver::showSummary(ui::Form& window, const std::string& title) {
    FrmGame& game = app.frmGame();
    window.Caption = title + game.lblTeamA(1).Caption + " at " + game.lblTeamH(1).Caption;
    window.Show();
}

// The two summaries in portrait, each a job of its own, then the box score as it stands
// in landscape, all in one run (one file where there is no printer). The report counts as
// printed only once all three reached the printer. The host tells why a job or the run's
// file failed; only a report that reached the printer in part has more to say.
void FrmGameOver::mnuPrintSummaries_Click() {
    ui::Printer& printer = app.printer();
    FrmStats& box = app.frmStats();
    ui::PrintRun run(printer);
    try {
        FrmScoreSum& scoring = app.frmScoreSum();
        FrmPenSum& penalties = app.frmPenSum();
        SetPrinterPortrait(scoring);
        PrintSummaryJob(app, scoring.txtCom, "Rinkora-Scoring Summary");
        SetPrinterPortrait(penalties);
        PrintSummaryJob(app, penalties.txtCom, "Rinkora-Penalty Summary");
        SetPrinterLandscape(box);
        box.cmdClose.Visible = false;
        printer.PrintForm(box);
        box.cmdClose.Visible = true;
    } catch (const std::exception& e) {
        printer.KillDoc();
        box.cmdClose.Visible = true;
        run.End();
        MsgBox(std::string("The Game Report could not be printed: ") + e.what(), ui::vbExclamation);
        return;
    }
    switch (run.End()) {
        case ui::RunPrinted::All: app.state().ReportPrinted = 1; break;
        case ui::RunPrinted::Part: MsgBox("The Game Report could not be printed completely.", ui::vbExclamation); break;
        case ui::RunPrinted::None: break;
    }
}

void FrmGameOver::mnuSaveStats_Click() {
    if (app.state().ReportPrinted == 0 &&
        MsgBox("Are you sure you want to continue without Printing the Game Report?", ui::vbYesNo) != ui::vbYes)
        return;
    mnuSaveStats.Enabled = false;
    SetGamePlayedMarks(app);
    Hide();
    OpenSaveChain(app, app.frmGame().lblTeamA(1).Caption, awaySaved_);
}

void FrmGameOver::saveChainLeft(bool awaySaved) {
    awaySaved_ = awaySaved;
    mnuSaveStats.Enabled = true;
    Show();
}

void FrmGameOver::saveChainDone() {
    app.state().StatsSaved = 1;
    awaySaved_ = false;
    Show();
}

void FrmGameOver::mnuExit_Click() {
    const char* question = app.state().StatsSaved == 0 ? "Are you sure you want to exit without Saving the Game Stats?"
                                                       : "Are you sure you want to exit?";
    if (MsgBox(question, ui::vbYesNo) != ui::vbYes) return;
    DropGameStores(app, true);
    Program& program = app;
    Unload();
    program.frmMain().Show();
}

// ---------------------------------------------------------------------------------------

void ShowEndOfGameWindows(Program& app, const std::string& gameOverCaption) {
    // The first touch loads the window: the stars and the goalies of record are worked out
    // before the caption is set and before the stars are shown.
    app.frmGameOver().Caption = gameOverCaption;
    app.frmStars().Show();
}

void SetGamePlayedMarks(Program& app) {
    FrmStats& box = app.frmStats();
    auto mark = [](ui::TextBox& time, ui::TextBox& played) {
        if (Num(time.Text) > 0) played.Text = "1";
    };
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(s);
        for (int i = 1; i <= FrmStats::kSkaterRows; ++i) mark(c.txtMin(i), c.txtGame(i));
    }
    for (Side s : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(s);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g) mark(c.txtMinG(g), c.txtGameG(g));
    }
}

void OpenSaveChain(Program& app, const std::string& awayName, bool awaySaved) {
    if (!awaySaved) {
        FrmSaveStatsV& away = app.frmSaveStatsV();
        away.Caption = "Save Stats - " + awayName;
        away.Show();
        return;
    }
    FrmSaveStatsH& home = app.frmSaveStatsH();
    home.Caption = "Save Stats - " + app.frmStats().lblTeamH(1).Caption;
    home.Show();
}

void DropGameStores(Program& app, bool logAndBoxScore) {
    // Each store is dropped through its own button; one the game never touched is made and
    // dropped again. The game screen's unload empties the waiting penalty box.
    app.frmLineupA().cmdUnload.press();
    app.frmLineupH().cmdUnload.press();
    app.frmGame().cmdClose.press();
    app.frmPenSum().cmdUnload.press();
    app.frmScoreSum().cmdUnload.press();
    if (logAndBoxScore) app.frmEventSum().cmdUnload.press();
    app.frmAway().cmdClose.press();
    app.frmHome().cmdClose.press();
    app.frmFAC().cmdClose.press();
    // A work sheet that is not loaded is not made only to be dropped: its load would bring
    // the lineup sheet just dropped back.
    lines::CloseAutoLineSheets(app);
    if (logAndBoxScore) app.frmStats().cmdUnload.press();
}

void BoxScoreSaveStats(Program& app) {
    SetGamePlayedMarks(app);
    FrmStats& box = app.frmStats();
    box.Hide();
    OpenSaveChain(app, box.lblTeamA(1).Caption, false);
}

void BoxScoreExit(Program& app) {
    FrmStats& box = app.frmStats();
    if (box.MsgBox("Are you sure you want to exit?", ui::vbYesNo) != ui::vbYes) return;
    DropGameStores(app, false);
    box.Unload();
    app.frmMain().Show();
}
