#pragma once
// The statistics viewer's writes to the season tables of a league data file: the clears of
// one team's statistics and of the whole file's. Each is one transaction: a failure
// (data::Error) leaves the file as it was.
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace season_rows {

// Whether the file has a table of exactly that name, letter case too.
bool HasTableNamed(const data::Database& db, const std::string& name);

// What a clear of one team found: its TEAMSTATS row, and each player asked for.
struct TeamCleared {
    bool team = false;
    std::vector<bool> skaters, goalies;  // in the order of the names given
};

// Sets the season figures of the team keyed `id` to "0" (keys, names and divisions stay): its
// first TEAMSTATS row and the first SKATERSTATS and GOALIESTATS row of each player named (an
// empty name is no player's), and deletes its RESULTS rows; the opponents' rows of the same
// games stay theirs.
TeamCleared ClearTeam(data::Database& db, const std::string& id, const std::vector<std::string>& skaters,
                      const std::vector<std::string>& goalies);
// The same for every row of the three tables, placeholders too, and every RESULTS row.
void ClearAll(data::Database& db);

}  // namespace season_rows
