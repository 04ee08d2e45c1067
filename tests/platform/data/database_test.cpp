// Database: opening by name, tables, the RESULTS statement, several handles, transactions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fixture.h"
#include "platform/data/schema.h"

using data_test::Column;
using data_test::MakeLeague;
using data_test::RawExec;
using data_test::TempDir;

namespace {

struct CurrentDir {
    explicit CurrentDir(const std::string& d) : old(std::filesystem::current_path()) {
        std::filesystem::current_path(d);
    }
    ~CurrentDir() { std::filesystem::current_path(old); }
    std::filesystem::path old;
};

}  // namespace

TEST(Database, OpensByBareNameInTheCurrentFolderAndNeverCreatesAFile) {
    TempDir dir;
    MakeLeague(dir.file("My League.mdb"), 1).Close();
    CurrentDir cd(dir.path());
    auto db = data::Database::Open("My League.mdb");
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.FileName(), "My League.mdb");
    EXPECT_EQ(Column(db, "TEAM INFO", "TEAM NAME"), std::vector<std::string>{"Team 1"});
    try {
        data::Database::Open("Missing.mdb");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kFileNotFound);
        EXPECT_EQ(e.fileName, "Missing.mdb");
        EXPECT_NE(std::string(e.what()).find("Missing.mdb"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("Missing.mdb")));
}

TEST(Database, ListsTablesAndFindsThemWithoutRegardToCase) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto names = db.TableNames();
    EXPECT_EQ(names.front(), "TEAM INFO");
    EXPECT_EQ(names.size(), 11u);
    EXPECT_TRUE(db.TableExists("TEAM INFO"));
    EXPECT_TRUE(db.TableExists("team info"));
    EXPECT_TRUE(db.TableExists("SkaterStats"));
    EXPECT_FALSE(db.TableExists("RESULTS"));
    EXPECT_FALSE(db.TableExists("TEAM"));
    try {
        db.OpenTable("RESULTS");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kTableNotFound);
        EXPECT_NE(std::string(e.what()).find("RESULTS"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("L.mdb"), std::string::npos);
    }
}

// The checks before a write ask these of the schema; the answers are the file's as it is at
// each call, whatever another handle changed since, and a name of blanks, quotes and
// symbols is one identifier throughout.
TEST(Database, TellsATablesColumnsAndWhetherItHasARowAsTheFileIsNow) {
    TempDir dir;
    const std::string file = dir.file("L.mdb");
    MakeLeague(file, 1).Close();
    RawExec(file, "CREATE TABLE \"Odd \"\"Name\"\" [x]; %\" (\"a b\" TEXT, \"C#\" INTEGER, \"q\"\"t\" TEXT)");
    auto db = data::Database::Open(file);
    const std::vector<std::string> odd{"a b", "C#", "q\"t"};
    EXPECT_EQ(db.ColumnNames("odd \"name\" [X]; %"), odd);
    EXPECT_EQ(db.ColumnNames("team info"), db.OpenTable("TEAM INFO").ColumnNames());
    EXPECT_FALSE(db.HasRows("Odd \"Name\" [x]; %"));
    EXPECT_TRUE(db.HasRows("skaters"));

    // Another handle adds a row, a column and a table between two calls.
    RawExec(file, "INSERT INTO \"Odd \"\"Name\"\" [x]; %\" VALUES ('v', 7, 'w'); "
                  "ALTER TABLE \"Odd \"\"Name\"\" [x]; %\" ADD COLUMN \"new one\" TEXT; CREATE TABLE Later (Z TEXT)");
    EXPECT_TRUE(db.HasRows("Odd \"Name\" [x]; %"));
    EXPECT_EQ(db.ColumnNames("Odd \"Name\" [x]; %"), (std::vector<std::string>{"a b", "C#", "q\"t", "new one"}));
    EXPECT_EQ(db.ColumnNames("LATER"), std::vector<std::string>{"Z"});
    auto rs = db.OpenTable("Odd \"Name\" [x]; %");
    EXPECT_EQ(rs.TableName(), "Odd \"Name\" [x]; %");
    EXPECT_EQ(rs.Value("c#"), "7");
    EXPECT_EQ(rs.Value("Q\"T"), "w");

    for (const auto& call : {+[](data::Database& d) { d.ColumnNames("RESULTS"); }, +[](data::Database& d) { d.HasRows("RESULTS"); }}) {
        try {
            call(db);
            FAIL();
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kTableNotFound);
            EXPECT_NE(std::string(e.what()).find("RESULTS"), std::string::npos);
        }
    }
}

TEST(Database, TheResultsStatementAsWrittenCreatesTheTable) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 2);
    ASSERT_FALSE(db.TableExists("RESULTS"));
    db.Execute("CREATE TABLE RESULTS (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), "
               "OPP Text (20), WONLOSS Text (20), SCORE Text (20));");
    ASSERT_TRUE(db.TableExists("RESULTS"));
    {
        auto rs = db.OpenTable("RESULTS");
        EXPECT_EQ(rs.ColumnNames(), (std::vector<std::string>{"NameID", "ID", "OPP", "WONLOSS", "SCORE"}));
        EXPECT_TRUE(rs.EOF_());
        for (int i = 0; i < 2; ++i) {
            rs.AddNew();
            rs.Set("ID", i == 0 ? "1" : "2");
            rs.Set("OPP", i == 0 ? "at Team 2" : "Team 1");
            rs.Set("WONLOSS", i == 0 ? "L" : "W");
            rs.Set("SCORE", "3-2");
            rs.Update();
        }
    }
    EXPECT_EQ(Column(db, "RESULTS", "NameID"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(db, "RESULTS", "ID"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(db, "RESULTS", "SCORE"), (std::vector<std::string>{"3-2", "3-2"}));
    // Deleted rows are not renumbered and a new row gets a new number.
    {
        auto rs = db.OpenTable("RESULTS");
        rs.Delete();
        rs.AddNew();
        rs.Set("ID", "1");
        rs.Update();
    }
    EXPECT_EQ(Column(db, "RESULTS", "NameID"), (std::vector<std::string>{"2", "3"}));
    try {
        db.Execute(std::string(data::kResultsCreateStatement));
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kTableExists);
    }
}

TEST(Database, ExecuteRunsTheResultsCreationAndNothingElse) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    MakeLeague(f, 1).Close();
    const std::string before = data_test::ReadBytes(f);
    const std::string create(data::kResultsCreateStatement);
    const char* refused[] = {
        "DELETE FROM TEAMSTATS",
        "DROP TABLE SKATERS",
        "drop table [TEAM INFO];",
        "CREATE TABLE A (X Text (20))",
        "CREATE TABLE RESULTS (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20))",
        ("CREATE TABLE RESULTS (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), "
         "OPP Text (20), WONLOSS Text (20), SCORE Text (20)); DROP TABLE SKATERS"),
        "UPDATE TEAMSTATS SET WINS = 99",
        "",
    };
    {
        auto db = data::Database::Open(f);
        for (const char* sql : refused) {
            SCOPED_TRACE(sql);
            try {
                db.Execute(sql);
                ADD_FAILURE() << "ran";
            } catch (const data::Error& e) {
                EXPECT_EQ(e.number, data::errc::kSyntax);
                EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos);
            }
        }
        EXPECT_EQ(db.TableNames().size(), 11u);
        EXPECT_EQ(Column(db, "TEAMSTATS", "WINS"), std::vector<std::string>{"0"});
    }
    EXPECT_EQ(data_test::ReadBytes(f), before);

    // The statement itself, written with other blanks, letter case or no final ";".
    for (const std::string& sql :
         {create, std::string("create table results (NameID counter constraint PrimaryKey primary key,\n"
                              "  ID Text (20), OPP Text (20), WONLOSS Text (20), SCORE Text (20))")}) {
        SCOPED_TRACE(sql);
        const std::string copy = dir.file("Copy.mdb");
        data_test::WriteBytes(copy, before);
        auto db = data::Database::Open(copy);
        db.Execute(sql);
        EXPECT_TRUE(db.TableExists("RESULTS"));
        db.Close();
        std::filesystem::remove(copy);
    }
}

TEST(Database, SeveralHandlesOnOneFile) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    MakeLeague(f, 2).Close();
    auto a = data::Database::Open(f);
    auto b = data::Database::Open(f);
    auto ra = a.OpenTable("TEAMSTATS");
    auto rb = b.OpenTable("TEAMSTATS");  // both stand on the first row
    ra.Edit();
    ra.Set("WINS", "1");
    ra.Update();
    rb.Edit();  // re-reads the row: sees a's change
    EXPECT_EQ(rb.Text("WINS"), "1");
    rb.Set("GF", "4");
    rb.Update();
    EXPECT_EQ(Column(a, "TEAMSTATS", "GF"), (std::vector<std::string>{"4", "0"}));
    // A table created through one handle is seen by the other.
    b.Execute(std::string(data::kResultsCreateStatement));
    EXPECT_TRUE(a.TableExists("RESULTS"));
    auto results = a.OpenTable("RESULTS");
    results.AddNew();
    results.Set("ID", "1");
    results.Update();
    EXPECT_EQ(Column(b, "RESULTS", "ID"), std::vector<std::string>{"1"});
}

TEST(Database, ALockHeldElsewhereMakesAWriteFailClearlyAndThenPass) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    MakeLeague(f, 1).Close();
    auto a = data::Database::Open(f);
    auto b = data::Database::Open(f, /*busyTimeoutMs=*/100);
    auto tx = a.BeginTransaction();
    auto ra = a.OpenTable("TEAMSTATS");
    ra.Edit();
    ra.Set("WINS", "5");
    ra.Update();
    auto rb = b.OpenTable("TEAMSTATS");
    EXPECT_EQ(rb.Text("WINS"), "0");  // b reads the committed state
    rb.Edit();
    rb.Set("LOSSES", "1");
    try {
        rb.Update();
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kLocked);
        EXPECT_NE(std::string(e.what()).find("L.mdb"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos);
    }
    tx.Commit();
    rb.Update();  // the buffer was kept: the same Update passes now
    EXPECT_EQ(rb.Text("WINS"), "5");
    EXPECT_EQ(rb.Text("LOSSES"), "1");
}

TEST(Database, ATransactionIsCommittedWhole) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    auto db = MakeLeague(f, 2);
    {
        auto tx = db.BeginTransaction();
        EXPECT_TRUE(tx.IsActive());
        auto rs = db.OpenTable("SKATERSTATS");
        while (!rs.EOF_()) {
            rs.Edit();
            rs.Set("GAMES", "1");
            rs.Update();
            rs.MoveNext();
        }
        tx.Commit();
        EXPECT_FALSE(tx.IsActive());
        EXPECT_THROW(tx.Commit(), data::Error);
    }
    db.Close();
    auto again = data::Database::Open(f);
    for (auto& v : Column(again, "SKATERSTATS", "GAMES")) EXPECT_EQ(v, "1");
}

TEST(Database, ATransactionRolledBackOnAnErrorLeavesEveryRowAsItWas) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    auto db = MakeLeague(f, 2);
    const auto before = data_test::ReadBytes(f);
    const auto goalsBefore = Column(db, "SKATERSTATS", "G");
    try {
        auto tx = db.BeginTransaction();
        auto rs = db.OpenTable("SKATERSTATS");
        int n = 0;
        while (!rs.EOF_()) {
            rs.Edit();
            rs.Set("G", n == 30 ? "not a number" : "2");  // throws at row 30
            rs.Update();
            rs.MoveNext();
            ++n;
        }
        tx.Commit();
        FAIL() << "no error";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kConversion);
    }
    EXPECT_EQ(Column(db, "SKATERSTATS", "G"), goalsBefore);
    db.Close();
    EXPECT_EQ(data_test::ReadBytes(f), before);
}

TEST(Database, RecordsetsReadAgainAfterARollback) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto rs = db.OpenTable("TEAMSTATS");
    {
        auto tx = db.BeginTransaction();
        rs.Edit();
        rs.Set("WINS", "7");
        rs.Update();
        EXPECT_EQ(rs.Text("WINS"), "7");
        tx.Rollback();
    }
    EXPECT_EQ(rs.Text("WINS"), "0");
}

TEST(Database, TransactionsNest) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    {
        auto outer = db.BeginTransaction();
        auto rs = db.OpenTable("TEAMSTATS");
        rs.Edit();
        rs.Set("WINS", "1");
        rs.Update();
        {
            auto inner = db.BeginTransaction();
            rs.Edit();
            rs.Set("LOSSES", "1");
            rs.Update();
            EXPECT_THROW(outer.Commit(), data::Error);  // the inner one is still open
        }  // the inner scope rolls back
        EXPECT_EQ(rs.Text("LOSSES"), "0");
        {
            auto inner = db.BeginTransaction();
            rs.Edit();
            rs.Set("TIES", "1");
            rs.Update();
            inner.Commit();
        }
        outer.Commit();
    }
    auto rs = db.OpenTable("TEAMSTATS");
    EXPECT_EQ(rs.Text("WINS"), "1");
    EXPECT_EQ(rs.Text("LOSSES"), "0");
    EXPECT_EQ(rs.Text("TIES"), "1");
}

TEST(Database, ClosedAndMovedHandles) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto rs = db.OpenTable("TEAM INFO");
    data::Database moved = std::move(db);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_EQ(rs.Text("TEAM NAME"), "Team 1");  // still usable after the move
    auto tx = moved.BeginTransaction();
    moved.Close();
    EXPECT_FALSE(moved.IsOpen());
    try {
        rs.Text("TEAM NAME");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kClosed);
    }
    EXPECT_THROW(moved.OpenTable("TEAM INFO"), data::Error);
    EXPECT_THROW(tx.Commit(), data::Error);
    moved.Close();  // twice is fine
}
