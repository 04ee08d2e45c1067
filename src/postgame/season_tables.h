#pragma once
// Adding one team's finished game to the season tables of a league data file: its row of
// TEAMSTATS (result, goals, faceoffs, special teams and their fractions), the SKATERSTATS
// and GOALIESTATS rows of its players (the game's line, the goalie fractions, the injury
// carried on) and one new RESULTS row. The game is read from the stores first (TeamGame);
// the writes are one transaction, so a failure anywhere leaves the file as it was.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace season {

// What a game adds to one season column: the column and the game's figure.
struct Count {
    std::string column;
    double value = 0;
};
using Counts = std::vector<Count>;

struct Skater {
    std::string name;  // the row key; "" for a box-score row without a player
    Counts counts;     // by SKATERSTATS column; PTS and GAMESINJ are the save's own
};

struct Goalie {
    std::string name;
    Counts counts;     // by GOALIESTATS column, MIN in minutes; the fractions, WINS, LOSSES,
                       // TIES and GAMESINJ are the save's own
    std::string mark;  // "W", "L" or ""
};

// A player entered on the lineup sheet as missing games before this one.
struct Injury {
    std::string name;
    double games = 0;
};

// One team's game, as the stores hold it at the end of the game.
struct TeamGame {
    bool away = true;
    std::string teamId;        // the team's key, as text
    std::string opponentName;  // the other team's "TEAM NAME"
    std::string goalsText, opponentGoalsText;  // the final totals as the scoring summary shows them
    // By TEAMSTATS column: faceoffs and special teams. GF and GA come from the totals
    // above, the results and the fractions are the save's own.
    Counts counts;
    std::vector<Skater> skaters;  // box-score rows 1..24
    std::vector<Goalie> goalies;  // box-score rows 1..3
    std::vector<Injury> skaterInjuries, goalieInjuries;  // lineup rows 1..24 and 1..3
    std::string tieGoalie;  // in net when the score was last level
};

// The new season totals the save window keeps in its work cells: the team's faceoffs and
// the last goalie written.
struct SavedTotals {
    std::string foWon, foLost, foTotal, ga, sog, svs, min;
};

// The data file holds no TEAMSTATS row for the team: nothing is written.
struct MissingTeam : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "W", "L" or "T" from the final totals alone.
std::string Result(const TeamGame& game);
// The score, the winner's goals first ("4-3"); a tie with the team's own goals first.
std::string Score(const TeamGame& game);
// The opponent as the RESULTS row names him: "at " and the home team's name in the away
// team's row, the away team's name in the home team's.
std::string Opponent(const TeamGame& game);

// A fraction of the season tables, numerator / denominator rounded to two decimals from
// the counts themselves, an exact half to the even digit (23 of 40 is 0.58).
double Fraction(double numerator, double denominator);
// GAA as the season tables hold it: two decimals ("3.08").
std::string TwoDecimals(double value);

// Whether the file has the table, its name in any letter case (as the engine sees names);
// when it has not, RESULTS is created (modeCreateTable), whatever the name asked for.
bool TableExists(data::Database& db, const std::string& table);
// Creates RESULTS with the program's one creation statement.
void modeCreateTable(data::Database& db);

// Adds the game to the file's season tables in one transaction (RESULTS is created first
// when the file lacks it). Throws MissingTeam or data::Error; either leaves the file as it
// was. afterRow, when given, is told of every row stored ("TEAMSTATS", "SKATERSTATS",
// "GOALIESTATS", "RESULTS"), before the transaction is committed.
SavedTotals AddGame(data::Database& db, const TeamGame& game,
                    const std::function<void(const std::string& table)>& afterRow = {});

}  // namespace season
