// Saved lines: a team's lines kept in the table LINES of a league data file. Every team
// owns 24 rows there, in table order among the other teams' rows; its k-th row holds the
// 14 slot boxes of lineup row k ("0" for an empty box). A saved row belongs to a place on
// the sheet, not to a player: it lands on whoever the seeding put in that row.
//
// A file is read whole before the sheet or the file is written, and the lines go back only
// into the file and for the team they came from: a league file of another season may give
// the team's key to another team.
#include <array>
#include <optional>

#include "league/carry_step.h"
#include "league/roster_store.h"
#include "league/table_binding.h"
#include "league/tool_looks.h"
#include "lineups/lineup_sheet.h"
#include "platform/files/files.h"

using namespace lineup;

namespace {

constexpr const char* kTeamInfo = "TEAM INFO";
constexpr const char* kLines = "LINES";
using looks::kErrorTitle;

using LineRow = std::array<std::string, kColumns>;

// A team's lines that cannot be read or written; what() ends the user's sentence.
struct LinesProblem {
    std::string why;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The team's 24 rows of LINES in table order, after checking that the file gives the key
// to the sheet's team and no other. A Null box reads as an empty one.
std::vector<LineRow> ReadTeamLines(data::Database& db, const std::string& key, const std::string& teamName) {
    if (const std::optional<tables::Lack> lack = tables::Lacking(db, kTeamInfo, {"ID", "TEAM NAME"}))
        throw LinesProblem{lack->ofTheFile()};
    {
        data::Recordset teams = db.OpenTable(kTeamInfo);
        bool ours = false;
        std::optional<std::string> other;
        for (; !teams.EOF_(); teams.MoveNext()) {
            if (!tables::OfTeam(tables::TeamInfo(), teams, key)) continue;
            if (teams.Text("TEAM NAME") == teamName) ours = true;
            else other = teams.Text("TEAM NAME");
        }
        if (other) throw LinesProblem{"in this data file the team key " + Quoted(key) + " belongs to " + Quoted(*other) + "."};
        if (!ours) throw LinesProblem{"no team of this data file has the team key " + Quoted(key) + "."};
    }
    if (const std::optional<tables::Lack> lack = tables::Lacking(db, tables::Lines())) throw LinesProblem{lack->ofTheFile()};
    data::Recordset rs = db.OpenTable(kLines);
    std::vector<LineRow> rows;
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (!tables::OfTeam(tables::Lines(), rs, key)) continue;
        LineRow row;
        for (const tables::Binding& b : tables::Bound(tables::Lines()))
            if (b.box >= 0) row[b.box] = rs.Text(b.column->name);
        rows.push_back(std::move(row));
    }
    if (rows.size() != static_cast<size_t>(kRows))
        throw LinesProblem{"the table \"LINES\" holds " + std::to_string(rows.size()) +
                           " rows for the team; a team has exactly 24."};
    return rows;
}

// What the loaded lines of a row paint light yellow and unlock, by the box that holds an
// entry: a wing box its wing's three boxes, a defence box all six defence boxes, a centre
// box both centre boxes and the power-play wings; only even-strength entries unlock.
struct Marking {
    std::vector<Col> painted, unlocked;
};
const std::array<Marking, kColumns>& Markings() {
    static const std::vector<Col> defence = {LDEven, LDPP, LDSH, RDEven, RDPP, RDSH};
    static const std::vector<Col> defenceUnits = {LDPP, LDSH, RDPP, RDSH};
    static const std::array<Marking, kColumns> m = {{
        {{LWEven, LWPP, LWSH}, {RWPP, RWSH, LWPP, LWSH}},
        {defence, defenceUnits},
        {{CEven, CPP, LWPP, RWPP}, {CPP, LWPP, LWSH, RWPP, RWSH}},
        {defence, defenceUnits},
        {{RWEven, RWPP, RWSH}, {RWPP, RWSH, LWPP, LWSH}},
        {{LWPP, LWEven, LWSH}, {}},
        {defence, {}},
        {{CPP, CEven, LWPP, RWPP}, {}},
        {defence, {}},
        {{RWPP, RWEven, RWSH}, {}},
        {{LWSH, LWEven, LWPP}, {}},
        {defence, {}},
        {defence, {}},
        {{RWSH, RWEven, RWPP}, {}},
    }};
    return m;
}

}  // namespace

void LineupSheet::closeLinesFile() {
    db_.Close();
    linesLoaded_ = false;
    linesKey_.clear();
    // Permission to rewrite belongs to the lines loaded from the file just closed.
    EditMode = false;
}

void LineupSheet::filData_Click() {
    const std::string fileName = filData.FileName();
    if (fileName.empty()) return;
    cmdEdit.Enabled = false;
    cmdSave.Enabled = true;
    txtDataFile.Text = fileName;
    closeLinesFile();
    // The file the user picked, where the list found it, whatever the current folder.
    try {
        db_ = data::Database::Open(files::Join(filData.Path, fileName));
        if (!db_.TableExists(kTeamInfo) || !db_.OpenTable(kTeamInfo).HasColumn("TEAM NAME")) {
            closeLinesFile();
            lstTeams.Clear();
            MsgBox(Quoted(fileName) + " is not a league data file: it has no table \"TEAM INFO\" with team names.",
                   ui::vbExclamation, kErrorTitle);
            return;
        }
        ListTeam();
    } catch (const data::Error& e) {
        closeLinesFile();
        lstTeams.Clear();
        MsgBox("The data file " + Quoted(fileName) + " could not be opened: " + e.description, ui::vbExclamation, kErrorTitle);
    }
}

void LineupSheet::ListTeam() {
    data::Recordset rs = db_.OpenTable(kTeamInfo);
    if (rs.RecordCount() == 0) {
        NoRecordsFound(app);
        return;
    }
    lstTeams.Clear();
    // Only the sheet's own team, by its exact name.
    for (; !rs.EOF_(); rs.MoveNext())
        if (std::optional<std::string> name = rs.Value("TEAM NAME"); name && *name == lblTeam(0).Caption) lstTeams.AddItem(*name);
}

void LineupSheet::lstTeams_Click() {
    if (lstTeams.ListIndex < 0 || !db_.IsOpen()) return;
    // Whichever entry was clicked, the rows are the roster store's team's.
    const std::string key = store().lblID.Caption;
    const std::string team = lblTeam(0).Caption;
    linesLoaded_ = false;
    std::vector<LineRow> rows;
    try {
        rows = ReadTeamLines(db_, key, team);
    } catch (const LinesProblem& p) {
        MsgBox("The lines of " + Quoted(team) + " cannot be loaded: " + p.why, ui::vbExclamation, kErrorTitle);
        return;
    } catch (const data::Error& e) {
        MsgBox("The lines of " + Quoted(team) + " cannot be loaded: " + e.description, ui::vbExclamation, kErrorTitle);
        return;
    }
    cmdClear.Enabled = true;
    cmdEdit.Enabled = true;
    cmdSave.Enabled = false;
    // Box by box, as typing would: each change runs its validator, which empties the "0"
    // of an empty box and anything outside the box's numbers.
    for (int k = 1; k <= kRows; ++k)
        for (int c = 0; c < kColumns; ++c) box(static_cast<Col>(c), k).Text = rows[k - 1][c];
    markLoadedLines();
    linesLoaded_ = true;
    linesKey_ = key;
}

void LineupSheet::markLoadedLines() {
    for (int j = 1; j <= kRows; ++j) {
        if (lblSkater(j).Caption.empty()) continue;
        for (int c = 0; c < kColumns; ++c) {
            if (box(static_cast<Col>(c), j).Text.empty()) continue;
            lblSkater(j).BackColor = NamePlacedColor;
            for (Col p : Markings()[c].painted) box(p, j).BackColor = SlotFilledColor;
            for (Col u : Markings()[c].unlocked) box(u, j).Locked = false;
        }
    }
}

void LineupSheet::cmdSave_Click() {
    cmdSave.Enabled = false;
    if (EditMode) edit();
}

void LineupSheet::edit() {
    const std::string team = lblTeam(0).Caption;
    auto refuse = [&](const std::string& why) {
        MsgBox("The lines of " + Quoted(team) + " cannot be saved: " + why, ui::vbExclamation, kErrorTitle);
    };
    if (!db_.IsOpen() || !linesLoaded_) {
        refuse("load them from this data file first.");
        return;
    }
    try {
        ReadTeamLines(db_, linesKey_, team);
    } catch (const LinesProblem& p) {
        refuse(p.why);
        return;
    } catch (const data::Error& e) {
        refuse(e.description);
        return;
    }
    if (MsgBox("Are you sure you want to save the lines of " + team + " in " + txtDataFile.Text.get() + "?", ui::vbYesNo) !=
        ui::vbYes) {
        // Nothing was written: the user may still save.
        cmdSave.Enabled = true;
        return;
    }
    try {
        // The team's 24 rows change together or not at all.
        data::Database::Transaction tx = db_.BeginTransaction();
        data::Recordset rs = db_.OpenTable(kLines);
        int k = 1;
        for (; !rs.EOF_() && k <= kRows; rs.MoveNext()) {
            if (!tables::OfTeam(tables::Lines(), rs, linesKey_)) continue;
            rs.Edit();
            for (const tables::Binding& b : tables::Bound(tables::Lines())) {
                if (b.box < 0) continue;
                const std::string& text = box(static_cast<Col>(b.box), k).Text.get();
                rs.Set(b.column->name, text.empty() ? "0" : text);
            }
            rs.Update();
            ++k;
        }
        tx.Commit();
    } catch (const data::Error& e) {
        MsgBox("The lines of " + Quoted(team) + " could not be saved; the data file is unchanged. " + e.description,
               ui::vbExclamation, kErrorTitle);
        return;
    }
    ListTeam();
}
