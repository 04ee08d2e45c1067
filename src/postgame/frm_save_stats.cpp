/*
 * Adds one team's share of the finished game to a season data file, through one window per side:
 * the away window first, then the home one. Choosing a file clears any earlier team choice;
 * opening it requires a TEAMSTATS table and lists the row holding the side's team key. Clicking
 * that entry sets work.teamChosen and enables "Save Stats". Saving gathers the box score, scoring
 * summary, lineup sheet and game state into a season::TeamGame for season::AddGame. A successful
 * away save opens the home window, a home save reports saveChainDone, and "Cancel" hands back
 * through saveChainLeft.
 */
#include "postgame/frm_save_stats.h"

#include <exception>

#include "app/game_state.h"
#include "game/flow/cell_count.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "league/carry_step.h"
#include "league/roster_store.h"
#include "league/table_binding.h"
#include "league/tool_looks.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"
#include "postgame/frm_game_over.h"

namespace {

using looks::kErrorTitle;
constexpr double kSaveStatsWidth = 5130, kSaveStatsHeight = 5400;

}  // namespace

SaveStatsWindow::SaveStatsWindow(Program& a, Side side)
    : ToolWindowWith(a, {.folder = DataFolder::Program, .mainMenu = false}), side_(side) {
    SetFrame({.caption = "Save Stats",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kSaveStatsWidth,
              .height = kSaveStatsHeight,
              .back = ui::vbWhite});

    Design(Label26, looks::kListHeading, {.at = {960, 240, 3135, 255}, .caption = "Select Data File"});
    Design(Label27, looks::kListHeading, {.at = {960, 2400, 3135, 255}, .caption = "Choose Team"});
    // The chosen file's name lands in the hidden txtDataFile, which edit reads for its error
    // messages.
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {960, 495, 3135, 1815}});
    Design(txtDataFile, {.at = {960, 2040, 3135, 285}, .locked = true, .visible = false});

    Design(lstTeams, {.at = {960, 2655, 3135, 645}});
    lstTeams.Click = [this] { lstTeams_Click(); };
    Design(lblTeam, {.at = {240, 3480, kSaveStatsWidth - 480, 330},
                     .font = ui::Font{.Size = 12, .Bold = true},
                     .align = ui::vbCenter,
                     .back = ui::vbWhite});

    Design(cmdSave, {.at = {960, 4200, 1455, 495}, .caption = "Save Stats", .enabled = false});
    cmdSave.Click = [this] { cmdSave_Click(); };
    Design(cmdCancel, {.at = {2640, 4200, 1455, 495}, .caption = "Cancel"});
    cmdCancel.Click = [this] { cmdCancel_Click(); };

    // These boxes stay hidden; edit writes the totals AddGame returns into them.
    for (ui::TextBox* t : {&txtFoWon, &txtFoLost, &txtFoTotal, &txtMIN, &txtGA, &txtSOG, &txtSVS}) t->Visible = false;
}

SaveStatsWindow::~SaveStatsWindow() = default;

const std::string& SaveStatsWindow::teamId() { return app.roster(side_).lblID.Caption; }

// A new file is a new choice: no team of the file before it may be saved into this one.
void SaveStatsWindow::fileChosen() {
    work.teamChosen = false;
    lblTeam.Caption = "";
    lstTeams.Clear();
    cmdSave.Enabled = false;
}

void SaveStatsWindow::fileOpened() {
    requireTable("TEAMSTATS");
    ListStatsTeam();
}

// The window's team as the file's TEAMSTATS names it: its first row of the team's key.
void SaveStatsWindow::ListStatsTeam() {
    data::Recordset rs = dataFile().OpenTable("TEAMSTATS");
    // On an empty table the list stays as fileChosen left it, empty, so "Save Stats" cannot be
    // enabled for this file.
    if (rs.RecordCount() == 0) {
        NoRecordsFound(app);
        return;
    }
    lstTeams.Clear();
    const std::string id = teamId();
    // Only the first row with the team's key is listed; any later row of the same key is never
    // offered.
    for (; !rs.EOF_(); rs.MoveNext())
        if (tables::OfTeam(tables::TeamStats(), rs, id)) {
            lstTeams.AddItem(rs.Text("TEAMNAME"));
            break;
        }
}

void SaveStatsWindow::lstTeams_Click() {
    // A click that selects nothing, or one made with no file open, changes nothing.
    if (lstTeams.ListIndex < 0 || !fileOpen()) return;
    lblTeam.Caption = lstTeams.List(lstTeams.ListIndex);
    cmdSave.Enabled = true;
    work.teamChosen = true;
}

season::TeamGame SaveStatsWindow::teamGame() {
    const bool away = side_ == Side::Away;
    FrmScoreSum& scoring = app.frmScoreSum();
    LineupSheet& sheet = app.lineup(side_);
    const GameState& state = app.state();
    // What the box score adds to each column of a season table, as the table's description
    // says; its row r for a player.
    auto counts = [&](const tables::Table& table, int r) {
        season::Counts c;
        for (const tables::Binding& b : tables::Bound(table))
            if (b.game) c.push_back({b.column->name, b.game(app, side_, r)});
        return c;
    };
    FrmStats::SideCells own = app.frmStats().side(side_);

    season::TeamGame g;
    g.away = away;
    g.teamId = teamId();
    g.opponentName = app.roster(Other(side_)).lblTeamName(1).Caption;
    // Cell 6 holds the game's goal total; which row is "own" and which is the opponent's depends
    // on the window's side.
    g.goalsText = (away ? scoring.lblScorePerA(6) : scoring.lblScorePerH(6)).Caption;
    g.opponentGoalsText = (away ? scoring.lblScorePerH(6) : scoring.lblScorePerA(6)).Caption;
    g.counts = counts(tables::TeamStats(), 0);
    for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
        g.skaters.push_back({own.lblName(r).Caption, counts(tables::SkaterStats(), r)});
        // Injuries come from the lineup sheet's own names and cells, not from the box score's
        // rows.
        g.skaterInjuries.push_back({sheet.lblSkater(r).Caption, Num(sheet.lblInjury(r).Caption)});
    }
    for (int k = 1; k <= FrmStats::kGoalieRows; ++k) {
        // The goalie's "W" or "L" mark, set at the game's end, goes along with the counts.
        g.goalies.push_back({own.lblNameG(k).Caption, counts(tables::GoalieStats(), k), own.lblWL(k).Caption});
        g.goalieInjuries.push_back({sheet.lblGoalie(k).Caption, Num(sheet.lblInjuryG(k).Caption)});
    }
    g.tieGoalie = state.side(side_).TieGoalie;
    return g;
}

bool SaveStatsWindow::edit() {
    // Cleared before the save is tried, so a save that went through cannot be repeated from this
    // window; cmdSave_Click restores it only when edit fails.
    work.teamChosen = false;
    const std::string file = txtDataFile.Text;
    try {
        const season::SavedTotals t = season::AddGame(dataFile(), teamGame(), afterRow);
        txtFoWon.Text = t.foWon;
        txtFoLost.Text = t.foLost;
        txtFoTotal.Text = t.foTotal;
        txtGA.Text = t.ga;
        txtSOG.Text = t.sog;
        txtSVS.Text = t.svs;
        txtMIN.Text = t.min;
        return true;
    } catch (const season::MissingTeam& e) {
        // A file without the team changes nothing, so another file is suggested instead.
        MsgBox(std::string(e.what()) + "\r\nNothing was saved; please choose another data file.", ui::vbExclamation,
               kErrorTitle);
    } catch (const data::Error& e) {
        MsgBox(NothingChanged("The game's statistics could not be saved into \"" + file + "\": " + e.description),
               ui::vbExclamation, kErrorTitle);
    } catch (const std::exception& e) {
        MsgBox(NothingChanged("The game's statistics could not be saved into \"" + file + "\": " + e.what()),
               ui::vbExclamation, kErrorTitle);
    }
    return false;
}

void SaveStatsWindow::cmdSave_Click() {
    if (!work.teamChosen || !fileOpen()) return;
    // Disabled while the save runs, so a second click cannot start another.
    cmdSave.Enabled = false;
    if (!edit()) {
        // The file is as it was: the user may try again or choose another file.
        work.teamChosen = true;
        cmdSave.Enabled = true;
        return;
    }
    // Taken before Unload, so nothing of this window is touched once it is unloaded.
    Program& program = app;
    const bool away = side_ == Side::Away;
    // The home window's caption is set before this one unloads, while the box score still names
    // the home team.
    if (away) program.frmSaveStatsH().Caption = "Save Stats - " + program.frmStats().lblTeamH(1).Caption;
    closeDataFile();
    Unload();
    if (away) program.frmSaveStatsH().Show();
    else program.frmGameOver().saveChainDone();
}

// Back to the end-of-game window without saving this team; the away team's save, when it
// was made, stands.
void SaveStatsWindow::cmdCancel_Click() {
    Program& program = app;
    // The home window only opens after the away save succeeded, so cancelling there keeps the away
    // save and the next "Save Game Statistics" goes on with the home team.
    const bool awaySaved = side_ == Side::Home;
    closeDataFile();
    Unload();
    program.frmGameOver().saveChainLeft(awaySaved);
}
