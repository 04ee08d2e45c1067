/*
 * The team editor's reads and writes of one team, found by the name it carries in each table. Read
 * checks the columns first, then walks TEAM INFO and TEAMSTATS once each. Every write goes through
 * WriteNamed, which edits the rows whose name column equals the team. WriteTeam wraps one table in
 * its own transaction, while Rename runs all six tables inside a single one.
 */
#include "teamtools/team_edits.h"

#include <stdexcept>
#include <vector>

#include "league/rows.h"
#include "league/tables.h"
#include "platform/runtime/basic.h"

namespace team_edits {

namespace {

// The tables that carry a team's name, in the order the renaming writes them.
const std::vector<const tables::Table*>& NamedTables() {
    // Built once, on first use; Rename writes the tables in this order and reports them to
    // afterTable in it.
    static const std::vector<const tables::Table*> t = {&tables::TeamInfo(), &tables::TeamStats(), &tables::Goalies(),
                                                        &tables::GoalieStats(), &tables::Skaters(), &tables::SkaterStats()};
    return t;
}

// The first column marked as the team's name; a table with none throws logic_error, a fault in the
// table definitions rather than in the file.
const std::string& NameColumn(const tables::Table& t) {
    for (const tables::Column& c : t.columns)
        if (c.team == tables::Team::Name) return c.name;
    throw std::logic_error("the table \"" + t.name + "\" holds no team name");
}

// Writes every row of `t` that carries the team's name, in one pass inside the caller's
// transaction; the count written. Throws rows::NoRecords when the table has no row at all
// (nothing was written to it then).
int WriteNamed(data::Database& db, const tables::Table& t, const std::string& team,
               const std::function<void(data::Recordset&)>& write) {
    const std::string& column = NameColumn(t);
    const int written = rows::EditWhere(db, t, [&](data::Recordset& rs) { return rs.Value(column) == team; }, write, {});
    // A count of 0 alone cannot tell an empty table from one without the team's rows; only the
    // empty table throws here, so the other returns 0 for the caller to judge.
    if (written == 0 && db.OpenTable(t.name).RecordCount() == 0) throw rows::NoRecords("\"" + t.name + "\" holds no rows.");
    return written;
}

// The single-table writes and Rename's TEAM INFO use this; the other tables of a rename may hold
// none of the team's rows.
void RequireWritten(int written, const tables::Table& t, const std::string& team) {
    if (written == 0)
        throw rows::FullRefusal("No team named " + team + " was found in \"" + t.name + "\": nothing was changed.");
}

// The team's rows of `t`, written in a transaction of their own.
void WriteTeam(data::Database& db, const tables::Table& t, const std::string& team,
               const std::function<void(data::Recordset&)>& write) {
    // Commit is reached only after at least one row was written; any throw before it skips the
    // commit.
    data::Database::Transaction tx = db.BeginTransaction();
    RequireWritten(WriteNamed(db, t, team, write), t, team);
    tx.Commit();
}

// The table and the columns a read needs, the first one missing named.
void Require(data::Database& db, const tables::Table& t, const std::vector<std::string>& columns) {
    // Lacking reports the first missing table or column; Unfit carries its wording.
    if (const std::optional<tables::Lack> lack = tables::Lacking(db, t.name, columns)) throw Unfit(lack->ofIt());
}

}  // namespace

Editable Read(data::Database& db, const std::string& team) {
    const tables::Table &info = tables::TeamInfo(), &stats = tables::TeamStats();
    // Every column is checked before any row is read, so a missing one raises Unfit and never
    // fails part-way through a pass.
    Require(db, info, {NameColumn(info), "SONG", kColourColumns[0], kColourColumns[1], kColourColumns[2], kColourColumns[3]});
    Require(db, stats, {NameColumn(stats), "DIV"});
    Editable e;
    data::Recordset rs = db.OpenTable(info.name);
    e.infoRows = rs.RecordCount() > 0;
    // With TEAM INFO empty, TEAMSTATS is never opened: statsRows stays false and divisions empty.
    if (!e.infoRows) return e;
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs.Value(NameColumn(info)) != team) continue;
        Editable::Info& row = e.info.emplace_back();
        row.song = rs.Text("SONG");
        for (size_t c = 0; c < row.colours.size(); ++c) row.colours[c] = rs.Text(kColourColumns[c]);
    }
    rs = db.OpenTable(stats.name);
    e.statsRows = rs.RecordCount() > 0;
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs.Value(NameColumn(stats)) == team) e.divisions.push_back(rs.Text("DIV"));
    return e;
}

void SetAnthem(data::Database& db, const std::string& team, const std::string& code) {
    WriteTeam(db, tables::TeamInfo(), team, [&code](data::Recordset& rs) { rs.Set("SONG", code); });
}

void SetDivision(data::Database& db, const std::string& team, const std::string& division) {
    WriteTeam(db, tables::TeamStats(), team, [&division](data::Recordset& rs) { rs.Set("DIV", division); });
}

void SetColours(data::Database& db, const std::string& team, const Colours& colours) {
    WriteTeam(db, tables::TeamInfo(), team, [&colours](data::Recordset& rs) {
        for (size_t c = 0; c < colours.size(); ++c) rs.Set(kColourColumns[c], colours[c]);
    });
}

int OthersInDivision(data::Database& db, const std::string& division, const std::string& team) {
    // Compared as numbers after trimming: for division "3", a row whose DIV is " 3 " counts; a
    // blank DIV is always skipped, and the team's own rows are left out by name.
    const double wanted = rt::Val(division);
    int n = 0;
    for (data::Recordset rs = db.OpenTable(tables::TeamStats().name); !rs.EOF_(); rs.MoveNext()) {
        const std::string div = rt::Trim(rs.Text("DIV"));
        if (!div.empty() && rt::Val(div) == wanted && rs.Value(NameColumn(tables::TeamStats())) != team) ++n;
    }
    return n;
}

bool NameTaken(data::Database& db, const std::string& team, const std::string& name) {
    // Keeping the current name is never a clash, so no table is read then.
    if (name == team) return false;
    for (const tables::Table* t : NamedTables())
        for (data::Recordset rs = db.OpenTable(t->name); !rs.EOF_(); rs.MoveNext())
            if (rs.Value(NameColumn(*t)) == name) return true;
    return false;
}

void Rename(data::Database& db, const std::string& oldName, const std::string& newName,
            const std::function<void(const std::string& table)>& afterTable) {
    data::Database::Transaction tx = db.BeginTransaction();
    for (const tables::Table* t : NamedTables()) {
        const std::string& column = NameColumn(*t);
        const int written = WriteNamed(db, *t, oldName, [&](data::Recordset& rs) { rs.Set(column, newName); });
        // Only TEAM INFO must hold the team; any table with no rows at all still throws NoRecords,
        // and the commit is never reached.
        if (t == &tables::TeamInfo()) RequireWritten(written, *t, oldName);
        // Called before the commit, so a table reported here is lost if a later table throws.
        if (afterTable) afterTable(t->name);
    }
    tx.Commit();
}

}  // namespace team_edits
