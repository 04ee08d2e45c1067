// The team editor's writes on the file alone: a write that fails on the team's second row
// leaves its first as it was, which the window (one row a team) cannot show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "support/program_fixture.h"
#include "teamtools/team_edits.h"

namespace {

using league_test::Diff;
using league_test::LeagueFile;
using league_test::Sql;
using league_test::Take;
using Strings = std::vector<std::string>;

class TeamEdits : public testing_support::ProgramTest {};

TEST_F(TeamEdits, AWriteThatFailsOnTheTeamsSecondRowLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        const char* table;
        std::function<void(data::Database&)> write;
    } cases[] = {
        {"anthem", "TEAM INFO", [](data::Database& db) { team_edits::SetAnthem(db, "Otters", "gba"); }},
        {"colours", "TEAM INFO",
         [](data::Database& db) { team_edits::SetColours(db, "Otters", {"&HFF&", "&HFF&", "&HFF&", "&HFF&"}); }},
        {"division", "TEAMSTATS", [](data::Database& db) { team_edits::SetDivision(db, "Otters", "6"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder() + "/Twice" + std::to_string(++n) + ".mdb";
        {
            // The team's name on two rows of each table; the second cannot be written.
            LeagueFile f(path);
            f.team(1, "Otters");
            f.team(2, "Otters");
            f.row("TEAMSTATS", {{"ID", "1"}, {"TEAMNAME", "Otters"}, {"DIV", "2"}});
            f.row("TEAMSTATS", {{"ID", "2"}, {"TEAMNAME", "Otters"}, {"DIV", "2"}});
        }
        Sql(path, std::string("CREATE TRIGGER Stop BEFORE UPDATE ON \"") + c.table +
                      "\" WHEN CAST(OLD.ID AS TEXT) = '2' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        const league_test::Snapshot before = Take(path);
        {
            data::Database db = data::Database::Open(path);
            EXPECT_THROW(c.write(db), data::Error);
        }
        EXPECT_EQ(Diff(Take(path), before), Strings{});
    }
}

}  // namespace
