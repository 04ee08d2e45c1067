#pragma once
// The roster loader: copies one team of an open league data file into a roster store.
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
class RosterStore;

// One team as read from the file, in the store's own layout.
struct RosterData {
    std::string chosenName;  // the name picked in the team list
    std::string id, teamName, col1, col2, col3, col4;
    std::string song;  // read only when asked for (the home store keeps it)
    // Per real row in table order: the values in RosterStore::skaterColumns() order.
    std::vector<std::vector<std::string>> skaters;
    std::vector<std::string> skaterInjuries;  // GAMESINJ of the real SKATERSTATS rows
    // Per real row in table order: the values in RosterStore::goalieColumns() order.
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
RosterData ReadRoster(data::Database& db, const std::string& name, bool withSong);

// Writes a team into a store: the store first returns to its design values, so nothing of
// a team it held before survives; then lblTeam(0), the team cells, the skater slots with
// their injury counts and the goalie slots with theirs. It does not blank the "0"s: that
// is modeZero, which the caller runs as the last step of its load.
void WriteRoster(const RosterData& roster, RosterStore& store);
