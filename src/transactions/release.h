#pragma once
// Releasing players of a team to the free-agent pool in a league data file. A released
// player's ratings go from his slot of the roster store into FASKATERS or FAGOALIES, his
// season line into FASKATERSTATS or FAGOALIESTATS (its figures read as numbers, zeros when
// he has none), and his own rows in the roster tables become placeholder rows (a goalie's
// DLD5..DLD0 stay). Releasing the whole team makes every roster row of the team a
// placeholder row, those of players released before included.
//
// A player's rows are the first rows of his team (by ID) that bear his name and are not
// another released player's: a namesake on another team is another player. Every row is
// found before anything is written, and the release is one transaction: a refusal or a
// failure leaves the file as it was.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "league/rows.h"
#include "league/tables.h"

class RosterStore;

namespace release {

using rows::Kind;
using rows::Team;

// One player who leaves the team: his kind, his name and his ratings as the window holds
// them, a row of the pool's ratings table (FASKATERS, FAGOALIES).
struct Leaving {
    Kind kind = Kind::Skater;
    std::string name;
    tables::Row ratings;
};

// One player of the store's team: his kind and his slot (1..24, 1..3).
struct Player {
    Kind kind = Kind::Skater;
    int slot = 0;
};

// A season line as the file holds it, one text per figure, a Null as "", in the order the
// release window shows them: 16 for a skater (GAMES, G, PPG, SHG, AST, SOG, GIVE, TA/INT,
// HIT, BS/WS, WDS, PEN, PIM, +/-, PTS, GAMESINJ), 15 for a goalie (GAMES, GA, SOG, SVS,
// PEN, PIM, AST, MIN, SV%, GAA, WINS, LOSSES, TIES, EN, GAMESINJ).
using Line = std::vector<std::string>;

// Refused: the file does not allow the release as asked; nothing was written. NoRecords:
// a roster table the release rewrites has no row at all.
using rows::NoRecords;
using rows::Refused;

// Releases `players` of `team`; with wholeTeam, every roster row of the team becomes a
// placeholder row, and every real player of the team in SKATERS and GOALIES must be among
// `players`. Returns each player's season line as found, in the order of `players`
// (nullopt: none found). Throws Refused (NoRecords) when a table or column is missing, a
// player has no ratings row in his team, or the team has a player not released;
// data::Error when the file cannot be written. afterRow, when given, is told of every row
// written ("FASKATERS", ...), before the transaction is committed.
//
// The pool's season line gets every season figure of the team's statistics table (its
// description's) that the pool's table has too, so a figure added to the schema goes with
// the others. `kinds` are the tables of each kind: the league's own, or those of a league
// whose description is not this build's (a schema with a column more).
struct Kinds {
    const rows::KindTables& skater = rows::Of(Kind::Skater);
    const rows::KindTables& goalie = rows::Of(Kind::Goalie);
};
std::vector<std::optional<Line>> Release(data::Database& db, const Team& team, const std::vector<Leaving>& players,
                                         bool wholeTeam, const rows::AfterRow& afterRow = {}, const Kinds& kinds = {});

// The window's release: `players` of the team held in `store` (its lblID and
// lblTeamName(1)), each with the ratings of his slot there. Throws as Release above (a
// player the store no longer holds has no ratings row in his team), and std::logic_error
// for a slot his kind does not have.
std::vector<std::optional<Line>> Release(data::Database& db, const RosterStore& store, const std::vector<Player>& players,
                                         bool wholeTeam, const rows::AfterRow& afterRow = {});

}  // namespace release
