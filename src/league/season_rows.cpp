#include "league/season_rows.h"

#include <optional>

#include "league/rows.h"
#include "league/tables.h"

namespace season_rows {

namespace {

// Each player's first row of the team zeroed (an empty name is no player's) as one pass
// meets it; whether each was found.
std::vector<bool> ZeroPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<std::string>& players) {
    std::vector<bool> cleared(players.size(), false);
    const auto firstOfAPlayer = [&](data::Recordset& rs) {
        if (!tables::OfTeam(table, rs, id)) return false;
        const std::optional<std::string> name = rs.Value(table.playerColumn);
        bool first = false;
        for (size_t k = 0; k < players.size(); ++k)
            if (!cleared[k] && !players[k].empty() && name == players[k]) cleared[k] = first = true;
        return first;
    };
    rows::EditWhere(db, table, firstOfAPlayer, [&](data::Recordset& rs) { tables::ClearFigures(table, rs); }, {});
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
    rows::EditWhere(
        db, teams, [&](data::Recordset& rs) { return !cleared.team && (cleared.team = tables::OfTeam(teams, rs, id)); },
        [&](data::Recordset& rs) { tables::ClearFigures(teams, rs); }, {});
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
