// Recordset: table order, columns by name without regard to case, values as texts.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/data/schema.h"

using data_test::Column;
using data_test::MakeLeague;
using data_test::RawExec;
using data_test::TempDir;

namespace {

}  // namespace

// The test expects table and column lookups to ignore case, while TableName still reports the
// stored upper-case name. Every mixed-case spelling of SHG reads and writes the same cell. Names
// containing "/" such as TA/INT are found the same way. A missing column raises data::Error with
// kColumnNotFound, and its message carries both the column name and the database file name.
TEST(Recordset, ColumnsAreFoundWithoutRegardToCase) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto rs = db.OpenTable("skaters");  // the table too
    EXPECT_EQ(rs.TableName(), "SKATERS");
    EXPECT_EQ(rs.Text("ShG"), "1-1");
    EXPECT_EQ(rs.Text("shg"), "1-1");
    EXPECT_EQ(rs.Value("SHG"), std::optional<std::string>("1-1"));
    EXPECT_TRUE(rs.HasColumn("sHg"));
    // Edit, then Set, then Update is the required order. After Update the recordset stays on the
    // same row and reads back the committed value.
    rs.Edit();
    rs.Set("sHG", "2-9");
    rs.Update();
    EXPECT_EQ(rs.Text("SHG"), "2-9");
    auto stats = db.OpenTable("SKATERSTATS");
    EXPECT_EQ(stats.Text("ta/int"), "0");
    EXPECT_EQ(stats.Text("bs/ws"), "0");
    // FAIL is reached only if Value returns instead of throwing.
    try {
        rs.Value("NOSUCH");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kColumnNotFound);
        EXPECT_NE(std::string(e.what()).find("NOSUCH"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("L.mdb"), std::string::npos);
    }
}

// With two teams the fixture gives 48 SKATERS rows. Every third row (indexes 0, 3, ..., 45) gets a
// new NAME and SHFT. The expected column keeps each row at its old index, so an Update must not
// move a row in the reading order. That order must also survive closing and reopening the file.
TEST(Recordset, TableOrderIsUnchangedByEditsAndAddedRowsGoToTheEnd) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 2);
    const auto before = Column(db, "SKATERS", "NAME");
    ASSERT_EQ(before.size(), 48u);
    {
        auto rs = db.OpenTable("SKATERS");
        int row = 0;
        while (!rs.EOF_()) {
            // row counts from 0, so the first row is among those edited.
            if (row % 3 == 0) {  // change the key, the name and a rating of every third row
                rs.Edit();
                rs.Set("NAME", rs.Text("NAME") + " (edited)");
                rs.Set("SHFT", "9");
                rs.Update();
            }
            rs.MoveNext();
            ++row;
        }
    }
    const auto after = Column(db, "SKATERS", "NAME");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], i % 3 == 0 ? before[i] + " (edited)" : before[i]) << i;
    // Reopened from the file: the same order.
    db.Close();
    // A fresh Database reads the order from the file itself, not from anything the closed one
    // held.
    auto again = data::Database::Open(dir.file("L.mdb"));
    EXPECT_EQ(Column(again, "SKATERS", "NAME"), after);

    auto rs = again.OpenTable("SKATERS");
    // The recordset was just opened, so the current row is the first one. After AddNew and Update
    // it stays on that row, while a full read of the column shows the new row last.
    rs.AddNew();
    rs.Set("NAME", "Newcomer");
    rs.Update();
    EXPECT_EQ(rs.Text("NAME"), after[0] );  // the current row stays
    EXPECT_EQ(Column(again, "SKATERS", "NAME").back(), "Newcomer");
}

// Raw SQL inserts the integer 12, the real 12.0 and the text A7 into ID, so the recordset does no
// conversion on the way in. Text renders both numeric forms as "12" rather than "12.0". A text
// compare with "012" fails, so callers comparing keys as text see the number's plain form.
TEST(Recordset, AKeyStoredAsTheNumber12ComparesAs12) {
    TempDir dir;
    const std::string f = dir.file("K.mdb");
    data::CreateLeagueFile(f).Close();
    RawExec(f, "INSERT INTO \"TEAM INFO\" (ID, \"TEAM NAME\") VALUES (12, 'Twelve');"
               "INSERT INTO \"TEAM INFO\" (ID, \"TEAM NAME\") VALUES (12.0, 'Twelve again');"
               "INSERT INTO \"TEAM INFO\" (ID, \"TEAM NAME\") VALUES ('A7', 'Text key');");
    auto db = data::Database::Open(f);
    auto rs = db.OpenTable("TEAM INFO");
    EXPECT_EQ(rs.Text("ID"), "12");
    EXPECT_TRUE(rs.Text("ID") == std::string("12"));
    EXPECT_FALSE(rs.Text("ID") == std::string("012"));
    rs.MoveNext();
    EXPECT_EQ(rs.Text("ID"), "12");
    rs.MoveNext();
    EXPECT_EQ(rs.Text("ID"), "A7");
    // Writing the key's text back stores the number again.
    rs.MoveFirst();
    rs.Edit();
    // Setting the same text the key already shows must leave Text reading "12".
    rs.Set("ID", "12");
    rs.Update();
    EXPECT_EQ(rs.Text("ID"), "12");
}

// GOALIESTATS mixes numeric and text columns. For numeric ones Set parses the text and Text prints
// the stored number in plain form: "05" reads as 5, " 7 " as 7 with the blanks gone, "&HFF" as 255
// and "1E3" as 1000. GAA and TEAM are text columns and keep "2.50" and "05" exactly.
TEST(Recordset, ValuesReadInTheFormTheOriginalShowed) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto rs = db.OpenTable("GOALIESTATS");
    rs.Edit();
    rs.Set("GAMES", "3");
    rs.Set("SV%", "0.29");
    rs.Set("MIN", "58.5");
    rs.Set("GA", "05");
    rs.Set("PEN", " 7 ");
    rs.Set("AST", "-3");
    rs.Set("EN", "&HFF");
    rs.Set("WINS", "1E3");
    rs.Set("GAA", "2.50");  // a text column keeps its text
    rs.Set("TEAM", "05");
    rs.Update();
    EXPECT_EQ(rs.Text("GAMES"), "3");
    EXPECT_EQ(rs.Text("SV%"), "0.29");
    EXPECT_EQ(rs.Text("MIN"), "58.5");
    EXPECT_EQ(rs.Text("GA"), "5");
    EXPECT_EQ(rs.Text("PEN"), "7");
    EXPECT_EQ(rs.Text("AST"), "-3");
    EXPECT_EQ(rs.Text("EN"), "255");
    EXPECT_EQ(rs.Text("WINS"), "1000");
    EXPECT_EQ(rs.Text("GAA"), "2.50");
    EXPECT_EQ(rs.Text("TEAM"), "05");
    // Sums work on the stored numbers.
    rs.Edit();
    // 0.93 and 119.75 must read back exactly as set, with no extra digits or exponent.
    rs.Set("SV%", "0.93");
    rs.Set("MIN", "119.75");
    rs.Update();
    EXPECT_EQ(rs.Text("SV%"), "0.93");
    EXPECT_EQ(rs.Text("MIN"), "119.75");

    rs.Edit();
    // Words, the empty string and blanks alone all throw kConversion for a numeric column, and the
    // message names the column. The empty string is not taken as Null. The edit stays open after
    // each throw, so SetNull and Update can still follow.
    for (const char* notANumber : {"three", "", "  "}) {
        try {
            rs.Set("GAMES", notANumber);
            FAIL() << '"' << notANumber << '"';
        } catch (const data::Error& e) {
            EXPECT_EQ(e.number, data::errc::kConversion);
            EXPECT_NE(std::string(e.what()).find("GAMES"), std::string::npos);
        }
    }
    rs.SetNull("GAMES");
    rs.Update();
    // Only Value tells Null from empty: it gives nullopt here, while Text gives "" for both.
    EXPECT_EQ(rs.Value("GAMES"), std::nullopt);
    EXPECT_EQ(rs.Text("GAMES"), "");
}

// Number reads leniently. Null gives 0. A text column gives the number its text begins with, after
// leading blanks: "  -3x" gives -3. Text with no leading number, such as "abc", gives 0. Add reads
// the value, adds to it, writes the sum into the edit buffer and returns it. GA goes from Null to
// 0+3=3, then 3-1=2, reading its own earlier write. GAA "2.50" plus 1 is stored as "3.5".
TEST(Recordset, NumbersAreReadLenientlyAndAddedBack) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto rs = db.OpenTable("GOALIESTATS");
    rs.Edit();
    rs.SetNull("GA");
    rs.Set("GAA", "2.50 a game");  // a text column: the number its text begins with
    rs.Set("TEAM", "abc");
    rs.Set("PLAYER", "  -3x");
    rs.SetNumber("MIN", 58.5);
    rs.Update();
    const std::pair<const char*, double> reads[] = {{"GA", 0}, {"GAA", 2.5}, {"TEAM", 0}, {"PLAYER", -3}, {"MIN", 58.5}};
    for (const auto& [column, number] : reads) EXPECT_EQ(rs.Number(column), number) << column;

    rs.Edit();
    EXPECT_EQ(rs.Add("GA", 3), 3);      // Null counts 0
    EXPECT_EQ(rs.Add("MIN", 0.25), 58.75);
    EXPECT_EQ(rs.Add("GA", -1), 2);     // from the copy buffer: what Add wrote
    EXPECT_EQ(rs.Add("GAA", 1), 3.5);   // written back as plain decimal text
    rs.Update();
    EXPECT_EQ(rs.Text("GA") + " " + rs.Text("MIN") + " " + rs.Text("GAA"), "2 58.75 3.5");
    // Update closed the edit, so Add throws kUpdateWithoutEdit, and the stored GA remains 2.
    try {
        rs.Add("GA", 1);
        FAIL() << "added outside Edit";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kUpdateWithoutEdit);
    }
    EXPECT_EQ(rs.Text("GA"), "2");
}

// Keys written through Set keep their text. "012" stays distinct from "12", and "-3" is not
// reformatted. The rows come back in the order they were added.
TEST(Recordset, TheKeyKeepsTheFormItWasWrittenIn) {
    TempDir dir;
    const std::string f = dir.file("K.mdb");
    auto db = data::CreateLeagueFile(f);
    auto rs = db.OpenTable("TEAM INFO");
    for (const char* key : {"12", "HAR", "012", "-3"}) {
        rs.AddNew();
        rs.Set("ID", key);
        rs.Update();
    }
    rs.MoveFirst();
    std::vector<std::string> keys;
    for (; !rs.EOF_(); rs.MoveNext()) keys.push_back(rs.Text("ID"));
    EXPECT_EQ(keys, (std::vector<std::string>{"12", "HAR", "012", "-3"}));
}

// Raw SQL stores an empty NAME and leaves TEAM unset. Value separates "" from Null, while Text
// shows both as "".
TEST(Recordset, NullIsReportedDistinctly) {
    TempDir dir;
    const std::string f = dir.file("N.mdb");
    data::CreateLeagueFile(f).Close();
    RawExec(f, "INSERT INTO SKATERS (ID, NAME) VALUES (1, '');");
    auto db = data::Database::Open(f);
    auto rs = db.OpenTable("SKATERS");
    EXPECT_EQ(rs.Value("NAME"), std::optional<std::string>(""));
    EXPECT_EQ(rs.Value("TEAM"), std::nullopt);
    EXPECT_EQ(rs.Text("TEAM"), "");
}

// The one-team fixture is expected to hold 24 SKATERS rows with "0" names at indexes 4 and 11.
// "00" and "0 " differ from "0" by text compare, so they count as real rows. Filtering on exactly
// "0" leaves 22 names in table order. real[4] is names[5], because indexes 0 to 3 are real and
// index 4 is a placeholder. SKATERSTATS has its placeholders at the same indexes.
TEST(Recordset, PlaceholderRowsAreRowsLikeAnyOther) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    // Two more rows whose names only look like placeholders.
    {
        auto rs = db.OpenTable("SKATERS");
        rs.MoveFirst();
        rs.Edit();
        rs.Set("NAME", "00");
        rs.Update();
        rs.MoveNext();
        rs.Edit();
        rs.Set("NAME", "0 ");
        rs.Update();
    }
    auto names = Column(db, "SKATERS", "NAME");
    ASSERT_EQ(names.size(), 24u);
    std::vector<std::string> real;
    for (auto& n : names)
        if (n != "0") real.push_back(n);
    EXPECT_EQ(real.size(), 22u);
    EXPECT_EQ(names[4], "0");
    EXPECT_EQ(names[11], "0");
    EXPECT_EQ(real[0], "00");
    EXPECT_EQ(real[1], "0 ");
    EXPECT_EQ(real[4], "T1 P6");  // the real row after a placeholder takes the next slot
    // The k-th real rows of SKATERS and SKATERSTATS name the same players here.
    auto stats = Column(db, "SKATERSTATS", "PLAYER");
    EXPECT_EQ(stats[4], "0");
    EXPECT_EQ(stats[11], "0");
}

// FASKATERS starts empty: EOF_ and AtEnd are both true and RecordCount is 0. MoveFirst and
// MoveLast do not throw. MoveNext, Value and Edit do throw, and Value reports kNoCurrentRecord.
TEST(Recordset, EndOfTableAndEmptyTables) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto fa = db.OpenTable("FASKATERS");
    EXPECT_TRUE(fa.EOF_());
    EXPECT_TRUE(fa.AtEnd());
    EXPECT_EQ(fa.RecordCount(), 0);
    fa.MoveFirst();  // harmless on an empty table
    fa.MoveLast();
    EXPECT_TRUE(fa.EOF_());
    EXPECT_THROW(fa.MoveNext(), data::Error);
    try {
        fa.Value("NAME");
        FAIL();
    } catch (const data::Error& e) {
        EXPECT_EQ(e.number, data::errc::kNoCurrentRecord);
    }
    EXPECT_THROW(fa.Edit(), data::Error);

    // With one team TEAMSTATS holds a single row. MoveNext from it reaches EOF, and MoveLast from
    // EOF comes back to that row.
    auto ts = db.OpenTable("TEAMSTATS");
    EXPECT_EQ(ts.RecordCount(), 1);
    EXPECT_FALSE(ts.EOF_());
    ts.MoveNext();
    EXPECT_TRUE(ts.EOF_());
    ts.MoveLast();
    EXPECT_EQ(ts.Text("TEAMNAME"), "Team 1");
}

// Zero teams leaves FASKATERS empty. Set and Update throw before any Edit or AddNew. During
// AddNew, Text reads the buffer. After Delete the deleted row stays current but unreadable until
// MoveNext. CancelUpdate and moving both discard an open edit. The table ends as A, C, E: E is
// added after D is deleted and still comes last.
TEST(Recordset, EditAddUpdateAndDeleteTheCurrentRow) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 0);
    auto rs = db.OpenTable("FASKATERS");
    EXPECT_THROW(rs.Set("NAME", "x"), data::Error);  // no Edit or AddNew
    EXPECT_THROW(rs.Update(), data::Error);
    for (const char* n : {"A", "B", "C", "D"}) {
        rs.AddNew();
        EXPECT_EQ(rs.GetEditMode(), data::Recordset::EditMode::AddNew);
        rs.Set("NAME", n);
        EXPECT_EQ(rs.Text("NAME"), n);  // the buffer
        rs.Update();
    }
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveFirst();
    EXPECT_EQ(rs.Text("NAME"), "A");
    rs.MoveNext();
    rs.Delete();  // B
    EXPECT_THROW(rs.Value("NAME"), data::Error);
    rs.MoveNext();
    EXPECT_EQ(rs.Text("NAME"), "C");
    rs.Edit();
    rs.Set("NAME", "C2");
    rs.CancelUpdate();
    EXPECT_EQ(rs.Text("NAME"), "C");
    rs.Edit();
    rs.Set("NAME", "C3");
    rs.MoveNext();  // moving drops an edit that was not updated, as DAO did
    EXPECT_EQ(rs.Text("NAME"), "D");
    rs.Delete();  // D, the last row
    rs.AddNew();
    rs.Set("NAME", "E");  // may take the rowid D had
    rs.Update();
    // The current row is still the deleted D, so one MoveNext reaches the new E and a second
    // reaches EOF.
    rs.MoveNext();
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.Text("NAME"), "E");
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF_());
    EXPECT_EQ(Column(db, "FASKATERS", "NAME"), (std::vector<std::string>{"A", "C", "E"}));
}

// 30 teams of 24 rows make 720 rows, and the walk must visit each exactly once. Rows 0, 100, ...,
// 700 get STATS set to their own index, and row 701 stays empty. This checks that each update
// lands on the row walked to and not on a neighbour.
TEST(Recordset, ALongTableIsWalkedWholeAcrossPages) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 30);  // 720 SKATERS rows
    auto rs = db.OpenTable("SKATERS");
    EXPECT_EQ(rs.RecordCount(), 720);
    long n = 0;
    while (!rs.EOF_()) {
        if (n % 100 == 0) {
            rs.Edit();
            rs.Set("STATS", std::to_string(n));
            rs.Update();
        }
        ++n;
        rs.MoveNext();
    }
    EXPECT_EQ(n, 720);
    auto stats = Column(db, "SKATERS", "STATS");
    EXPECT_EQ(stats[300], "300");
    EXPECT_EQ(stats[700], "700");
    EXPECT_EQ(stats[701], "");
}

// Each MoveFirst reads afresh. Changes made through another recordset of the same Database,
// through a second Database on the file and through this recordset all show. Deleting the first
// row makes T1 P2 first and the count drops from 24 to 23. AddNew brings it back to 24 with the
// new row last.
TEST(Recordset, AWalkFromTheFirstRowAgainSeesEveryChange) {
    TempDir dir;
    const std::string f = dir.file("L.mdb");
    auto db = MakeLeague(f, 1);
    auto rs = db.OpenTable("SKATERSTATS");
    auto first = [&] {
        rs.MoveFirst();
        return rs.Text("GAMES");
    };
    EXPECT_EQ(first(), "0");
    // Another recordset of the same Database.
    {
        auto other = db.OpenTable("skaterstats");
        other.Edit();
        other.Set("GAMES", "1");
        other.Update();
    }
    EXPECT_EQ(first(), "1");
    // Another Database on the file (another program).
    {
        auto db2 = data::Database::Open(f);
        auto other = db2.OpenTable("SKATERSTATS");
        other.Edit();
        other.Set("GAMES", "2");
        other.Update();
    }
    EXPECT_EQ(first(), "2");
    // Its own changes, deletions and additions.
    rs.Edit();
    rs.Set("GAMES", "3");
    rs.Update();
    EXPECT_EQ(first(), "3");
    rs.Delete();
    rs.MoveFirst();
    EXPECT_EQ(rs.Text("PLAYER"), "T1 P2");
    long n = 0;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) ++n;
    EXPECT_EQ(n, 23);
    rs.AddNew();
    rs.Set("PLAYER", "Late");
    rs.Update();
    n = 0;
    std::string last;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) ++n, last = rs.Text("PLAYER");
    EXPECT_EQ(n, 24);
    EXPECT_EQ(last, "Late");
    // A rolled-back change is gone from the cache too.
    {
        // tx is destroyed at the closing brace without Commit. The check after the block then
        // expects the "9" to be undone and the new first row's "0" to be back.
        auto tx = db.BeginTransaction();
        rs.MoveFirst();
        rs.Edit();
        rs.Set("GAMES", "9");
        rs.Update();
        EXPECT_EQ(first(), "9");
    }
    EXPECT_EQ(first(), "0");
}

// Within one transaction the second row's STATS is rewritten 24 times with 1 MB of 'a' through
// 'x'. Only 'x' must remain. The NAME values of this row and its neighbours must be intact, and
// the big value must still be whole after moving away and back.
TEST(Recordset, ManyChangesOfOnePageKeepEveryValueRight) {
    TempDir dir;
    auto db = MakeLeague(dir.file("L.mdb"), 1);
    auto tx = db.BeginTransaction();
    auto rs = db.OpenTable("SKATERS");
    rs.MoveNext();  // the second row
    for (int i = 0; i < 24; ++i) {  // 24 re-reads of a 1 MB row: the page's texts are laid out again
        rs.Edit();
        rs.Set("STATS", std::string(1 << 20, static_cast<char>('a' + i)));
        rs.Update();
    }
    EXPECT_EQ(rs.Text("STATS"), std::string(1 << 20, static_cast<char>('a' + 23)));
    EXPECT_EQ(rs.Text("NAME"), "T1 P2");
    rs.MoveFirst();
    EXPECT_EQ(rs.Text("NAME"), "T1 P1");
    rs.MoveNext();
    EXPECT_EQ(rs.Text("STATS").size(), 1u << 20);
    rs.MoveNext();
    EXPECT_EQ(rs.Text("NAME"), "T1 P3");
    tx.Commit();
}
