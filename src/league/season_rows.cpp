#include "league/season_rows.h"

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

// Each player's first row of the team zeroed (an empty name is no player's), all found in
// one pass; whether each was found.
std::vector<bool> ZeroPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<std::string>& players) {
    std::vector<rows::Wanted> wanted;
    for (const std::string& player : players)
        if (!player.empty()) wanted.push_back({id, player});
    const std::vector<std::optional<long>> found = rows::FirstRows(db, table, wanted);
    std::vector<bool> cleared;
    std::set<long> places;
    size_t next = 0;
    for (const std::string& player : players) {
        const std::optional<long> place = player.empty() ? std::nullopt : found[next++];
        if (place) places.insert(*place);
        cleared.push_back(place.has_value());
    }
    ZeroAt(db, table, places);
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
    const std::vector<long> team =
        rows::Find(db, tables::TeamStats(), [&](data::Recordset& rs) { return tables::OfTeam(tables::TeamStats(), rs, id); });
    cleared.team = !team.empty();
    if (cleared.team) ZeroAt(db, tables::TeamStats(), {team.front()});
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
