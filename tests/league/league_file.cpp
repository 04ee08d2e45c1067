/*
 * Writes small league data files for the tests and reads them back for comparison. A LeagueFile
 * creates the file and opens one transaction at construction. Every row written through team,
 * skater, goalie, their placeholders, their statistics or fullTeam goes through row into that
 * transaction, and close commits it. The tests close a file before Sql, which edits the file with
 * sqlite3 directly, outside the data layer. Take copies every table into a Snapshot of texts, and
 * Diff lists where two snapshots part.
 */
#include "league/league_file.h"

#include <sqlite3.h>

#include <stdexcept>

#include "league/roster_store.h"
#include "platform/data/schema.h"

namespace league_test {

// The transaction is open from the start, so every row written before close lands in it; it is
// held in an optional so close can drop it.
LeagueFile::LeagueFile(const std::string& path) : db_(data::CreateLeagueFile(path)) { tx_.emplace(db_.BeginTransaction()); }

LeagueFile::~LeagueFile() { close(); }

void LeagueFile::close() {
    // Returns at once on a closed file, so the destructor does nothing after an explicit close.
    if (!db_.IsOpen()) return;
    // Commits while the database is still open, then drops the transaction before Close.
    if (tx_) tx_->Commit();
    tx_.reset();
    db_.Close();
}

// Appends one record; columns not in cells are never set, and a nullopt value writes Null.
void LeagueFile::row(const std::string& table, const Row& cells) {
    data::Recordset rs = db_.OpenTable(table);
    rs.AddNew();
    for (const auto& [column, value] : cells) {
        if (value) rs.Set(column, *value);
        else rs.SetNull(column);
    }
    rs.Update();
}

void LeagueFile::team(int id, const std::string& name, Row extra) {
    // Defaults for every team; extra replaces any of them by column, e.g. {"COL4", "255"} replaces
    // "&H0&".
    Row r = {{"ID", std::to_string(id)}, {"TEAM NAME", name}, {"COL1", "&HFF0000"}, {"COL2", "&HFFFF&"},
             {"COL3", "&HC0C0C0"}, {"COL4", "&H0&"}, {"SONG", "Can"}};
    for (auto& [k, v] : extra) r[k] = v;
    row("TEAM INFO", r);
}

void LeagueFile::skater(int id, const std::string& name, Row overrides) {
    Row r = {{"ID", std::to_string(id)}};
    // Each rating column gets its own text, so for "Ann" the column PP3 holds "Ann.PP3"; NAME is
    // then set to the bare name, and the overrides come last so they win over both.
    for (const auto& c : RosterStore::skaterColumns()) r[c.name] = name + "." + c.name;
    r["NAME"] = name;
    for (auto& [k, v] : overrides) r[k] = v;
    row("SKATERS", r);
}

void LeagueFile::skaterPlaceholder(int id) { row("SKATERS", {{"ID", std::to_string(id)}, {"NAME", "0"}}); }

void LeagueFile::skaterStats(int id, const std::string& player, const std::string& gamesInj) {
    row("SKATERSTATS", {{"ID", std::to_string(id)}, {"PLAYER", player}, {"GAMESINJ", gamesInj}});
}

void LeagueFile::goalie(int id, const std::string& name, Row overrides) {
    Row r = {{"ID", std::to_string(id)}};
    for (const auto& c : RosterStore::goalieColumns()) r[c.name] = name + "." + c.name;
    r["NAME"] = name;
    for (auto& [k, v] : overrides) r[k] = v;
    row("GOALIES", r);
}

void LeagueFile::goaliePlaceholder(int id) { row("GOALIES", {{"ID", std::to_string(id)}, {"NAME", "0"}}); }

void LeagueFile::goalieStats(int id, const std::string& player, const std::string& gamesInj) {
    row("GOALIESTATS", {{"ID", std::to_string(id)}, {"PLAYER", player}, {"GAMESINJ", gamesInj}});
}

// Always writes 24 skater and 3 goalie rows, each with one statistics row: real players up to
// skaters or goalies, then placeholders with "0" statistics. fullTeam(5, "Sixteen", 16, 2) gives
// "Sixteen S1".."Sixteen S16", 8 skater placeholders and 1 goalie placeholder.
void LeagueFile::fullTeam(int id, const std::string& name, int skaters, int goalies) {
    team(id, name);
    for (int k = 1; k <= 24; ++k) {
        std::string player = name + " S" + std::to_string(k);
        if (k <= skaters) {
            skater(id, player);
            skaterStats(id, player);
        } else {
            skaterPlaceholder(id);
            skaterStats(id, "0");
        }
    }
    for (int k = 1; k <= 3; ++k) {
        std::string player = name + " G" + std::to_string(k);
        if (k <= goalies) {
            goalie(id, player);
            goalieStats(id, player);
        } else {
            goaliePlaceholder(id);
            goalieStats(id, "0");
        }
    }
}

// The file is opened read-write without create, so a missing file throws; the handle is closed
// even after a failed open, because sqlite3 may return one then.
void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // Copied before sqlite3_free releases err; on success err stays null and the message is empty.
    std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + message);
}

Snapshot Take(const std::string& path) {
    data::Database db = data::Database::Open(path);
    Snapshot s;
    for (const std::string& table : db.TableNames()) {
        // Creating the entry first keeps a table with no rows in the snapshot, with an empty list.
        std::vector<Texts>& rows = s[table];
        for (data::Recordset rs = db.OpenTable(table); !rs.EOF_(); rs.MoveNext()) {
            Texts r;
            for (const std::string& c : rs.ColumnNames()) r[c] = rs.Value(c).value_or("<Null>");
            rows.push_back(r);
        }
    }
    return s;
}

// Walks only a's tables; a table missing from b counts as empty. A row-count mismatch is reported
// once, then the shared leading rows are compared for each column of a's row: 3 rows against 2
// gives "T has 3 / 2 rows" and checks rows 0 and 1.
std::vector<std::string> Diff(const Snapshot& a, const Snapshot& b) {
    std::vector<std::string> d;
    for (const auto& [table, rows] : a) {
        const std::vector<Texts>& other = b.count(table) ? b.at(table) : std::vector<Texts>{};
        if (rows.size() != other.size())
            d.push_back(table + " has " + std::to_string(rows.size()) + " / " + std::to_string(other.size()) + " rows");
        for (size_t r = 0; r < rows.size() && r < other.size(); ++r)
            for (const auto& [column, value] : rows[r])
                if (other[r].count(column) == 0 || other[r].at(column) != value)
                    d.push_back(table + " row " + std::to_string(r) + " " + column + ": " + value + " / " +
                                (other[r].count(column) ? other[r].at(column) : "(none)"));
    }
    return d;
}

}  // namespace league_test
