#pragma once
// Signing a player of the free-agent pool into the loaded team's first empty slot of his
// kind. His pool ratings row (the last one of his name, when the pool holds several) goes
// into the team's first placeholder row of SKATERS or GOALIES, every column as the pool
// holds it but ID, which stays the team's, and TEAM, which takes the team's name; his season
// line into the team's first placeholder row of SKATERSTATS or GOALIESTATS, with his name,
// his figures and the team's name in TEAM (a skater's row as a goalie's: the statistics
// grids file a player under that name). A player without a season line in the pool is
// signed with zeros. Every pool row of his name is then gone.
//
// Both team rows are found before anything is written, and the signing is one transaction:
// a refusal or a failure leaves the file as it was.
#include <string>
#include <vector>

#include "league/rows.h"
#include "league/tables.h"

class RosterStore;

namespace sign {

using rows::Kind;
using rows::NoRecords;
using rows::Refused;
using rows::Team;

// What a signing wrote: his ratings row as the team now holds it, in the pool table's
// columns (TEAM the team's name), and his season line, one text per figure in the order of
// rows::KindTables::line ("" for a Null).
struct Signed {
    tables::Row ratings;
    std::vector<std::string> line;
};

// Signs `player` into `team`. Throws NoRecords when the pool table of his ratings or a
// roster table has no rows, Refused when a table or column is missing, the pool holds no
// ratings row of his name, one of its columns is Null, or the team has no placeholder row
// in a roster table, and data::Error when the file cannot be written. afterRow, when given,
// is told of every row written or deleted ("SKATERS", ...), before the commit.
Signed Sign(data::Database& db, Kind kind, const std::string& player, const Team& team,
            const rows::AfterRow& afterRow = {});

// The window's signing: signs `player` into `team`, then writes his ratings into the
// store's cells of `slot` (the window's first free label of his kind) and returns his
// season line as written. Throws as Sign above, and std::logic_error for a slot his kind
// does not have.
std::vector<std::string> Sign(data::Database& db, Kind kind, const std::string& player, const Team& team, RosterStore& store,
                              int slot, const rows::AfterRow& afterRow = {});

}  // namespace sign
