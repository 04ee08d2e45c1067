// The sorted queries of the statistics grids and the client-side re-sort.
#include <gtest/gtest.h>

#include "fixture.h"

using data_test::MakeLeague;
using data_test::TempDir;

namespace {

// Reads column `c` of every row by index in the result's current order, so after `Sort` or
// `SortBy` it returns the re-sorted values, not the table order.
std::vector<std::string> Col(const data::SortedResult& r, const std::string& c) {
    std::vector<std::string> out;
    for (long i = 0; i < r.RecordCount(); ++i) out.push_back(r.Text(i, c));
    return out;
}

// Walks every TEAMSTATS row and renames each one whose ID text equals `id`, not just the first.
// `MoveNext` stays outside the `if` so an edited row is still stepped past.
void SetTeam(data::Database& db, const std::string& id, const std::string& name) {
    auto rs = db.OpenTable("TEAMSTATS");
    while (!rs.EOF_()) {
        if (rs.Text("ID") == id) {
            rs.Edit();
            rs.Set("TEAMNAME", name);
            rs.Update();
        }
        rs.MoveNext();
    }
}

}  // namespace

TEST(Query, TheThreeGridsOpenInTheirKeysOrder) {
    EXPECT_EQ(data::GridQueryText(data::GridQuery::TeamStats), "SELECT * FROM TEAMSTATS ORDER BY TEAMNAME ASC");
    EXPECT_EQ(data::GridQueryText(data::GridQuery::SkaterStats), "SELECT * FROM SKATERSTATS ORDER BY TEAM ASC");
    EXPECT_EQ(data::GridQueryText(data::GridQuery::GoalieStats), "SELECT * FROM GOALIESTATS ORDER BY TEAM ASC");
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 4);
    // Mixed case is chosen on purpose. A byte-order sort would put "ZEBRAS" before "walruses", but
    // the expected order below puts "walruses" third, so the grid's key sorts ignoring case.
    SetTeam(db, "1", "walruses");
    SetTeam(db, "2", "Bears");
    SetTeam(db, "3", "Antelopes");
    SetTeam(db, "4", "ZEBRAS");
    auto teams = db.Query(data::GridQuery::TeamStats);
    EXPECT_EQ(teams.RecordCount(), 4);
    EXPECT_EQ(teams.ColumnCount(), 24);
    EXPECT_EQ(teams.ColumnNames().front(), "ID");
    EXPECT_EQ(teams.ColumnNames().back(), "FO%");
    EXPECT_EQ(Col(teams, "TEAMNAME"), (std::vector<std::string>{"Antelopes", "Bears", "walruses", "ZEBRAS"}));
    // The skater and goalie grids count placeholder rows like any other: 24n and 3n rows.
    auto skaters = db.Query(data::GridQuery::SkaterStats);
    // Every team has 24 skater rows, so 4 teams give 96 and 4 × 3 goalies give 12.
    EXPECT_EQ(skaters.RecordCount(), 96);
    auto goalies = db.Query(data::GridQuery::GoalieStats);
    EXPECT_EQ(goalies.RecordCount(), 12);
    // "Team 1" is the smallest TEAM key, so its three goalies come first, in the order they were
    // inserted.
    EXPECT_EQ(goalies.Text(0, "TEAM"), "Team 1");
    EXPECT_EQ(goalies.Text(0, "PLAYER"), "T1 G1");  // equal keys keep table order
    EXPECT_EQ(goalies.Text(2, "PLAYER"), "T1 G3");
}

TEST(Query, ReSortsByTheFieldsTypeWithoutReadingTheFile) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    {
        auto rs = db.OpenTable("SKATERSTATS");
        int k = 0;
        const char* pts[] = {"10", "9", "-2", "0.5", "100"};
        while (!rs.EOF_() && k < 5) {
            rs.Edit();
            rs.Set("PTS", pts[k]);
            // For k = 0..4 the player is "Ax", "bx", "Cx", "dx", "Ex": odd k take a lowercase
            // letter. The case-insensitive check below depends on this alternation.
            rs.Set("PLAYER", std::string(1, static_cast<char>(k % 2 ? 'a' + k : 'A' + k)) + "x");
            rs.Update();
            rs.MoveNext();
            ++k;
        }
        // The loop stops with k == 5, on the sixth row (the league has 24), and that row's PTS
        // becomes Null.
        rs.Edit();
        rs.SetNull("PTS");
        rs.Update();
    }
    auto r = db.Query(data::GridQuery::SkaterStats);
    EXPECT_TRUE(r.IsNumeric("PTS"));
    EXPECT_FALSE(r.IsNumeric("PLAYER"));
    // With the database closed, any sort that went back to the file would fail, so the checks
    // below show that the sort works on the rows already read.
    db.Close();  // the sort never reads the file again
    r.Sort("PTS", false);
    EXPECT_EQ(r.SortClause(), "PTS DESC");
    const auto pts = Col(r, "PTS");
    std::vector<std::string> top(pts.begin(), pts.begin() + 5);
    // Numeric order puts "100" ahead of "10" and "9", where a text sort would put "9" first. "0.5"
    // lands between 9 and 0.
    EXPECT_EQ(top, (std::vector<std::string>{"100", "10", "9", "0.5", "0"}));
    EXPECT_EQ(Col(r, "PTS").back(), "");  // Null last when descending
    // The lowercase "pts" still finds PTS: the column lookup ignores case.
    r.Sort("pts", true);
    EXPECT_EQ(r.Text(0, "PTS"), "");  // Null first when ascending
    EXPECT_EQ(r.Text(1, "PTS"), "-2");
    EXPECT_EQ(r.Text(r.RecordCount() - 1, "PTS"), "100");
    r.SortBy("PLAYER ASC");
    auto players = Col(r, "PLAYER");
    EXPECT_EQ(players[0], "0");  // the placeholder ("0") sorts before letters
    EXPECT_EQ(std::vector<std::string>(players.begin() + 1, players.begin() + 6),
              (std::vector<std::string>{"Ax", "bx", "Cx", "dx", "Ex"}));  // texts ignoring case
    // Among "T1 P1" to "T1 P24", text order puts "T1 P9" last, because '9' is greater than '2'.
    EXPECT_EQ(players.back(), "T1 P9");
    r.SortBy("+/- DESC");
    EXPECT_EQ(r.SortClause(), "+/- DESC");
    r.SortBy("[TA/INT]");
    // The brackets are stripped and a missing direction becomes ASC.
    EXPECT_EQ(r.SortClause(), "TA/INT ASC");
    const auto order = Col(r, "PLAYER");
    try {
        r.SortBy("NOSUCH DESC");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kColumnNotFound);
    }
    EXPECT_EQ(Col(r, "PLAYER"), order);  // a refused sort keeps the rows' order
    EXPECT_EQ(r.SortClause(), "TA/INT ASC");
}

TEST(Query, OrdersByAColumnOfTheSchemaEitherWay) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 3);
    {
        auto rs = db.OpenTable("TEAMSTATS");
        const char* won[] = {"7", "12", "7"};
        for (int k = 0; k < 3; ++k, rs.MoveNext()) {
            rs.Edit();
            rs.Set("FO WON", won[k]);
            rs.Update();
        }
    }
    // FO WON is 7, 12, 7 for IDs 1, 2, 3. Descending gives IDs 2, 1, 3 and ascending gives 1, 3,
    // 2: tied rows keep table order either way.
    auto down = db.Query(data::GridQuery::TeamStats, "fo won", data::SortOrder::Descending);
    EXPECT_EQ(Col(down, "FO WON"), (std::vector<std::string>{"12", "7", "7"}));
    EXPECT_EQ(Col(down, "ID"), (std::vector<std::string>{"2", "1", "3"}));  // ties in table order
    auto up = db.Query(data::GridQuery::TeamStats, "FO WON", data::SortOrder::Ascending);
    EXPECT_EQ(Col(up, "ID"), (std::vector<std::string>{"1", "3", "2"}));
    auto skaters = db.Query(data::GridQuery::SkaterStats, "+/-", data::SortOrder::Descending);
    // 3 teams × 24 skater rows = 72. Sorting on a column whose name holds "+/-" changes only the
    // order, not the rows.
    EXPECT_EQ(skaters.RecordCount(), 72);
}

TEST(Query, OutsideTextNeverReachesTheStatement) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    MakeLeague(f, 1).Close();
    // A column the file has but the grid's table does not know in the schema is refused too.
    data_test::RawExec(f, "ALTER TABLE TEAMSTATS ADD COLUMN EXTRA TEXT");
    const auto before = data_test::ReadBytes(f);
    auto db = data::Database::Open(f);
    // Each entry must be refused as an unknown column. None may reach SQL: not statement
    // fragments, a subquery, the recordset row function, a column number, or an empty name.
    const char* refused[] = {
        "NOSUCH",
        "EXTRA",
        "PLAYER",  // a column of another grid's table
        "TEAMNAME; DELETE FROM TEAMSTATS",
        "TEAMNAME\" DESC; DROP TABLE TEAMSTATS; --",
        "(SELECT count(*) FROM SKATERS)",
        "rinkora_recordset_row(1, 0, ID)",
        "1",
        "",
    };
    for (const char* column : refused) {
        SCOPED_TRACE(column);
        try {
            db.Query(data::GridQuery::TeamStats, column, data::SortOrder::Ascending);
            ADD_FAILURE() << "ran";
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kColumnNotFound);
        }
    }
    // TEAMSTATS still has its one row and all 11 tables remain, so none of the refused texts ran.
    EXPECT_EQ(db.OpenTable("TEAMSTATS").RecordCount(), 1);
    EXPECT_EQ(db.TableNames().size(), 11u);
    db.Close();
    // The bytes match the copy taken before opening, so the refused queries wrote nothing to the
    // file.
    EXPECT_EQ(data_test::ReadBytes(f), before);
}

TEST(Query, AColumnMissingFromTheFileIsAClearError) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    MakeLeague(f, 1).Close();
    // TEAMNAME is the grid's sort key and stays in the schema. Dropping it from the file makes the
    // default query fail with an error that names it.
    data_test::RawExec(f, "ALTER TABLE TEAMSTATS DROP COLUMN TEAMNAME");
    auto db = data::Database::Open(f);
    try {
        db.Query(data::GridQuery::TeamStats);
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kColumnNotFound);
        EXPECT_NE(std::string(e.what()).find("TEAMNAME"), std::string::npos);
    }
}

TEST(Query, AMissingTableIsAClearError) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    data_test::MakeLeague(f, 1).Close();
    // Dropping GOALIESTATS from the file makes the goalie grid fail with kTableNotFound, and the
    // message names the table.
    data_test::RawExec(f, "DROP TABLE GOALIESTATS");
    auto db = data::Database::Open(f);
    try {
        db.Query(data::GridQuery::GoalieStats);
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kTableNotFound);
        EXPECT_NE(std::string(e.what()).find("GOALIESTATS"), std::string::npos);
    }
}
