#pragma once
// The team editor's reads and writes of a league data file: a team's anthem, division,
// colours and name. A team is found by its name in every table. Each write is one transaction: it throws
// rows::NoRecords when a table it writes holds no row at all, FullRefusal when no row of the
// team was found (where the write needs one), data::Error when the file fails, and each
// leaves the file as it was.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace team_edits {

// The colour literals as TEAM INFO keeps them: COL1 behind colour #1, COL2 its text, COL3
// and COL4 the same for colour #2.
inline constexpr const char* kColourColumns[4] = {"COL1", "COL2", "COL3", "COL4"};
using Colours = std::array<std::string, 4>;

// The file lacks a table or a column the editor reads; what() ends the sentence "\"<file>\"
// is not a league data file: ".
struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A team's editable fields as the file holds them, a Null read as "": each TEAM INFO row of
// the team (its SONG and colour literals) and the DIV of each of its TEAMSTATS rows, in table
// order. A table without any row is told apart from one without the team's.
struct Editable {
    struct Info {
        std::string song;
        Colours colours;
    };
    bool infoRows = false;
    std::vector<Info> info;
    // Not read when TEAM INFO holds no row.
    bool statsRows = false;
    std::vector<std::string> divisions;
};
// Checks that TEAM INFO and TEAMSTATS hold the columns read (Unfit, naming the first that
// is missing), then reads the team's fields in one pass over each table. Throws data::Error
// when the file fails; writes nothing.
Editable Read(data::Database& db, const std::string& team);

// SONG of the team's TEAM INFO rows.
void SetAnthem(data::Database& db, const std::string& team, const std::string& code);
// DIV of the team's TEAMSTATS rows.
void SetDivision(data::Database& db, const std::string& team, const std::string& division);
// COL1..COL4 of the team's TEAM INFO rows.
void SetColours(data::Database& db, const std::string& team, const Colours& colours);

// The TEAMSTATS rows of teams other than `team` in the division (DIV read as a number, as
// the standings read it).
int OthersInDivision(data::Database& db, const std::string& division, const std::string& team);
// Whether another team than `team` already carries `name` in one of the tables that hold
// a team's name: every row is found by the name, so the two teams would become one.
bool NameTaken(data::Database& db, const std::string& team, const std::string& name);
// Renames the team in the six tables that carry its name (TEAM INFO, TEAMSTATS, GOALIES,
// GOALIESTATS, SKATERS, SKATERSTATS, in that order), in one transaction; every one of them
// must hold rows, and TEAM INFO one of the team. afterTable, when given, is told of each
// table written, before the commit.
void Rename(data::Database& db, const std::string& oldName, const std::string& newName,
            const std::function<void(const std::string& table)>& afterTable = {});

}  // namespace team_edits
