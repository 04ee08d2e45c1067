#include "league/season_rows.h"

#include <optional>

#include "league/tables.h"

namespace season_rows {

namespace {

// The row's season figures to "0", stored at once.
void Zero(data::Recordset& rs, const tables::Table& table) {
    rs.Edit();
    tables::ClearFigures(table, rs);
    rs.Update();
}

// The team's first row of the player, from the table's first row on; an empty name is no
// player's.
bool FindPlayer(data::Recordset& rs, const std::string& id, const std::string& player) {
    if (player.empty()) return false;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        if (!IsTeams(rs, id)) continue;
        const std::optional<std::string> name = rs.Value("PLAYER");
        if (name && *name == player) return true;
    }
    return false;
}

// Each player's first row zeroed; whether it was found.
std::vector<bool> ZeroPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<std::string>& players) {
    std::vector<bool> cleared;
    data::Recordset rs = db.OpenTable(table.name);
    for (const std::string& player : players) {
        const bool found = FindPlayer(rs, id, player);
        if (found) Zero(rs, table);
        cleared.push_back(found);
    }
    return cleared;
}

void ZeroEvery(data::Database& db, const tables::Table& table) {
    for (data::Recordset rs = db.OpenTable(table.name); !rs.EOF_(); rs.MoveNext()) Zero(rs, table);
}

// Deletes the RESULTS rows the test keeps (every row when it keeps all); a file to which no
// game was ever saved has no table and nothing to delete.
template <class Keep>
void DeleteResults(data::Database& db, Keep matches) {
    if (!db.TableExists("RESULTS")) return;
    data::Recordset rs = db.OpenTable("RESULTS");
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        if (matches(rs)) rs.Delete();
}

}  // namespace

bool IsTeams(data::Recordset& rs, const std::string& id) {
    const std::optional<std::string> key = rs.Value("ID");
    return !id.empty() && key && *key == id;
}

bool HasTableNamed(const data::Database& db, const std::string& name) {
    for (const std::string& table : db.TableNames())
        if (table == name) return true;
    return false;
}

TeamCleared ClearTeam(data::Database& db, const std::string& id, const std::vector<std::string>& skaters,
                      const std::vector<std::string>& goalies) {
    TeamCleared cleared;
    data::Database::Transaction tx = db.BeginTransaction();
    for (data::Recordset teams = db.OpenTable(tables::TeamStats().name); !teams.EOF_(); teams.MoveNext())
        if (IsTeams(teams, id)) {
            Zero(teams, tables::TeamStats());
            cleared.team = true;
            break;
        }
    cleared.skaters = ZeroPlayers(db, tables::SkaterStats(), id, skaters);
    cleared.goalies = ZeroPlayers(db, tables::GoalieStats(), id, goalies);
    DeleteResults(db, [&](data::Recordset& rs) { return IsTeams(rs, id); });
    tx.Commit();
    return cleared;
}

void ClearAll(data::Database& db) {
    data::Database::Transaction tx = db.BeginTransaction();
    ZeroEvery(db, tables::TeamStats());
    ZeroEvery(db, tables::SkaterStats());
    ZeroEvery(db, tables::GoalieStats());
    DeleteResults(db, [](data::Recordset&) { return true; });
    tx.Commit();
}

}  // namespace season_rows
