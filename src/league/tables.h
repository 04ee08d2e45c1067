#pragma once
// The league file's tables as the program uses them: one description per table, its
// columns in the file's order, each with its stored kind and what it is to a row. Copying,
// blanking and comparing rows walk these descriptions, so a column is named in one place
// beside everything the rules do with it. The description needs no window: where a column
// reaches one (a cell of the roster store, a box score figure, a lineup box) is its binding,
// league/table_binding.h.
//
// The names and kinds are the league schema's (data::LeagueTables).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/data/schema.h"

namespace tables {

// What a placeholder row holds in its player column and in every blanked column.
inline constexpr const char* kPlaceholder = "0";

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
    // A placeholder row holds kPlaceholder here: a release writes it, a signing fills the column.
    // Every column of a roster table but the team's key and, in a statistics table, its name.
    bool blanked = false;
    // A released player leaves his value here in the placeholder row, which Blank does not
    // write: a goalie's DLD5..DLD0, kept as the league's files always kept them.
    bool staysWithSlot = false;
    // A season figure: a saved game adds to it (or, GAMESINJ, carries it), the clears
    // write "0".
    bool figure = false;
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

// A statistics table's description as the rules of the ones above make it from a table of
// the schema (a team's with teamOwned): SkaterStats() is StatisticsOf the schema's
// SKATERSTATS, FreeSkaterStats() of its FASKATERSTATS, untied to a team. A schema with a
// column more gets the description its league would have.
Table StatisticsOf(const data::TableDef& def, bool teamOwned);

// One row's values in its description's column order; a Null is std::nullopt.
using Row = std::vector<std::optional<std::string>>;

// The walks. Each reads every value it needs before it writes the first, so a failure
// (a column the file lacks, a Null where a text is needed, a text that a number column
// refuses) throws before anything is written. Writes go into the copy buffer of a
// recordset in Edit or AddNew: nothing reaches the file before the caller's Update, and
// the caller's CancelUpdate or transaction drops them.

// What a file lacks of a table that a step reads: the table, or one of its columns. The one
// check of a table before it is read; each caller tells it in its own words.
struct Lack {
    std::string table;
    std::string column;  // "" when the file has no table of that name

    // "it has no table \"T\"." / "its table \"T\" has no column \"C\"."
    std::string ofIt() const;
    // "the data file has no table \"T\"." / "the table \"T\" has no column \"C\"."
    std::string ofTheFile() const;
};
// The table missing, or the first of `columns` (ignoring case) that it lacks; nullopt when
// the file has them all.
std::optional<Lack> Lacking(data::Database& db, const std::string& table, const std::vector<std::string>& columns);
// The same for every column of the description.
std::optional<Lack> Lacking(data::Database& db, const Table& table);

// The current row's value of every column.
Row Read(const Table& table, data::Recordset& rs);

// The row's value in `column`; nullopt for a Null, or for a column the table lacks.
std::optional<std::string> ValueOf(const Table& table, const Row& row, std::string_view column);

// Copies `from`, a row of `fromTable` (as Read gives it), into the copy buffer of `to`:
// every column of `toTable` that `fromTable` has too, Null as Null. With keepTeam the
// columns that tie `to` to its team stay as they are. A player's rows go to the pool and
// back, or between two teams, in one call:
// CopyRow(Skaters(), Read(Skaters(), skaters), FreeSkaters(), pool).
void CopyRow(const Table& fromTable, const Row& from, const Table& toTable, data::Recordset& to,
             bool keepTeam = false);

// Gives the row being edited to a team: `id` into the column of the team's key, `name`
// into the copy of its name; nothing else of the row changes (a trade, a move).
void GiveToTeam(const Table& table, data::Recordset& rs, const std::string& id, const std::string& name);
// The row's team key as the file holds it; nullopt for a Null, or for a table whose rows
// belong to no team.
std::optional<std::string> TeamOf(const Table& table, data::Recordset& rs);
// Whether the current row belongs to the team keyed `id`: the table's key column holds that
// text exactly (a key stored as a number reads as its digits). A Null key is no team's, and
// no team is keyed "": a team without a key owns no row, nor does any row of a table whose
// rows belong to no team. Every lookup of a team's rows goes through this one test.
bool OfTeam(const Table& table, data::Recordset& rs, std::string_view id);
// The same test of a key already read (TeamOf), for a walk that asks it of several teams.
bool OfTeam(const std::optional<std::string>& key, std::string_view id);

// Makes the row being edited a placeholder row: kPlaceholder in every blanked column but those
// that stay with the slot.
void Blank(const Table& table, data::Recordset& rs);
// Clears the row's season figures: "0" in every figure column.
void ClearFigures(const Table& table, data::Recordset& rs);

// The columns that both tables have in which the current rows of `a` and `b` differ (a
// Null differs from ""), in `aTable`'s order; none for two equal rows.
std::vector<std::string> Differences(const Table& aTable, data::Recordset& a, const Table& bTable,
                                     data::Recordset& b);

}  // namespace tables
