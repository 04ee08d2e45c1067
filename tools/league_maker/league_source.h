#pragma once
// The sample league's readable source (assets/league/*.csv) and the building of a league
// data file from it. Used by the league_maker tool and by the data tests.
#include <string>
#include <vector>

namespace league_maker {

// One table of the source: the rows of the file "<table in lower case, blanks as _>.csv".
struct SourceTable {
    std::string table;                          // "TEAM INFO"
    std::string file;                           // the CSV file read
    std::vector<std::string> columns;           // the header line
    std::vector<std::vector<std::string>> rows;  // in table order
};

// The CSV file name of a table: "TEAM INFO" -> "team_info.csv".
std::string SourceFileName(const std::string& table);

// Reads one CSV file: comma-separated fields, a field in double quotes may hold commas and
// doubled quotes; lines beginning with '#' and empty lines are skipped; the first line left
// is the header. Fields are taken exactly (no trimming). Throws std::runtime_error naming
// the file and line for a malformed file.
SourceTable ReadCsv(const std::string& path);

// Reads the source of every table that every data file has (all but RESULTS),
// checking that each header names exactly the schema's columns and each row has as many
// fields as its header. Throws std::runtime_error.
std::vector<SourceTable> ReadLeagueSource(const std::string& folder);

// Builds a new league data file `outFile` from the source in `folder`: creates it with the
// league schema and writes every row in one transaction. The file is made under a temporary
// name beside `outFile` and put in place only when complete; an existing `outFile` is never
// replaced (std::runtime_error). Throws data::Error or std::runtime_error.
void BuildLeague(const std::string& folder, const std::string& outFile);

}  // namespace league_maker
