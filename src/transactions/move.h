#pragma once
// Moving a player of one team into another: his row in the roster table and his season
// line take the receiving team's key and name, and the receiving team's first placeholder
// row of each of the two tables takes his former key and TEAM in exchange, so both teams
// keep their 24 skater and 3 goalie rows. No other column changes and no row moves.
//
// Every row is found before anything is written, and the four rows are written in one
// transaction: a refusal or a failure leaves the file as it was.
#include <string>

#include "league/rows.h"

namespace moves {

using rows::Kind;
using rows::NoRecords;
using rows::Refused;
using rows::Team;


// Where the player came from: his roster row's ID and TEAM before the move.
struct Former {
    std::string id;
    std::string team;
};

// Moves the player `player` into `to`. `occurrence` tells namesakes apart: 0 for the first
// roster row of that name in table order, 1 for the second, as a list filled in table
// order shows them. His season line is the row of his name and his former team, the first
// of them for the first of his namesakes on that team, and so on.
// Throws NoRecords when a roster table has no rows; Refused when a table or column is
// missing, the player's row, his season line or the team's placeholder row is not found,
// or he already belongs to `to`; data::Error when the file cannot be written. afterRow,
// when given, is told of every row written, before the commit.
Former Move(data::Database& db, Kind kind, const std::string& player, int occurrence, const Team& to,
            const rows::AfterRow& afterRow = {});

}  // namespace moves
