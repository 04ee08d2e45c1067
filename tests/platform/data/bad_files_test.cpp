// Files that are no data files, read-only and locked files, missing tables and columns: a
// clear data::Error naming the file and the problem, no crash, the file byte for byte as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <random>

#include "damage.h"
#include "fixture.h"
#include "league_source.h"
#include "platform/data/schema.h"

using data_test::MakeLeague;
using data_test::ReadBytes;
using data_test::TempDir;
using data_test::WriteBytes;

namespace {

// Opens `file` expecting an Error with `number`; checks the message names the file, and that
// the file and its folder are unchanged.
void ExpectRefused(const TempDir& dir, const std::string& file, int number, const std::string& words) {
    const std::string before = ReadBytes(file);
    const auto listBefore = dir.List();
    try {
        data::Database::Open(file, 200);
        ADD_FAILURE() << "opened " << file;
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, number) << e.what();
        EXPECT_EQ(e.fileName, file);
        const std::string what = e.what();
        EXPECT_NE(what.find(file), std::string::npos) << what;
        EXPECT_NE(what.find(words), std::string::npos) << what;
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(dir.List(), listBefore);  // no journal or other file left behind
}

std::string JetHeader() {
    std::string h(4096, '\0');
    const char sig[] = "\x00\x01\x00\x00Standard Jet DB";
    std::copy(sig, sig + sizeof sig - 1, h.begin());
    for (size_t i = 0x18; i < 0x7e; ++i) h[i] = static_cast<char>(i * 37);
    return h;
}

}  // namespace

TEST(BadFiles, AJetDatabase) {
    TempDir dir;
    const std::string f = dir.file("Original.mdb");
    WriteBytes(f, JetHeader());
    ExpectRefused(dir, f, data::errc::kNotADatabase, "Jet");
}

TEST(BadFiles, AnEmptyFile) {
    TempDir dir;
    const std::string f = dir.file("Empty.mdb");
    WriteBytes(f, "");
    ExpectRefused(dir, f, data::errc::kCorrupt, "empty");
    EXPECT_EQ(std::filesystem::file_size(f), 0u);
}

TEST(BadFiles, ATruncatedFile) {
    TempDir dir;
    const std::string good = dir.file("Good.mdb");
    MakeLeague(good, 3).Close();
    const std::string whole = ReadBytes(good);
    ASSERT_GT(whole.size(), 8192u);
    for (size_t cut : {size_t(60), size_t(4096 * 2), size_t(5000), whole.size() - 1}) {
        const std::string f = dir.file("Cut" + std::to_string(cut) + ".mdb");
        WriteBytes(f, whole.substr(0, cut));
        ExpectRefused(dir, f, data::errc::kCorrupt, "truncated");
    }
}

TEST(BadFiles, RandomBytesAndText) {
    TempDir dir;
    std::mt19937 gen(7);
    std::string bytes(10000, '\0');
    for (char& c : bytes) c = static_cast<char>(gen());
    const std::string f = dir.file("Noise.mdb");
    WriteBytes(f, bytes);
    ExpectRefused(dir, f, data::errc::kNotADatabase, "not a league data file");
    const std::string t = dir.file("Notes.mdb");
    WriteBytes(t, "TEAM INFO,SKATERS\r\nthis is a text file\r\n");
    ExpectRefused(dir, t, data::errc::kNotADatabase, "not a league data file");
}

TEST(BadFiles, AFolderAndAMissingFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Folder.mdb"));
    try {
        data::Database::Open(dir.file("Folder.mdb"));
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kCannotOpen);
        EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos);
    }
    try {
        data::Database::Open(dir.file("Nothing.mdb"));
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kFileNotFound);
    }
    EXPECT_EQ(dir.List(), std::vector<std::string>{"Folder.mdb"});
}

TEST(BadFiles, AReadOnlyFileIsReadButNeverWritten) {
    TempDir dir;
    const std::string f = dir.file("Locked Season.mdb");
    MakeLeague(f, 2).Close();
    ::chmod(f.c_str(), 0444);
    const std::string before = ReadBytes(f);
    auto db = data::Database::Open(f);
    EXPECT_TRUE(db.IsReadOnly());
    auto rs = db.OpenTable("TEAMSTATS");
    EXPECT_EQ(rs.Text("TEAMNAME"), "Team 1");
    rs.Edit();
    rs.Set("WINS", "1");
    try {
        rs.Update();
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kReadOnly);
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(f), std::string::npos);
    }
    try {
        auto tx = db.BeginTransaction();
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kReadOnly);
    }
    EXPECT_THROW(db.Execute(std::string(
                     "CREATE TABLE RESULTS (NameID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, ID Text (20), "
                     "OPP Text (20), WONLOSS Text (20), SCORE Text (20));")),
                 data::Error);
    auto results = db.Query(data::GridQuery::TeamStats);  // reading works
    EXPECT_EQ(results.RecordCount(), 2);
    db.Close();
    EXPECT_EQ(ReadBytes(f), before);
    EXPECT_EQ(dir.List(), std::vector<std::string>{"Locked Season.mdb"});
}

// A writable file in a folder that cannot be written (the engine keeps a change beside the
// file) is opened for reading, and a write is refused naming the folder, not the file.
TEST(BadFiles, AFolderThatCannotBeWrittenIsNamedAsTheCause) {
    TempDir dir;
    const std::string f = dir.file("Season.mdb");
    MakeLeague(f, 2).Close();
    ::chmod(f.c_str(), 0666);
    // The refusal as seen by a user who may write the file but not its folder; "" when right.
    auto refusal = [&]() -> std::string {
        try {
            auto db = data::Database::Open(f);
            if (!db.IsReadOnly()) return "opened for writing";
            auto tx = db.BeginTransaction();
            return "a transaction began";
        } catch (const data::Error& e) {
            const std::string text = e.what();
            if (e.number != data::errc::kReadOnly) return "error " + std::to_string(e.number) + ": " + text;
            if (text.find("The folder " + dir.path() + " of the file cannot be written") == std::string::npos ||
                text.find("The file is read-only") != std::string::npos)
                return text;
            return "";
        }
    };
    if (::geteuid() != 0) {
        ::chmod(dir.path().c_str(), 0555);
        EXPECT_EQ(refusal(), "");
        ::chmod(dir.path().c_str(), 0755);
        return;
    }
    // Root writes any folder: the check runs as an ordinary user, in a child process.
    ::chmod(dir.path().c_str(), 0755);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const std::string problem = refusal();
        if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
        ::_exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

TEST(BadFiles, AFileLockedByAnotherProgram) {
    TempDir dir;
    const std::string f = dir.file("Busy.mdb");
    MakeLeague(f, 1).Close();
    const std::string before = ReadBytes(f);
    // Another program holds the file's exclusive lock in the middle of a write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(f.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE TEAMSTATS SET WINS = 9;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    try {
        data::Database::Open(f, 150);
        ADD_FAILURE() << "opened a locked file";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kFileInUse);
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(f), std::string::npos);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ReadBytes(f), before);
    auto db = data::Database::Open(f);  // free again
    EXPECT_EQ(db.OpenTable("TEAMSTATS").Text("WINS"), "0");
}

TEST(BadFiles, MissingTablesAndColumnsChangeNothing) {
    TempDir dir;
    const std::string f = dir.file("Odd.mdb");
    data::CreateLeagueFile(f).Close();
    data_test::RawExec(f, "CREATE TABLE OTHER (X TEXT); INSERT INTO OTHER VALUES ('a');"
                          "DROP TABLE LINES;");
    const std::string before = ReadBytes(f);
    {
        auto db = data::Database::Open(f);
        try {
            db.OpenTable("LINES");
            FAIL();
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kTableNotFound);
            EXPECT_NE(std::string(e.what()).find("\"LINES\""), std::string::npos);
        }
        auto rs = db.OpenTable("OTHER");
        EXPECT_THROW(rs.Value("NAME"), data::Error);
        rs.Edit();
        EXPECT_THROW(rs.Set("NAME", "x"), data::Error);
        rs.CancelUpdate();
    }
    EXPECT_EQ(ReadBytes(f), before);
}

TEST(BadFiles, AnotherSqliteFileOpensAndReportsWhatIsMissing) {
    TempDir dir;
    const std::string f = dir.file("Other.mdb");
    data_test::RawExec(f, "CREATE TABLE T (A INTEGER);");
    auto db = data::Database::Open(f);
    EXPECT_EQ(db.TableNames(), std::vector<std::string>{"T"});
    EXPECT_THROW(db.OpenTable("TEAM INFO"), data::Error);
    EXPECT_THROW(db.Query(data::GridQuery::TeamStats), data::Error);
}

// A damaged b-tree page that answers rows out of order, without an error of SQLite's: the
// walk over the table ends with the layer's error of a damaged file, and never goes round.
TEST(BadFiles, ADamagedPageThatAnswersRowsOutOfOrder) {
    for (const char* table : {"GOALIES", "SKATERSTATS"}) {
        SCOPED_TRACE(table);
        TempDir dir;
        const std::string f = dir.file("Sample League.mdb");
        league_maker::BuildLeague(RK_LEAGUE_SOURCE_DIR, f);
        data_test::DamageTableRoot(f, table);
        auto db = data::Database::Open(f);
        auto rs = db.OpenTable(table);
        long rows = 0;
        try {
            for (; !rs.EOF_() && rows < 100000; rs.MoveNext()) ++rows;
            ADD_FAILURE() << (rs.EOF_() ? "the walk ended without an error" : "the walk goes round");
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kCorrupt) << e.what();
            EXPECT_EQ(e.description.rfind("The file is damaged: its contents are not a complete league data file.", 0), 0u)
                << e.what();
            EXPECT_NE(e.description.find(table), std::string::npos) << e.what();
        }
        EXPECT_TRUE(rs.EOF_());  // no row of the refused page stays current
        // The rows before the damage were read; the other tables still read whole.
        EXPECT_GT(rows, 0);
        EXPECT_EQ(data_test::Column(db, "TEAM INFO", "TEAM NAME").size(), 8u);
    }
}
