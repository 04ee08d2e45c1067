/*
 * Moves one player by finding every row it needs before writing. The player's roster row is picked
 * by occurrence, and the earlier namesakes on his former team give the rank of his season line
 * among that team's lines of his name. The receiving team's empty slots in both tables are found
 * next, then the four rows are edited and the transaction is committed.
 */
#include "transactions/move.h"

#include <optional>

namespace moves {

Former Move(data::Database& db, Kind kind, const std::string& player, int occurrence, const Team& to,
            const rows::AfterRow& afterRow) {
    const rows::KindTables& k = rows::Of(kind);
    const tables::Table &ratings = k.ratings, &stats = k.stats;
    const std::string team = to.name;

    data::Database::Transaction tx = db.BeginTransaction();
    rows::Check(db, ratings, true);
    rows::Check(db, stats, true);

    // His roster row, and how many namesakes of his team stand before it.
    std::vector<std::optional<std::string>> ids, teams;
    const std::vector<long> named = rows::Find(db, ratings, [&](data::Recordset& rs) {
        if (rs.Value(ratings.playerColumn) != player) return false;
        ids.push_back(tables::TeamOf(ratings, rs));
        teams.push_back(rs.Value("TEAM"));
        return true;
    });
    // A negative occurrence, or one past the namesakes found, is refused before any write.
    if (occurrence < 0 || occurrence >= static_cast<int>(named.size()))
        throw Refused("\"" + player + "\" is not a " + k.word + " in \"" + ratings.name + "\".");
    const size_t his = static_cast<size_t>(occurrence);
    const Former former{ids[his].value_or(""), teams[his].value_or("")};
    // The teams are compared by key only.
    if (former.id == to.id) throw Refused("\"" + player + "\" is a " + k.word + " of \"" + team + "\" already.");
    long rank = 0;
    // Example: namesake rows with IDs A, B, A and occurrence 2 give rank 1, so he takes the second
    // of team A's season lines of his name.
    for (size_t n = 0; n < his; ++n) rank += ids[n] == ids[his] ? 1 : 0;

    const std::vector<long> lines = rows::Find(db, stats, [&](data::Recordset& rs) {
        return rs.Value(stats.playerColumn) == player && tables::OfTeam(stats, rs, former.id);
    });
    if (rank >= static_cast<long>(lines.size()))
        throw Refused("\"" + player + "\" has no season line in \"" + stats.name + "\".");

    const long ratingsSlot = rows::EmptySlot(db, ratings, kind, to), statsSlot = rows::EmptySlot(db, stats, kind, to);

    // In each table his row goes to the team, the team's empty slot to where he came from.
    auto swap = [&](const tables::Table& t, long row, long slot) {
        rows::Edit(db, t,
                   {{row, [&](data::Recordset& rs) { tables::GiveToTeam(t, rs, to.id, to.name); }},
                    {slot, [&](data::Recordset& rs) { tables::GiveToTeam(t, rs, former.id, former.team); }}},
                   afterRow);
    };
    // Commit comes only after both swaps; a throw in either leaves the transaction uncommitted.
    swap(ratings, named[his], ratingsSlot);
    swap(stats, lines[static_cast<size_t>(rank)], statsSlot);
    tx.Commit();
    return former;
}

}  // namespace moves
