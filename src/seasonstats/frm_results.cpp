#include "seasonstats/frm_results.h"

#include <vector>

#include "league/carry_step.h"
#include "league/tables.h"
#include "platform/ui/design.h"

FrmResults::FrmResults(Program& a) : ui::Form(a) {
    SetFrame({.caption = "Team Results", .border = ui::vbFixedSingle, .maxButton = false, .width = 6000, .height = 3360});
    ui::Design(lstGames, {.at = {120, 120, 5760, 3120}});
}

bool ListTeamResults(Program& app, data::Database& db, const std::string& id, const std::string& team,
                     const ui::Form* opener) {
    // Read whole before the window changes: a file that fails half way leaves it as it was.
    data::Recordset rs = db.OpenTable("RESULTS");
    if (rs.RecordCount() == 0) {
        NoRecordsFound(app);
        return false;
    }
    std::vector<std::string> lines;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        if (!tables::OfTeam(tables::Results(), rs, id)) continue;
        lines.push_back(rs.Text("OPP") + " --- " + rs.Text("WONLOSS") + " --- " + rs.Text("SCORE"));
    }
    FrmResults& w = app.frmResults();
    w.lstGames.Clear();
    for (const std::string& l : lines) w.lstGames.AddItem(l);
    w.Caption = "Team Results : " + team;
    w.opener = opener;
    w.Show();
    return true;
}

void CloseTeamResults(Program& app, const ui::Form& opener) {
    FrmResults* w = app.peek<FrmResults>();
    if (!w || w->opener != &opener) return;
    w->opener = nullptr;
    w->Unload();
}
