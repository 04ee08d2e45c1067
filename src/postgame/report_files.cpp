#include "postgame/report_files.h"

#include "app/program.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "postgame/frm_save_logs.h"

namespace {

constexpr const char* kTextFolder = "GameLogs";
constexpr const char* kHtmlFolder = "HTML";

// Indexed by the kind's value.
const ReportInfo kReports[] = {
    {kTextFolder, ".txt", "Scoring Summary saved to ", [](Program& a) { return a.frmScoreSum().txtCom.Text.get(); }},
    {kTextFolder, ".txt", "Penalty Summary saved to ", [](Program& a) { return a.frmPenSum().txtCom.Text.get(); }},
    {kTextFolder, ".txt", "Game Log saved to ", [](Program& a) { return a.frmEventSum().txtCom.Text.get(); }},
    {kHtmlFolder, ".html", "Statistics Report saved to ", [](Program& a) { return a.frmStats().txtCom.Text.get(); }},
    {kHtmlFolder, ".html", "Penalty Summary saved to ", [](Program& a) { return a.frmPenSum().txtCom2.Text.get(); }},
    {kHtmlFolder, ".html", "Scoring Summary saved to ", [](Program& a) { return a.frmScoreSum().txtCom2.Text.get(); }},
    // Handed over with the request (OpenReportWriter): the tool may have closed since.
    {kHtmlFolder, ".html", "Standings saved to ", [](Program& a) { return a.frmSaveLogs().preparedText; }},
    {kHtmlFolder, ".html", "Statistics saved to ", [](Program& a) { return a.frmSaveLogs().preparedText; }},
};

}  // namespace

std::optional<ReportInfo> FindReport(int16_t kind) {
    if (kind < 0 || kind >= static_cast<int16_t>(std::size(kReports))) return std::nullopt;
    return kReports[kind];
}

void OpenReportWriter(Program& app, Report kind, const std::string& defaultName,
                      const std::optional<std::string>& text) {
    app.state().ReportKind = static_cast<int16_t>(kind);
    FrmSaveLogs& writer = app.frmSaveLogs();
    writer.preparedText = text.value_or("");
    writer.txtSave.Text = defaultName;
    writer.Show();
}

std::string GameReportName(Program& app, std::string_view word) {
    FrmGame& game = app.frmGame();
    return CleanFileName(game.lblTeamA(1).Caption + "_" + game.lblTeamH(1).Caption + "-" + std::string(word));
}

bool IsBadFileNameChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return true;
    switch (c) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|': return true;
        default: return false;
    }
}

std::string CleanFileName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (IsBadFileNameChar(c)) c = '_';
    return out;
}
