#pragma once
// Carrying out a trade in a league data file: one player of a team for one player of
// another. A traded player's rows in the roster tables (ratings and season line) keep
// every value but ID and TEAM, which take the receiving team's key and name.
//
// Every team keeps its 24 skater and 3 goalie rows in each table: in a trade of two players
// of one kind each team gives one row and receives one; in a skater-for-goalie trade each
// player's rows change owners with the receiving team's first empty slot (placeholder row)
// of his kind, in each of his two tables, as a move does.
//
// A player is the first row of the giving team (by ID) that bears his name: rows of another
// team with the same name are not his. Every row is found before anything is written, and
// the whole trade is one transaction: a refusal or a failure leaves the file as it was.
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/data/database.h"
#include "league/rows.h"

namespace trade {

using rows::Kind;
using rows::Team;

// What one team gives: the player of its roster and his kind.
struct Give {
    Team team;
    std::string player;
    Kind kind = Kind::Skater;
};

// Refused: the file does not allow the trade as asked; nothing was written. NoRecords: a
// roster table the trade rewrites has no row at all.
using rows::NoRecords;
using rows::Refused;

// first's player goes to second's team and second's player to first's. Throws Refused
// (NoRecords) when both are one team (by ID), or a table, a column, a player's row or the
// receiving team's empty slot is missing, and data::Error when the file cannot be written; either way the file is as it
// was. afterRow, when given, is told of every row written ("SKATERS", ...), before the
// transaction is committed.
void Carry(data::Database& db, const Give& first, const Give& second,
           const std::function<void(const std::string& table)>& afterRow = {});

}  // namespace trade
