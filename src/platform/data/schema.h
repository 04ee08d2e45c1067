#pragma once
// The league schema in one place: every table of a league data file with its
// exact column names and the types this program stores them with. Used by the sample league
// maker, by the test fixtures and by anything that creates a data file.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"

namespace data {

// How a column is stored.
enum class ColumnType {
    Key,      // the team key: a whole number or a text, kept as written (compared as text)
    Text,     // TEXT: ratings, names, colour literals, GAA ("2.50") - kept exactly as written
    Number,   // NUMERIC: counts, minutes and fractions the statistics save adds to
    Counter,  // RESULTS.NameID: INTEGER PRIMARY KEY numbered by the engine
};

// One column: its exact name and its type.
struct ColumnDef {
    std::string name;
    ColumnType type;
};

// One table: its exact name, its columns in physical order, and whether every data file has
// it (all but RESULTS, which the first saved game creates).
struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;
    bool inEveryFile = true;

    // The column of that name (ignoring case), or nullptr.
    const ColumnDef* Find(std::string_view column) const;
};

// The statement with which the program creates RESULTS, exactly as the program has always
// written it: the only statement Database::Execute runs.
inline constexpr std::string_view kResultsCreateStatement =
    "CREATE TABLE RESULTS (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), "
    "OPP Text (20), WONLOSS Text (20), SCORE Text (20));";

// Every table of the league schema in the league file's order: TEAM INFO, SKATERS, GOALIES,
// SKATERSTATS, GOALIESTATS, TEAMSTATS, RESULTS, LINES, FASKATERS, FAGOALIES, FASKATERSTATS,
// FAGOALIESTATS.
const std::vector<TableDef>& LeagueTables();
// The table of that name (ignoring case), or nullptr.
const TableDef* FindLeagueTable(std::string_view name);

// The SQLite statement that creates `table` with quoted names ("TEAM INFO", "TA/INT").
// RESULTS is created by the SQLite form of kResultsCreateStatement instead.
std::string CreateTableStatement(const TableDef& table);

// Creates a new, empty league data file: every table that every data file has, and RESULTS
// too when `withResults`. Refuses (Error kCannotOpen) when the file exists already: a data
// file is never overwritten. Returns the file, open.
Database CreateLeagueFile(const std::string& fileName, bool withResults = false);

}  // namespace data
