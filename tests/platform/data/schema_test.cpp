// The league schema, written out here independently of schema.cpp.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "fixture.h"
#include "platform/data/schema.h"

namespace {

// getline splits on "|". A field left empty by a final "|" is dropped, and "" gives an empty
// vector.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, '|')) out.push_back(item);
    return out;
}

// Shared by team and free-agent tables. The free-agent tables use these lists without a leading
// ID, so FASKATERS has one column fewer than SKATERS.
const char* kSkaterCols =
    "NAME|TEAM|POS|SHFT|SO|FO|AST5|AST4|AST3|AST2|AST1|AST0|EVEN5|EVEN4|EVEN3|EVEN2|EVEN1|EVEN0|"
    "EVENG|EVENP|EVENA|PP5|PP4|PP3|PP2|PP1|PP0|PPG|PPP|PPA|SH5|SH4|SH3|SH2|SH1|SH0|SHG|SHP|SHA|"
    "ICE|LP|DEF|TAKE|HIT|BLK|BRK|AST|PEN|MAJ|MIN|MIS|PPRANK|SHRANK|INJ|STATS";
const char* kGoalieCols =
    "NAME|TEAM|POS|SO|PEN|GOAL5|GOAL4|GOAL3|GOAL2|GOAL1|GOAL0|REB5|REB4|REB3|REB2|REB1|REB0|"
    "HELD5|HELD4|HELD3|HELD2|HELD1|HELD0|DLD5|DLD4|DLD3|DLD2|DLD1|DLD0|DRD5|DRD4|DRD3|DRD2|DRD1|"
    "DRD0|DLW5|DLW4|DLW3|DLW2|DLW1|DLW0|DRW5|DRW4|DRW3|DRW2|DRW1|DRW0|DC5|DC4|DC3|DC2|DC1|DC0|"
    "OOP5|OOP4|OOP3|OOP2|OOP1|OOP0|START|INJ|AST|STATS";
const char* kSkaterStats =
    "GAMES|G|PPG|SHG|AST|PTS|SOG|GIVE|TA/INT|HIT|BS/WS|WDS|PEN|PIM|+/-|GAMESINJ";
const char* kGoalieStats =
    "GAMES|GA|SOG|SVS|SV%|GAA|PEN|PIM|AST|EN|MIN|WINS|LOSSES|TIES|GAMESINJ";

// Columns per table in stored order. Team tables prepend ID, statistics tables also TEAM and
// PLAYER, and free-agent statistics only PLAYER.
std::map<std::string, std::vector<std::string>> Expected() {
    std::map<std::string, std::vector<std::string>> m;
    m["TEAM INFO"] = Split("ID|TEAM NAME|COL1|COL2|COL3|COL4|SONG|IMAGE");
    m["SKATERS"] = Split(std::string("ID|") + kSkaterCols);
    m["GOALIES"] = Split(std::string("ID|") + kGoalieCols);
    m["SKATERSTATS"] = Split(std::string("ID|TEAM|PLAYER|") + kSkaterStats);
    m["GOALIESTATS"] = Split(std::string("ID|TEAM|PLAYER|") + kGoalieStats);
    m["TEAMSTATS"] = Split(
        "ID|TEAMNAME|DIV|WINS|LOSSES|TIES|HOMEWINS|HOMELOSSES|HOMETIES|AWAYWINS|AWAYLOSSES|AWAYTIES|"
        "GF|GA|PPG|SHG|PPCHANCE|PP%|PKG|PKCHANCE|PK%|FO WON|FO LOST|FO%");
    m["RESULTS"] = Split("NameID|ID|OPP|WONLOSS|SCORE");
    m["LINES"] = Split("ID|LW1|LD1|C1|RD1|RW1|LW2|LD2|C2|RD2|RW2|LW3|LD3|RD3|RW3");
    m["FASKATERS"] = Split(kSkaterCols);
    m["FAGOALIES"] = Split(kGoalieCols);
    m["FASKATERSTATS"] = Split(std::string("PLAYER|") + kSkaterStats);
    m["FAGOALIESTATS"] = Split(std::string("PLAYER|") + kGoalieStats);
    return m;
}

}  // namespace

// The hand counts guard the lists above before they are compared with a created file: 55 skater
// columns plus ID make 56. The file made with withResults must hold exactly these tables with
// these columns in this order. FindLeagueTable must agree on the column count and mark only
// RESULTS as missing from some files.
TEST(Schema, EveryLeagueTableWithItsExactColumns) {
    auto expected = Expected();
    const std::map<std::string, size_t> counts = {
        {"TEAM INFO", 8},   {"SKATERS", 56},       {"GOALIES", 64},        {"SKATERSTATS", 19},
        {"GOALIESTATS", 18}, {"TEAMSTATS", 24},    {"RESULTS", 5},         {"LINES", 15},
        {"FASKATERS", 55},  {"FAGOALIES", 63},     {"FASKATERSTATS", 17},  {"FAGOALIESTATS", 16}};
    for (auto& [table, n] : counts) EXPECT_EQ(expected[table].size(), n) << table;

    data_test::TempDir dir;
    data::Database db = data::CreateLeagueFile(dir.file("New.mdb"), /*withResults=*/true);
    auto names = db.TableNames();
    EXPECT_EQ(names.size(), expected.size());
    for (auto& [table, cols] : expected) {
        ASSERT_TRUE(db.TableExists(table)) << table;
        auto rs = db.OpenTable(table);
        EXPECT_EQ(rs.TableName(), table);
        EXPECT_EQ(rs.ColumnNames(), cols) << table;
        const data::TableDef* def = data::FindLeagueTable(table);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->columns.size(), cols.size());
        EXPECT_EQ(def->inEveryFile, table != "RESULTS");
    }
}

// Without withResults the file has the 11 other tables. Creating over an existing file throws
// data::Error naming the path and leaves its bytes unchanged.
TEST(Schema, NewFileHasNoResultsAndIsNeverWrittenOver) {
    data_test::TempDir dir;
    const std::string f = dir.file("New.mdb");
    {
        data::Database db = data::CreateLeagueFile(f);
        EXPECT_FALSE(db.TableExists("RESULTS"));
        EXPECT_EQ(db.TableNames().size(), 11u);
    }
    const std::string before = data_test::ReadBytes(f);
    try {
        data::CreateLeagueFile(f);
        FAIL() << "an existing file was accepted";
    } catch (const data::Error& e) {
        EXPECT_NE(std::string(e.what()).find(f), std::string::npos);
    }
    EXPECT_EQ(data_test::ReadBytes(f), before);
}

TEST(Schema, ResultsCreatedByTheTranslatedStatementIsTheSame) {
    data_test::TempDir dir;
    data::Database db = data::CreateLeagueFile(dir.file("New.mdb"));
    db.Execute(data::kResultsCreateStatement);
    auto rs = db.OpenTable("RESULTS");
    EXPECT_EQ(rs.ColumnNames(), Split("NameID|ID|OPP|WONLOSS|SCORE"));
    // The counter is the engine's row number; the texts keep the declared width of 20.
    sqlite3* raw = nullptr;
    // A separate read-only connection reads the declared types straight from SQLite. NameID must
    // be the INTEGER primary key, which SQLite uses as the rowid.
    ASSERT_EQ(sqlite3_open_v2(dir.file("New.mdb").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT type, pk FROM pragma_table_info('RESULTS')", -1, &st, nullptr),
              SQLITE_OK);
    std::vector<std::string> types;
    // Each row appends its declared type, plus " key" when pk is non-zero.
    while (sqlite3_step(st) == SQLITE_ROW)
        types.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                        (sqlite3_column_int(st, 1) ? " key" : ""));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_EQ(types, Split("INTEGER key|Text (20)|Text (20)|Text (20)|Text (20)"));
}
