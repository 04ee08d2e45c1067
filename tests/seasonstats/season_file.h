#pragma once
// Small league files for the season tools: each team's TEAM INFO and TEAMSTATS rows, its 24
// SKATERSTATS and 3 GOALIESTATS rows (the players given, in table order, then placeholder
// rows), every figure "0" unless the test gives it, and RESULTS rows.
#include <map>
#include <string>
#include <vector>

namespace season_test {

using Cells = std::map<std::string, std::string>;

struct Player {
    std::string name;  // "0" for a placeholder row
    Cells figures = {};
};

struct Team {
    std::string id, name, div = "1";
    Cells stats = {};  // TEAMSTATS figures
    std::vector<Player> skaters = {};
    std::vector<Player> goalies = {};
    // A team may lack either row, to break the file as the program never would.
    bool teamInfo = true, teamStats = true;
};

struct Result {
    std::string id, opp, wonLoss, score;
};

// Harbor City (1), in table order: a skater, a placeholder row holding figures of its own,
// an injured skater, two more; two goalies, the second injured and without shots or
// minutes. Northfield (2) follows with players of the same names.
Team HarborCity();
Team Northfield();

// Writes a new league file. RESULTS is created when withResults, with the rows given.
void MakeFile(const std::string& path, const std::vector<Team>& teams, bool withResults = false,
              const std::vector<Result>& results = {});

}  // namespace season_test
