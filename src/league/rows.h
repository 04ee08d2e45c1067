#pragma once
// What the league tools' writes share: the kinds of player and their tables, the checks of a table
// before a write, a step's rows of one table found by place in one pass, the planned edits and
// deletions written by place, and the unplanned writes made as the walk meets their rows; all in
// the caller's transaction, so a refusal or a failure leaves the file as it was.
#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/roster_loader.h"
#include "league/tables.h"
#include "platform/data/database.h"

namespace rows {

enum class Kind { Skater, Goalie };

// The tables of one kind of player, his slots on a team, and his season line's figures in
// the order the windows carry them on their lblStat labels.
struct KindTables {
    const tables::Table& ratings;
    const tables::Table& stats;
    const tables::Table& pool;
    const tables::Table& poolStats;
    int slotCount;  // 24, 3
    const char* word;  // "skater", "goalie"
    std::vector<std::string> line;
};
const KindTables& Of(Kind k);

// The team a player goes to.
struct Team {
    std::string id;    // "TEAM INFO" ID, as text
    std::string name;  // "TEAM NAME"
};

// The file does not allow the step as asked; nothing was written. what() is a sentence
// for the user.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A table that must hold rows has none.
struct NoRecords : Refused {
    using Refused::Refused;
};
// A refusal whose what() is the whole report, "nothing was changed" included: told as it
// stands, without the opening of the step.
struct FullRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws Refused when the file lacks the table or one of its columns, NoRecords when
// mustHaveRows and the table is empty.
void Check(data::Database& db, const tables::Table& t, bool mustHaveRows);

using Match = std::function<bool(data::Recordset&)>;
// Tells the caller of every row written, before the commit (the tests kill the program
// there).
using AfterRow = std::function<void(const std::string& table)>;

// The places, in table order, of the rows for which `match` holds.
std::vector<long> Find(data::Database& db, const tables::Table& t, const Match& match);

// A player's row asked for: the first of the team keyed `team` (tables::OfTeam) whose player
// column holds `player` ("0": a placeholder).
struct Wanted {
    std::string team;
    std::string player;
    auto operator<=>(const Wanted&) const = default;
};
// Each row asked for and its place; nullopt for one the table lacks.
using Found = std::map<Wanted, std::optional<long>>;
// The rows asked for, all found in one pass over t that ends once every one is found (none
// asked, none read). Each is looked up by what was asked (found.at(wanted)), so two asked
// alike are one.
Found FirstRows(data::Database& db, const tables::Table& t, const std::vector<Wanted>& wanted);
// The place of the first row for which `match` holds, the pass ending there; nullopt when
// none does.
std::optional<long> First(data::Database& db, const tables::Table& t, const Match& match);
// The same two, each row found written by `edit` (and told of) as the pass meets it: a
// step that writes what it finds, without a second pass to its places. An edit may change
// what its row was found by: the pass never meets that row again.
Found EditFirstRows(data::Database& db, const tables::Table& t, const std::vector<Wanted>& wanted,
                    const std::function<void(data::Recordset&)>& edit, const AfterRow& afterRow);
std::optional<long> EditFirst(data::Database& db, const tables::Table& t, const Match& match,
                              const std::function<void(data::Recordset&)>& edit, const AfterRow& afterRow);
// The one row asked for.
std::optional<long> FirstOfTeam(data::Database& db, const tables::Table& t, const std::string& id, const std::string& player);
// The team's first placeholder row of t, the slot that a player of kind k comes into;
// Refused, naming the team and the table, when it has none.
long EmptySlot(data::Database& db, const tables::Table& t, Kind k, const Team& team);
// The same for a slot looked for among other rows: the place found, or Refused when none was.
long Slot(const std::optional<long>& found, const tables::Table& t, Kind k, const Team& team);

// Edits the rows at the planned places: each edit writes into the copy buffer and the row
// is updated.
using Edits = std::map<long, std::function<void(data::Recordset&)>>;
void Edit(data::Database& db, const tables::Table& t, const Edits& edits, const AfterRow& afterRow);
// Deletes the rows at the places given.
void Delete(data::Database& db, const tables::Table& t, const std::set<long>& places, const AfterRow& afterRow);

// The steps that need no plan, each one pass over the table in table order, every row for
// which `match` holds written before the pass moves on (a row the edit makes unmatched is
// never met again). Edits the rows; the count edited.
int EditWhere(data::Database& db, const tables::Table& t, const Match& match, const std::function<void(data::Recordset&)>& edit,
              const AfterRow& afterRow);
// Deletes the rows; the count deleted.
int DeleteWhere(data::Database& db, const tables::Table& t, const Match& match, const AfterRow& afterRow);

}  // namespace rows
