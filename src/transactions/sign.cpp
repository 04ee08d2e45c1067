#include "transactions/sign.h"

#include <optional>

namespace sign {

Signed Sign(data::Database& db, Kind kind, const std::string& player, const Team& team, const rows::AfterRow& afterRow) {
    const rows::KindTables& k = rows::Of(kind);

    // The transaction holds the file's write lock from the first read on, so the rows
    // found are the rows written.
    data::Database::Transaction tx = db.BeginTransaction();
    rows::Check(db, k.pool, true);
    rows::Check(db, k.poolStats, false);
    rows::Check(db, k.ratings, true);
    rows::Check(db, k.stats, true);

    // The ratings: the pool row of his name (a later one overwrites an earlier one), TEAM
    // the team's. Every other column goes into a cell of the store, which holds no Null.
    Signed signed_;
    const std::vector<long> poolRows = rows::Find(db, k.pool, [&](data::Recordset& rs) {
        if (rs.Value(k.pool.playerColumn) != player) return false;
        signed_.ratings = tables::Read(k.pool, rs);
        for (size_t c = 0; c < k.pool.columns.size(); ++c) {
            const tables::Column* own = k.ratings.find(k.pool.columns[c].name);
            if (own && own->team == tables::Team::Name) signed_.ratings[c] = team.name;
            else if (!signed_.ratings[c])
                throw Refused("the " + k.pool.columns[c].name + " of \"" + player + "\" in \"" + k.pool.name +
                              "\" is empty (Null).");
        }
        return true;
    });
    if (poolRows.empty()) throw Refused("\"" + player + "\" is not in the free-agent pool (\"" + k.pool.name + "\").");

    // The season line, Null kept as Null; none in the pool: zeros.
    std::optional<tables::Row> poolLine;
    const std::vector<long> poolLines = rows::Find(db, k.poolStats, [&](data::Recordset& rs) {
        if (rs.Value(k.poolStats.playerColumn) != player) return false;
        poolLine = tables::Read(k.poolStats, rs);
        return true;
    });

    const long ratingsRow = rows::EmptySlot(db, k.ratings, kind, team);
    const long statsRow = rows::EmptySlot(db, k.stats, kind, team);

    // ID stays the team's: the placeholder row is the team's already.
    rows::Edit(db, k.ratings, {{ratingsRow, [&](data::Recordset& rs) { tables::CopyRow(k.pool, signed_.ratings, k.ratings, rs); }}},
               afterRow);
    rows::Edit(db, k.stats,
               {{statsRow,
                 [&](data::Recordset& rs) {
                     if (poolLine) {
                         tables::CopyRow(k.poolStats, *poolLine, k.stats, rs, true);
                     } else {
                         rs.Set(k.stats.playerColumn, player);
                         tables::ClearFigures(k.stats, rs);
                     }
                     tables::GiveToTeam(k.stats, rs, team.id, team.name);
                 }}},
               afterRow);
    rows::Delete(db, k.pool, {poolRows.begin(), poolRows.end()}, afterRow);
    rows::Delete(db, k.poolStats, {poolLines.begin(), poolLines.end()}, afterRow);
    tx.Commit();

    for (const std::string& figure : k.line)
        signed_.line.push_back(poolLine ? tables::ValueOf(k.poolStats, *poolLine, figure).value_or("") : "0");
    return signed_;
}

}  // namespace sign
