#include "transactions/trade.h"

#include <map>
#include <optional>
#include <vector>

#include "league/tables.h"
#include "league/rows.h"

namespace trade {

namespace {

// The tables a trade rewrites, in the order it writes them, and the kind of player whose
// rows they hold.
struct RosterTable {
    const tables::Table& (*table)();
    Kind kind;
};
constexpr RosterTable kTables[] = {
    {tables::Skaters, Kind::Skater},
    {tables::SkaterStats, Kind::Skater},
    {tables::Goalies, Kind::Goalie},
    {tables::GoalieStats, Kind::Goalie},
};

// Row positions in table order, and the team each of them goes to.
using Moves = std::map<long, const Team*>;

// The rows of one table that the trade moves, all found before anything is written, so a
// row moved by one side is never taken for a row of the other.
Moves PlanTable(data::Database& db, const RosterTable& roster, const Give* const gives[2]) {
    const tables::Table& t = roster.table();
    rows::Check(db, t, true);

    // Each side's player and, where a player of the other kind comes back, the receiving
    // team's empty slot, all found in one pass and each looked up by what it is.
    const auto playerOf = [](const Give& give) { return rows::Wanted{give.team.id, give.player}; };
    const auto slotOf = [](const Give& to) { return rows::Wanted{to.team.id, tables::kPlaceholder}; };
    std::vector<rows::Wanted> wanted;
    for (int s = 0; s < 2; ++s) {
        const Give& give = *gives[s];
        const Give& other = *gives[1 - s];
        if (give.kind != roster.kind) continue;
        wanted.push_back(playerOf(give));
        if (other.kind != give.kind) wanted.push_back(slotOf(other));
    }
    const rows::Found found = rows::FirstRows(db, t, wanted);

    Moves moves;
    for (int s = 0; s < 2; ++s) {
        const Give& give = *gives[s];
        const Give& other = *gives[1 - s];
        if (give.kind != roster.kind) continue;
        const std::optional<long> row = found.at(playerOf(give));
        if (!row)
            throw Refused("\"" + give.player + "\" is not a " + rows::Of(roster.kind).word + " of \"" + give.team.name + "\" in \"" +
                          t.name + "\".");
        moves[*row] = &other.team;
        // A player of the other kind comes back: the receiving team gives up an empty
        // slot of this kind in exchange, so both keep their number of rows.
        if (other.kind != give.kind) moves[rows::Slot(found.at(slotOf(other)), t, roster.kind, other.team)] = &give.team;
    }
    return moves;
}

// Gives the planned rows of one table their new team; nothing else of them changes.
void MoveRows(data::Database& db, const tables::Table& t, const Moves& moves,
              const std::function<void(const std::string&)>& afterRow) {
    rows::Edits edits;
    for (const auto& [place, team] : moves)
        edits[place] = [&t, to = team](data::Recordset& rs) { tables::GiveToTeam(t, rs, to->id, to->name); };
    rows::Edit(db, t, edits, afterRow);
}

}  // namespace

void Carry(data::Database& db, const Give& first, const Give& second,
           const std::function<void(const std::string& table)>& afterRow) {
    // One team on both sides would move no row to another team, yet report a trade made.
    if (first.team.id == second.team.id)
        throw Refused("\"" + first.team.name + "\" cannot trade with itself.");
    const Give* const gives[2] = {&first, &second};
    // The transaction holds the file's write lock from the first read on, so the rows
    // found are the rows written.
    data::Database::Transaction tx = db.BeginTransaction();
    std::vector<Moves> plan;
    for (const RosterTable& t : kTables) plan.push_back(PlanTable(db, t, gives));
    for (size_t k = 0; k < plan.size(); ++k) MoveRows(db, kTables[k].table(), plan[k], afterRow);
    tx.Commit();
}

}  // namespace trade
