#pragma once
// The league file's tables as the program uses them: one description per table, its
// columns in the file's order, each with its stored kind, the cell or control of the
// program that holds it (where one does) and what it is to a row. Loading, saving,
// copying, blanking and comparing rows walk these descriptions, so a column is named in
// one place beside everything the program does with it.
//
// The names and kinds are the league schema's (data::LeagueTables); the roster store's
// arrays are its own lists (RosterStore::skaterColumns, goalieColumns).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/side.h"
#include "league/roster_store.h"
#include "platform/data/recordset.h"
#include "platform/data/schema.h"

class Program;

namespace tables {

// What of the row's team a column holds.
enum class Team {
    None,
    Key,   // its key, ID
    Name,  // a copy of its name: TEAM of the roster tables, TEAMNAME, "TEAM NAME"
};

struct Column {
    std::string name;
    data::ColumnType kind = data::ColumnType::Text;
    Team team = Team::None;
    // A placeholder row holds "0" here: a release writes it, a signing fills the column.
    // Every column of a roster table but the team's key and, in a statistics table, its name.
    bool blanked = false;
    // A released player leaves his value here in the placeholder row, which Blank does not
    // write: a goalie's DLD5..DLD0, kept as the league's files always kept them.
    bool staysWithSlot = false;
    // A season figure: a saved game adds to it (or, GAMESINJ, carries it), the clears
    // write "0".
    bool figure = false;
    // The roster store's array that holds the column: element k for skater or goalie slot
    // k, element 1 for the team cells of TEAM INFO. (The store keeps ID in lblID and the
    // home store SONG in lblSong.)
    RosterStore::Cells RosterStore::*cells = nullptr;
    // modeZero empties the store cell when it reads exactly "0".
    bool zeroed = false;
    // What a game adds to the column, from the box score: the side's own cells (the other
    // side's for the power-play goals against) and, for a player, his box-score row.
    double (*game)(Program& app, Side side, int row) = nullptr;
    // LINES: the lineup sheet's slot box (a lineup::Col) that the column saves; -1 for none.
    int box = -1;
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    // The column that names the row's player ("NAME", "PLAYER"); "" in the other tables.
    std::string playerColumn;

    // The column of that name (ignoring case), or nullptr.
    const Column* find(std::string_view column) const;
};

// The twelve tables, in the league file's order.
const Table& TeamInfo();
const Table& Skaters();
const Table& Goalies();
const Table& SkaterStats();
const Table& GoalieStats();
const Table& TeamStats();
const Table& Results();
const Table& Lines();
const Table& FreeSkaters();
const Table& FreeGoalies();
const Table& FreeSkaterStats();
const Table& FreeGoalieStats();
const std::vector<const Table*>& All();

// One row's values in its description's column order; a Null is std::nullopt.
using Row = std::vector<std::optional<std::string>>;

// The walks. Each reads every value it needs before it writes the first, so a failure
// (a column the file lacks, a Null where a text is needed, a text that a number column
// refuses) throws before anything is written. Writes go into the copy buffer of a
// recordset in Edit or AddNew: nothing reaches the file before the caller's Update, and
// the caller's CancelUpdate or transaction drops them.

// The first column of the description that the file's table lacks; "" when it has all.
std::string MissingColumn(const Table& table, const data::Recordset& rs);

// The current row's value of every column.
Row Read(const Table& table, data::Recordset& rs);

// Copies the current row of `from` into the copy buffer of `to`: every column of `toTable`
// that `fromTable` has too, Null as Null. With keepTeam the columns that tie `to` to its
// team stay as they are. A player's rows go to the pool and back, or between two teams,
// in one call: CopyRow(Skaters(), skaters, FreeSkaters(), pool).
void CopyRow(const Table& fromTable, data::Recordset& from, const Table& toTable, data::Recordset& to,
             bool keepTeam = false);

// Gives the row being edited to a team: `id` into the column of the team's key, `name`
// into the copy of its name; nothing else of the row changes (a trade, a move).
void GiveToTeam(const Table& table, data::Recordset& rs, const std::string& id, const std::string& name);
// The row's team key as the file holds it; nullopt for a Null, or for a table whose rows
// belong to no team.
std::optional<std::string> TeamOf(const Table& table, data::Recordset& rs);

// Makes the row being edited a placeholder row: "0" in every blanked column but those
// that stay with the slot.
void Blank(const Table& table, data::Recordset& rs);
// Clears the row's season figures: "0" in every figure column.
void ClearFigures(const Table& table, data::Recordset& rs);

// The columns that both tables have in which the current rows of `a` and `b` differ (a
// Null differs from ""), in `aTable`'s order; none for two equal rows.
std::vector<std::string> Differences(const Table& aTable, data::Recordset& a, const Table& bTable,
                                     data::Recordset& b);

// A Null in a column that goes into a cell of the store: a cell holds text, not Null.
struct NullValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The current row into the store's cells of slot `slot` (1 for TEAM INFO): every column
// the store holds, as its text. Throws NullValue, naming the column, when one of them is
// Null; the store is then unchanged.
void Load(const Table& table, data::Recordset& rs, RosterStore& store, int slot);
// The store's cells of slot `slot` into the copy buffer of the row being edited or added.
void Save(const Table& table, const RosterStore& store, int slot, data::Recordset& rs);

}  // namespace tables
