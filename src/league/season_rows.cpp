#include "league/season_rows.h"

#include <functional>
#include <optional>
#include <set>

#include "league/rows.h"
#include "league/tables.h"

namespace season_rows {

namespace {

// The rows at the places given, their season figures to "0".
void ZeroAt(data::Database& db, const tables::Table& table, const std::set<long>& places) {
    rows::Edits edits;
    for (long place : places) edits[place] = [&](data::Recordset& rs) { tables::ClearFigures(table, rs); };
    rows::Edit(db, table, edits, {});
}

// Each player's first row of the team zeroed (an empty name is no player's); whether it was
// found.
std::vector<bool> ZeroPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<std::string>& players) {
    std::vector<bool> cleared;
    std::set<long> places;
    for (const std::string& player : players) {
        const std::vector<long> found = player.empty() ? std::vector<long>{} : rows::Find(db, table, [&](data::Recordset& rs) {
            return IsTeams(rs, id) && rs.Value(table.playerColumn) == player;
        });
        if (!found.empty()) places.insert(found.front());
        cleared.push_back(!found.empty());
    }
    ZeroAt(db, table, places);
    return cleared;
}

// Deletes the RESULTS rows for which `match` holds; a file to which no game was ever saved
// has no table and nothing to delete.
void DeleteResults(data::Database& db, const std::function<bool(data::Recordset&)>& match) {
    if (!db.TableExists(tables::Results().name)) return;
    const std::vector<long> found = rows::Find(db, tables::Results(), match);
    rows::Delete(db, tables::Results(), {found.begin(), found.end()}, {});
}

bool Every(data::Recordset&) { return true; }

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
    const std::vector<long> team = rows::Find(db, tables::TeamStats(), [&](data::Recordset& rs) { return IsTeams(rs, id); });
    cleared.team = !team.empty();
    if (cleared.team) ZeroAt(db, tables::TeamStats(), {team.front()});
    cleared.skaters = ZeroPlayers(db, tables::SkaterStats(), id, skaters);
    cleared.goalies = ZeroPlayers(db, tables::GoalieStats(), id, goalies);
    DeleteResults(db, [&](data::Recordset& rs) { return IsTeams(rs, id); });
    tx.Commit();
    return cleared;
}

void ClearAll(data::Database& db) {
    data::Database::Transaction tx = db.BeginTransaction();
    for (const tables::Table* t : {&tables::TeamStats(), &tables::SkaterStats(), &tables::GoalieStats()}) {
        const std::vector<long> every = rows::Find(db, *t, Every);
        ZeroAt(db, *t, {every.begin(), every.end()});
    }
    DeleteResults(db, Every);
    tx.Commit();
}

}  // namespace season_rows
