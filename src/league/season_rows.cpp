#include "league/season_rows.h"

#include <optional>

#include "league/rows.h"
#include "league/tables.h"

namespace season_rows {

namespace {

// The edit of a row that clears its season figures.
std::function<void(data::Recordset&)> Zeroing(const tables::Table& table) {
    return [&table](data::Recordset& rs) { tables::ClearFigures(table, rs); };
}

// Each player's first row of the team zeroed (an empty name is no player's), all found in
// one pass and zeroed as it meets them; whether each was found.
std::vector<bool> ZeroPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<std::string>& players) {
    std::vector<rows::Wanted> wanted;
    for (const std::string& player : players)
        if (!player.empty()) wanted.push_back({id, player});
    const rows::Found found = rows::EditFirstRows(db, table, wanted, Zeroing(table), {});
    std::vector<bool> cleared;
    for (const std::string& player : players) {
        const auto row = player.empty() ? found.end() : found.find({id, player});
        cleared.push_back(row != found.end() && row->second);
    }
    return cleared;
}

// Deletes the RESULTS rows for which `match` holds; a file to which no game was ever saved
// has no table and nothing to delete.
void DeleteResults(data::Database& db, const rows::Match& match) {
    if (db.TableExists(tables::Results().name)) rows::DeleteWhere(db, tables::Results(), match, {});
}

bool Every(data::Recordset&) { return true; }

}  // namespace

bool HasTableNamed(const data::Database& db, const std::string& name) {
    for (const std::string& table : db.TableNames())
        if (table == name) return true;
    return false;
}

TeamCleared ClearTeam(data::Database& db, const std::string& id, const std::vector<std::string>& skaters,
                      const std::vector<std::string>& goalies) {
    TeamCleared cleared;
    data::Database::Transaction tx = db.BeginTransaction();
    // Its first TEAMSTATS row.
    const tables::Table& teams = tables::TeamStats();
    cleared.team = rows::EditFirst(db, teams, [&](data::Recordset& rs) { return tables::OfTeam(teams, rs, id); }, Zeroing(teams), {})
                       .has_value();
    cleared.skaters = ZeroPlayers(db, tables::SkaterStats(), id, skaters);
    cleared.goalies = ZeroPlayers(db, tables::GoalieStats(), id, goalies);
    DeleteResults(db, [&](data::Recordset& rs) { return tables::OfTeam(tables::Results(), rs, id); });
    tx.Commit();
    return cleared;
}

void ClearAll(data::Database& db) {
    data::Database::Transaction tx = db.BeginTransaction();
    for (const tables::Table* t : {&tables::TeamStats(), &tables::SkaterStats(), &tables::GoalieStats()})
        rows::EditWhere(db, *t, Every, [t](data::Recordset& rs) { tables::ClearFigures(*t, rs); }, {});
    DeleteResults(db, Every);
    tx.Commit();
}

}  // namespace season_rows
