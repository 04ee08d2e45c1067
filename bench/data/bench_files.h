#pragma once
// The files and the work of the data benchmarks, shared by the Google Benchmark executable
// (data_bench) and the one-shot command (data_task) that is timed as a whole process against
// the same work done by the sqlite3 command-line shell.
#include <string>

namespace data_bench {

constexpr int kBigRows = 32767;  // the most rows a table may hold
constexpr int kTeams = 8;        // the size of the sample league

// A league file whose SKATERSTATS and SKATERS hold kBigRows rows each (names and numbers
// like a real league's). Built once; an existing file is reused.
void MakeBigFile(const std::string& file);
// A league file of kTeams teams of 24 skaters and 3 goalies (the sample league's shape).
void MakeLeagueFile(const std::string& file);

// Reads every row and every column of `table` through data::Recordset; returns the number of
// bytes of text read (so nothing is optimised away).
long long ReadWholeTable(const std::string& file, const std::string& table);

// The same read straight through SQLite's C API (each value as a std::string, as Text gives
// it): the floor under ReadWholeTable, to see what the layer adds.
long long ReadWholeTableSqlite(const std::string& file, const std::string& table);

// Adds one game's statistics for teams `away` and `home` in one transaction:
// both TEAMSTATS rows (stored twice), the 24 SKATERSTATS and 3 GOALIESTATS rows of each team,
// each found by walking the table from its first row as the program does, and two RESULTS
// rows: 58 rows. Returns the number of rows written.
int AddOneGame(const std::string& file, int away, int home);

// The same game as SQL for the sqlite3 shell: one transaction of 58 statements.
std::string OneGameSql(int away, int home);

}  // namespace data_bench
