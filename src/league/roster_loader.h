#pragma once
// The roster loader: reads one team of an open league data file in the layout of a roster
// store (WriteRoster, beside the store, copies it in).
//
// A load reads everything first and writes only when the whole team could be read, so a
// data file that breaks the roster rules leaves the store (and everything else) as it was.
// The rules it holds a team to, in each of SKATERS, SKATERSTATS, GOALIES and GOALIESTATS:
// at most 24 real rows (3 for goalies), and either exactly 24 (3) real rows, whatever
// placeholder rows the team also has, or real and placeholder rows together exactly 24 (3).
#include <stdexcept>
#include <string>
#include <vector>

namespace data {
class Database;
}

// The slots of a team: skaters and goalies.
inline constexpr int kTeamSkaters = 24;
inline constexpr int kTeamGoalies = 3;

// The columns a load copies of SKATERS and of GOALIES (ID aside), in the store's order.
struct RosterColumns {
    std::vector<std::string> skaters, goalies;
};

// One team as read from the file, in the store's own layout.
struct RosterData {
    std::string chosenName;  // the name picked in the team list
    std::string id, teamName, col1, col2, col3, col4;
    std::string song;  // read only when asked for (the home store keeps it)
    // Per real row in table order: the values in the order of RosterColumns::skaters.
    std::vector<std::vector<std::string>> skaters;
    std::vector<std::string> skaterInjuries;  // GAMESINJ of the real SKATERSTATS rows
    // Per real row in table order: the values in the order of RosterColumns::goalies.
    std::vector<std::vector<std::string>> goalies;
    std::vector<std::string> goalieInjuries;  // GAMESINJ of the real GOALIESTATS rows
};

// A team that cannot be loaded; what() is a sentence for the user.
struct RosterLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the team called `name`. Throws RosterLoadError when no TEAM INFO row carries the
// name, a table or column is missing, a copied cell is Null, a row count breaks the rules
// above, or the file cannot be read.
RosterData ReadRoster(data::Database& db, const std::string& name, bool withSong, const RosterColumns& columns);
