/*
 * Builds small league files through the data layer and reads them back as snapshots for
 * before-and-after comparisons. MakeLeague creates the file and fills three tables inside one
 * transaction, and SetCell edits one cell of an existing file. Take copies every row of the four
 * listed tables as text. Find and Changed work only on those snapshots, so a test takes one, runs
 * a save, takes another and compares.
 */
#include "league_file.h"

#include "end_game_fixture.h"
#include "platform/data/schema.h"

namespace postgame_test {

namespace {

const char* const kTables[] = {"TEAMSTATS", "SKATERSTATS", "GOALIESTATS", "RESULTS"};

// Fills each column of the table definition: given values first, otherwise "0" for number columns
// and "0.00" for a GAA column. Other text columns without a value are left unset.
void AddRow(data::Recordset& rs, const data::TableDef& def, const std::map<std::string, std::string>& values) {
    rs.AddNew();
    for (const data::ColumnDef& c : def.columns) {
        auto it = values.find(c.name);
        if (it != values.end()) rs.Set(c.name, it->second);
        else if (c.type == data::ColumnType::Number) rs.Set(c.name, "0");
        else if (c.name == "GAA") rs.Set(c.name, "0.00");
    }
    rs.Update();
}

}  // namespace

void MakeLeague(const std::string& path, LeagueOptions options) {
    // withResults is passed on to CreateLeagueFile; Take treats a RESULTS table the file lacks as
    // empty.
    data::Database db = data::CreateLeagueFile(path, options.withResults);
    data::Database::Transaction tx = db.BeginTransaction();
    struct Team {
        std::string id, name;
        Side side;
    };
    const Team teams[] = {{kAwayId, kAway, Side::Away}, {kHomeId, kHome, Side::Home}, {"3", "Lakeview", Side::Away}};
    data::Recordset ts = db.OpenTable("TEAMSTATS"), sk = db.OpenTable("SKATERSTATS"), gs = db.OpenTable("GOALIESTATS");
    for (const Team& t : teams) {
        // With emptyTeamStats, TEAMSTATS gets no rows while skater and goalie rows are still
        // written.
        if (!options.emptyTeamStats) AddRow(ts, *data::FindLeagueTable("TEAMSTATS"), {{"ID", t.id}, {"TEAMNAME", t.name}, {"DIV", "1"}});
        // Each team gets 24 skater rows; those past kNamedSkaters get "0" as the player.
        for (int r = 1; r <= 24; ++r) {
            // Lakeview's players share the away team's names: rows are found by key and name.
            const std::string name = r <= kNamedSkaters ? Skater(t.side, r) : "0";
            AddRow(sk, *data::FindLeagueTable("SKATERSTATS"), {{"ID", t.id}, {"TEAM", t.name}, {"PLAYER", name}});
        }
        for (int g = 1; g <= 3; ++g) {
            // Goalies 1 and 2 are named; the third row gets "0".
            const std::string name = g < 3 ? Goalie(t.side, g) : "0";
            AddRow(gs, *data::FindLeagueTable("GOALIESTATS"), {{"ID", t.id}, {"TEAM", t.name}, {"PLAYER", name}});
        }
    }
    tx.Commit();
}

void SetCell(const std::string& path, const std::string& table, const std::string& id, const std::string& player,
             const std::string& column, const std::string& value) {
    data::Database db = data::Database::Open(path);
    data::Recordset rs = db.OpenTable(table);
    // The first matching row wins, and an empty player matches any row with that ID. A
    // runtime_error is thrown when no row matches.
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs.Text("ID") == id && (player.empty() || rs.Text("PLAYER") == player)) {
            rs.Edit();
            rs.Set(column, value);
            rs.Update();
            return;
        }
    throw std::runtime_error("no row " + id + " " + player + " in " + table);
}

Snapshot Take(const std::string& path) {
    data::Database db = data::Database::Open(path);
    Snapshot s;
    for (const char* table : kTables) {
        // `s[table]` creates an empty list even for a missing table, so the later at() calls in
        // Find and Changed do not throw.
        std::vector<Row>& rows = s[table];
        if (!db.TableExists(table)) continue;
        data::Recordset rs = db.OpenTable(table);
        const std::vector<std::string> columns = rs.ColumnNames();
        for (; !rs.EOF_(); rs.MoveNext()) {
            Row row;
            for (const std::string& c : columns) row[c] = rs.Text(c);
            rows.push_back(row);
        }
    }
    return s;
}

Row Find(const Snapshot& s, const std::string& table, const std::string& id, const std::string& player) {
    // `at` throws for a table name not taken by Take; when no row matches, an empty Row is
    // returned.
    for (const Row& r : s.at(table))
        if (r.at("ID") == id && (player.empty() || r.at("PLAYER") == player)) return r;
    return {};
}

std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> changed;
    for (const char* table : kTables) {
        const std::vector<Row>& b = before.at(table);
        const std::vector<Row>& a = after.at(table);
        // Rows are paired by position, not by key, so rows present only in `before` are not
        // reported. A fourth row after three gives "TABLE + ID".
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string key = std::string(table) + " " + a[i].at("ID");
            if (i >= b.size()) changed.push_back(std::string(table) + " + " + a[i].at("ID"));
            else if (a[i] != b[i]) changed.push_back(key + (a[i].count("PLAYER") ? " " + a[i].at("PLAYER") : ""));
        }
    }
    return changed;
}

}  // namespace postgame_test
