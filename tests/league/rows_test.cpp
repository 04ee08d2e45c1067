// A team's rows found by its key under one rule, and the row helpers that find several rows
// in one pass or write as they walk.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "league/rows.h"
#include "league/tables.h"
#include "support/temp_folder.h"

namespace {

using league_test::LeagueFile;
using league_test::Sql;
using Strings = std::vector<std::string>;

class TeamRowsTest : public ::testing::Test {
protected:
    // SKATERSTATS in this order: A and B of team 7 (the key once a number, once a text), C
    // keyed "007", D with a Null key, E keyed "", A again of team 8, F of team 7, and a
    // second A of team 7, last; one pool line.
    void SetUp() override {
        path_ = folder_.path() + "/Keys.mdb";
        LeagueFile f(path_);
        f.row("SKATERSTATS", {{"ID", "7"}, {"PLAYER", "A"}});
        f.close();
        Sql(path_, "INSERT INTO SKATERSTATS (ID, PLAYER) VALUES ('7', 'B'), ('007', 'C'), (NULL, 'D'), ('', 'E'), (8, 'A'),"
                   " (7, 'F'), (7, 'A'); INSERT INTO FASKATERSTATS (PLAYER) VALUES ('P')");
        db = data::Database::Open(path_);
    }
    // The players of the rows of `table` that belong to the team keyed `id`.
    Strings players(const tables::Table& table, const std::string& id) {
        Strings found;
        for (data::Recordset rs = db.OpenTable(table.name); !rs.EOF_(); rs.MoveNext())
            if (tables::OfTeam(table, rs, id)) found.push_back(rs.Text("PLAYER"));
        return found;
    }
    Strings column(const std::string& name) {
        Strings out;
        for (data::Recordset rs = db.OpenTable("SKATERSTATS"); !rs.EOF_(); rs.MoveNext())
            out.push_back(rs.Value(name).value_or("<Null>"));
        return out;
    }

    testing_support::TempFolder folder_;
    std::string path_;
    data::Database db;
};

TEST_F(TeamRowsTest, ARowIsTheTeamsWhenItsKeyReadsAsTheTeamsKeyAndNoRowIsAKeylessTeams) {
    const struct {
        const char* id;
        Strings players;
    } cases[] = {
        {"7", {"A", "B", "F", "A"}},  // a number and a text alike
        {"007", {"C"}},          // the text exactly, no number read from it
        {"8", {"A"}},
        {"", {}},                // neither the Null key nor the "" key
        {"9", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(players(tables::SkaterStats(), c.id), c.players) << c.id;
    // The pool's rows belong to no team.
    EXPECT_EQ(players(tables::FreeSkaterStats(), "7"), Strings{});
    EXPECT_EQ(players(tables::FreeSkaterStats(), ""), Strings{});
}

TEST_F(TeamRowsTest, OnePassFindsEachPlayersFirstRowOfHisTeam) {
    // A of team 7 stands first and last: the first row is his.
    const rows::Found expected = {{{"7", "B"}, 1}, {{"7", "A"}, 0}, {{"8", "A"}, 5},
                                  {{"7", "Z"}, std::nullopt}, {{"", "E"}, std::nullopt}, {{"7", "F"}, 6}};
    EXPECT_EQ(rows::FirstRows(db, tables::SkaterStats(), {{"7", "B"}, {"7", "A"}, {"8", "A"}, {"7", "A"}, {"7", "Z"}, {"", "E"}, {"7", "F"}}),
              expected);
    EXPECT_EQ(rows::FirstOfTeam(db, tables::SkaterStats(), "7", "A"), 0);
    EXPECT_EQ(rows::FirstOfTeam(db, tables::SkaterStats(), "", "E"), std::nullopt);
    EXPECT_EQ(rows::FirstRows(db, tables::SkaterStats(), {}), rows::Found{});
    // The first row that the match holds for, not the last.
    EXPECT_EQ(rows::First(db, tables::SkaterStats(), [](data::Recordset& rs) { return rs.Text("PLAYER") == "A"; }), 0);
    EXPECT_EQ(rows::First(db, tables::SkaterStats(), [](data::Recordset& rs) { return rs.Text("PLAYER") == "Z"; }), std::nullopt);
}

TEST_F(TeamRowsTest, TheFindingWalksThatWriteWriteEachRowFoundOnceAsTheyMeetIt) {
    data::Database::Transaction tx = db.BeginTransaction();
    // Each edit makes its row unmatched: the second A of team 7, last, is not his first row.
    const auto mark = [](data::Recordset& rs) { rs.Set("PLAYER", rs.Text("PLAYER") + "!"); };
    Strings told;
    const rows::Found expected = {{{"7", "A"}, 0}, {{"7", "B"}, 1}, {{"8", "A"}, 5}, {{"7", "F"}, 6}, {{"7", "Z"}, std::nullopt}};
    EXPECT_EQ(rows::EditFirstRows(db, tables::SkaterStats(), {{"7", "F"}, {"7", "A"}, {"7", "B"}, {"8", "A"}, {"7", "Z"}, {"7", "A"}},
                                  mark, [&](const std::string& table) { told.push_back(table); }),
              expected);
    EXPECT_EQ(told, Strings(4, "SKATERSTATS"));
    EXPECT_EQ(column("PLAYER"), (Strings{"A!", "B!", "C", "D", "E", "A!", "F!", "A"}));
    EXPECT_EQ(rows::EditFirst(db, tables::SkaterStats(), [](data::Recordset& rs) { return rs.Text("PLAYER") == "A"; }, mark, {}), 7);
    EXPECT_EQ(rows::EditFirst(db, tables::SkaterStats(), [](data::Recordset& rs) { return rs.Text("PLAYER") == "A"; }, mark, {}),
              std::nullopt);
    EXPECT_EQ(column("PLAYER"), (Strings{"A!", "B!", "C", "D", "E", "A!", "F!", "A!"}));
}

TEST_F(TeamRowsTest, TheWritingWalksWriteEveryMatchingRowOnceAndGoOnAfterADeletedRow) {
    data::Database::Transaction tx = db.BeginTransaction();
    // An edit that makes its row unmatched, as a renaming does.
    const int edited = rows::EditWhere(
        db, tables::SkaterStats(), [](data::Recordset& rs) { return rs.Text("PLAYER") == "A"; },
        [](data::Recordset& rs) { rs.Set("PLAYER", rs.Text("PLAYER") + "A"); }, {});
    EXPECT_EQ(edited, 3);
    EXPECT_EQ(column("PLAYER"), (Strings{"AA", "B", "C", "D", "E", "AA", "F", "AA"}));
    // Two neighbouring rows twice, the second time the last two.
    Strings told;
    const int deleted = rows::DeleteWhere(
        db, tables::SkaterStats(), [](data::Recordset& rs) { return tables::OfTeam(tables::SkaterStats(), rs, "7"); },
        [&](const std::string& table) { told.push_back(table); });
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(told, Strings(4, "SKATERSTATS"));
    EXPECT_EQ(column("PLAYER"), (Strings{"C", "D", "E", "AA"}));
}

}  // namespace
