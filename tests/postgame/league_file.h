#pragma once
// Small league files for the statistics save: the three tables it writes for three teams
// (Harbor City 1, Northfield 2, Lakeview 3), each with 24 skater rows (the box score's 20
// named players in roster order, then placeholders) and 3 goalie rows, every figure 0;
// snapshots of every row to compare a file before and after a save.
#include <map>
#include <string>
#include <vector>

namespace postgame_test {

struct LeagueOptions {
    bool withResults = false;
    bool emptyTeamStats = false;
};
void MakeLeague(const std::string& path, LeagueOptions options = {});

// Sets one column of the first row of the table whose ID (and PLAYER, when given) match.
void SetCell(const std::string& path, const std::string& table, const std::string& id, const std::string& player,
             const std::string& column, const std::string& value);

using Row = std::map<std::string, std::string>;
// Every row of TEAMSTATS, SKATERSTATS, GOALIESTATS and RESULTS (when there), in table
// order; a table the file lacks is empty.
using Snapshot = std::map<std::string, std::vector<Row>>;
Snapshot Take(const std::string& path);

// The row of a table by ID (and PLAYER).
Row Find(const Snapshot& s, const std::string& table, const std::string& id, const std::string& player = "");
// The rows of each table that differ between two snapshots, as "TABLE ID PLAYER" (added
// rows as "TABLE + ID").
std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after);

}  // namespace postgame_test
