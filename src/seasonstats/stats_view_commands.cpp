// The statistics viewer's menu commands: the HTML report, the print, the results list, the
// copy window, the team logo, and the two clears of the season statistics.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/carry_step.h"
#include "league/season_rows.h"
#include "league/tables.h"
#include "league/tool_looks.h"
#include "postgame/report_files.h"
#include "seasonstats/frm_results.h"
#include "seasonstats/frm_stats_view.h"
#include "seasonstats/team_stats_html.h"
#include "services/printer_orientation.h"
#include "teamtools/frm_save_db.h"

namespace {

using looks::kErrorTitle;

}  // namespace

void FrmStatsView::mnuSaveHTML_Click() {
    txtCom.Text = TeamStatsHtml(*this);
    OpenReportWriter(app, Report::TeamStatsHtml, "STATISTICS-" + lstTeams.Text(), txtCom.Text);
}

void FrmStatsView::mnuPrint_Click() {
    SetPrinterPortrait(*this);
    // The statistics alone: the choice of file and team stays off the page.
    ui::Control* const choice[] = {&Label26, &filData, &Label27, &lstTeams};
    for (ui::Control* c : choice) c->Visible = false;
    app.printer().PrintForm(*this);
    for (ui::Control* c : choice) c->Visible = true;
}

void FrmStatsView::mnuResults_Click() {
    if (!fileOpen()) return;
    try {
        ListTeamResults(app, dataFile(), txtID.Text, lblTeam.Caption, this);
    } catch (const data::Error& e) {
        MsgBox("The results could not be read from \"" + txtDataFile.Text.get() + "\": " + e.description,
               ui::vbExclamation, kErrorTitle);
    }
}

void FrmStatsView::onUnload(int&) { CloseTeamResults(app, *this); }

void FrmStatsView::mnuCopyDB_Click() { app.frmSaveDB().Show(); }

void FrmStatsView::mnuSave_Click() {
    ui::FileDialogRequest request;
    request.filter = "(*.bmp;*.jpg;*.gif)| *.bmp;*.jpg;*.gif|(*.All files)|*.*";
    request.initialDir = app.programFolder();
    const std::optional<std::string> chosen = app.host().openFileDialog(request);
    if (!chosen || chosen->empty()) return;
    txtPic.Text = std::filesystem::path(*chosen).filename().string();
    if (!fileOpen()) return;
    // The file stays open: the viewer's other commands go on working on it.
    try {
        data::Recordset rs = dataFile().OpenTable("TEAM INFO");
        for (; !rs.EOF_(); rs.MoveNext())
            if (tables::OfTeam(tables::TeamInfo(), rs, txtID.Text)) {
                rs.Edit();
                rs.Set("IMAGE", txtPic.Text);
                rs.Update();
                break;
            }
    } catch (const data::Error& e) {
        MsgBox("The logo could not be stored in \"" + txtDataFile.Text.get() + "\": " + e.description,
               ui::vbExclamation, kErrorTitle);
    }
}

void FrmStatsView::mnuClear_Click() {
    if (!fileOpen()) return;
    // Only the team shown: without season statistics of its own there is nothing of it to
    // clear, and no other team's may be cleared in its name.
    if (txtID.Text.empty()) {
        MsgBox("\"" + txtDataFile.Text.get() + "\" holds no season statistics (TEAMSTATS) for " + lblTeam.Caption +
                   ": nothing was cleared.",
               ui::vbExclamation, kErrorTitle);
        return;
    }
    if (MsgBox("Are you sure you want to clear the statistics for " + lblTeam.Caption + "?", ui::vbYesNo) != ui::vbYes)
        return;
    if (edit()) MsgBox("Stats Reset Complete", ui::vbInformation, lblTeam.Caption);
}

void FrmStatsView::mnuClearAll_Click() {
    if (!fileOpen()) return;
    if (MsgBox("Are you sure you want to clear the entire statistic from the " + txtDataFile.Text.get() +
                   " database?",
               ui::vbYesNo) != ui::vbYes)
        return;
    if (EditAll()) MsgBox("Stats Reset Complete", ui::vbInformation, txtDataFile.Text);
}

bool FrmStatsView::edit() {
    // The players shown, each his first row; the placeholders, never shown, stay.
    std::vector<std::string> skaters, goalies;
    for (int m = 1; m <= kSkaterRows; ++m) skaters.push_back(lblName(m).Caption);
    for (int b = 1; b <= kGoalieRows; ++b) goalies.push_back(lblNameG(b).Caption);
    // The file first, all of it or nothing; the cells follow what was stored.
    season_rows::TeamCleared cleared;
    const std::string failed =
        "The statistics of " + lblTeam.Caption + " could not be cleared in \"" + txtDataFile.Text.get() + "\": ";
    if (!CarryStep(*this, failed, [&] { cleared = season_rows::ClearTeam(dataFile(), txtID.Text, skaters, goalies); }))
        return false;

    resetDisplay(Reset::TeamCleared, &cleared);
    return true;
}

bool FrmStatsView::EditAll() {
    // Every row, the placeholders too.
    if (!CarryStep(*this, "The statistics could not be cleared in \"" + txtDataFile.Text.get() + "\": ",
                   [&] { season_rows::ClearAll(dataFile()); }))
        return false;

    resetDisplay(Reset::FileCleared);
    return true;
}
