#include "transactions/sign.h"

#include <optional>
#include <utility>

namespace sign {

namespace {

constexpr const char* kPlaceholder = "0";

// The row a player's values go into: its place, or a refusal naming the table.
long EmptySlot(data::Database& db, const rows::KindTables& k, const tables::Table& t, const Team& team) {
    if (const std::optional<long> place = rows::FirstOfTeam(db, t, team.id, kPlaceholder)) return *place;
    throw Refused("\"" + team.name + "\" has no empty " + k.word + " slot in \"" + t.name + "\".");
}

}  // namespace

std::vector<std::string> Sign(data::Database& db, Kind kind, const std::string& player, const Team& team, RosterStore& store,
                              int slot, const rows::AfterRow& afterRow) {
    const rows::KindTables& k = rows::Of(kind);
    if (slot < 1 || slot > k.slotCount) throw std::logic_error("no " + std::string(k.word) + " slot " + std::to_string(slot));

    // The transaction holds the file's write lock from the first read on, so the rows
    // found are the rows written.
    data::Database::Transaction tx = db.BeginTransaction();
    rows::Check(db, k.pool, true);
    rows::Check(db, k.poolStats, false);
    rows::Check(db, k.ratings, true);
    rows::Check(db, k.stats, true);

    // The ratings: the store's columns of the roster table, each from the pool row's column
    // of that name (a later row of his name overwrites an earlier one), TEAM the team's.
    std::vector<std::pair<const tables::Column*, std::string>> ratings;
    const std::vector<long> poolRows = rows::Find(db, k.pool, [&](data::Recordset& rs) {
        if (rs.Value(k.pool.playerColumn) != player) return false;
        ratings.clear();
        for (const tables::Column& c : k.ratings.columns) {
            if (!c.cells) continue;
            if (c.team == tables::Team::Name) {
                ratings.emplace_back(&c, team.name);
                continue;
            }
            std::optional<std::string> value = rs.Value(c.name);
            if (!value) throw Refused("the " + c.name + " of \"" + player + "\" in \"" + k.pool.name + "\" is empty (Null).");
            ratings.emplace_back(&c, std::move(*value));
        }
        return true;
    });
    if (poolRows.empty()) throw Refused("\"" + player + "\" is not in the free-agent pool (\"" + k.pool.name + "\").");

    // The season line, Null kept as Null; none in the pool: zeros.
    std::vector<std::optional<std::string>> line(k.line.size(), std::optional<std::string>("0"));
    const std::vector<long> poolLines = rows::Find(db, k.poolStats, [&](data::Recordset& rs) {
        if (rs.Value(k.poolStats.playerColumn) != player) return false;
        for (size_t f = 0; f < k.line.size(); ++f) line[f] = rs.Value(k.line[f]);
        return true;
    });

    const long ratingsRow = EmptySlot(db, k, k.ratings, team);
    const long statsRow = EmptySlot(db, k, k.stats, team);

    rows::Edit(db, k.ratings,
               {{ratingsRow,
                 [&](data::Recordset& rs) {
                     for (const auto& [c, value] : ratings) rs.Set(c->name, value);
                 }}},
               afterRow);
    rows::Edit(db, k.stats,
               {{statsRow,
                 [&](data::Recordset& rs) {
                     rs.Set(k.stats.playerColumn, player);
                     for (size_t f = 0; f < k.line.size(); ++f) {
                         if (line[f]) rs.Set(k.line[f], *line[f]);
                         else rs.SetNull(k.line[f]);
                     }
                     tables::GiveToTeam(k.stats, rs, team.id, team.name);
                 }}},
               afterRow);
    rows::Delete(db, k.pool, {poolRows.begin(), poolRows.end()}, afterRow);
    rows::Delete(db, k.poolStats, {poolLines.begin(), poolLines.end()}, afterRow);
    tx.Commit();

    for (const auto& [c, value] : ratings) (store.*c->cells)(slot).Caption = value;
    std::vector<std::string> texts;
    for (const std::optional<std::string>& figure : line) texts.push_back(figure.value_or(""));
    return texts;
}

}  // namespace sign
