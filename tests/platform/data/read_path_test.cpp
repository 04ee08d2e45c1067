// Checks of the recordset's reading path that the benchmarks lean on: rows read through the
// row function in several groups of columns, and the next-column shortcut of Text/Value.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace {

class TempFile {
public:
    explicit TempFile(const std::string& name) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rk_read_XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        path_ = dir_ + "/" + name;
    }
    ~TempFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string dir_, path_;
};

void RawExec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("SQL failed: " + msg);
}

// Column k of the wide table: text, integer, real or Null by k % 4, so every group of the
// row function meets every kind of value.
std::string WideValue(int row, int k) {
    switch (k % 4) {
    case 0: return "'r" + std::to_string(row) + "c" + std::to_string(k) + "'";
    case 1: return std::to_string(row * 1000 + k);
    case 2: return std::to_string(row) + "." + std::to_string(k % 10) + "5";
    default: return "NULL";
    }
}
std::optional<std::string> WideExpected(int row, int k) {
    switch (k % 4) {
    case 0: return "r" + std::to_string(row) + "c" + std::to_string(k);
    case 1: return std::to_string(row * 1000 + k);
    case 2: return std::to_string(row) + "." + std::to_string(k % 10) + "5";
    default: return std::nullopt;
    }
}

TEST(ReadPath, AWideTableIsReadInSeveralGroupsOfColumns) {
    constexpr int kColumns = 300;  // more than one SQL function call takes
    TempFile f("Wide.mdb");
    std::string create = "CREATE TABLE WIDE (", insert;
    for (int k = 0; k < kColumns; ++k)
        create += (k ? ", \"C" : "\"C") + std::to_string(k) + (k % 4 == 0 ? "\" TEXT" : "\" NUMERIC");
    create += ");";
    for (int row = 1; row <= 3; ++row) {
        insert += "INSERT INTO WIDE VALUES (";
        for (int k = 0; k < kColumns; ++k) insert += (k ? ", " : "") + WideValue(row, k);
        insert += ");";
    }
    RawExec(f.path(), create + insert);

    auto db = data::Database::Open(f.path());
    auto rs = db.OpenTable("wide");
    int row = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        ++row;
        for (int k = 0; k < kColumns; ++k)
            ASSERT_EQ(rs.Value("C" + std::to_string(k)), WideExpected(row, k)) << row << " " << k;
    }
    EXPECT_EQ(row, 3);

    // The last row and a re-read row go through the same function.
    rs.MoveLast();
    EXPECT_EQ(rs.Text("C299"), "");
    EXPECT_EQ(rs.Text("C296"), "r3c296");
    rs.MoveFirst();
    rs.Edit();
    rs.Set("C297", "7");
    rs.Update();
    EXPECT_EQ(rs.Text("C297"), "7");
    EXPECT_EQ(rs.Text("C124"), "r1c124");
    EXPECT_EQ(rs.Text("C125"), "1125");
    EXPECT_EQ(rs.Text("C126"), "1.65");
}

TEST(ReadPath, NamesNearTheNextColumnsNameFindTheirOwnColumn) {
    // Names of equal length that differ in one character (first, middle or last), so that a
    // read standing just before one of them must not take another.
    std::vector<std::string> names;
    for (size_t length : {1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 17}) {
        const std::string base = std::string("ABCDEFGHIJKLMNOPQ").substr(0, length);
        names.push_back(base);
        for (size_t at : {size_t{0}, length / 2, length - 1}) {
            std::string variant = base;
            variant[at] = 'X';
            if (std::find(names.begin(), names.end(), variant) == names.end()) names.push_back(variant);
        }
    }
    TempFile f("Names.mdb");
    std::string create = "CREATE TABLE T (\"FIRST\" TEXT", insert = "INSERT INTO T VALUES ('first'";
    for (size_t k = 0; k < names.size(); ++k) {
        create += ", \"" + names[k] + "\" TEXT";
        insert += ", 'v" + std::to_string(k) + "'";
    }
    RawExec(f.path(), create + ");" + insert + ");");

    auto db = data::Database::Open(f.path());
    auto rs = db.OpenTable("T");
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = 0; j < names.size(); ++j) {
            if (j == i || names[j].size() != names[i].size()) continue;
            // Read the column before names[i], so that names[i] is the next one; ask for names[j].
            ASSERT_EQ(rs.Text(i == 0 ? "FIRST" : names[i - 1]), i == 0 ? "first" : "v" + std::to_string(i - 1));
            EXPECT_EQ(rs.Text(names[j]), "v" + std::to_string(j)) << names[j] << " after " << names[i];
        }
    }
}

TEST(ReadPath, TwoRecordsetsReadInTurnEachKeepTheirPlace) {
    TempFile f("Two.mdb");
    RawExec(f.path(),
            "CREATE TABLE P (ID INTEGER, NAME TEXT, POS TEXT, GP NUMERIC);"
            "INSERT INTO P VALUES (1, 'Ann', 'C', 10), (2, 'Bo', 'D', 20), (3, 'Cy', 'G', 30);");
    auto db = data::Database::Open(f.path());
    auto a = db.OpenTable("P");
    auto b = db.OpenTable("P");
    b.MoveNext();
    for (int row = 0; row < 2; ++row) {
        // a in table order, b backwards and in other cases, the same column twice.
        EXPECT_EQ(a.Text("ID"), std::to_string(row + 1));
        EXPECT_EQ(b.Text("gp"), std::to_string((row + 2) * 10));
        EXPECT_EQ(a.Text("NAME"), row == 0 ? "Ann" : "Bo");
        EXPECT_EQ(b.Text("Pos"), row == 0 ? "D" : "G");
        EXPECT_EQ(a.Text("NAME"), row == 0 ? "Ann" : "Bo");
        EXPECT_EQ(a.Text("POS"), row == 0 ? "C" : "D");
        EXPECT_EQ(b.Text("ID"), std::to_string(row + 2));
        EXPECT_EQ(a.Value("GP"), std::to_string((row + 1) * 10));
        a.MoveNext();
        b.MoveNext();
    }
    EXPECT_TRUE(b.EOF_());
    EXPECT_EQ(a.Text("ID"), "3");
}

TEST(ReadPath, ReadsDuringEditAndAddNewTakeTheCopyBuffer) {
    TempFile f("Edit.mdb");
    RawExec(f.path(),
            "CREATE TABLE P (ID INTEGER, NAME TEXT, POS TEXT);"
            "INSERT INTO P VALUES (1, 'Ann', 'C'), (2, 'Bo', 'D');");
    auto db = data::Database::Open(f.path());
    auto rs = db.OpenTable("P");
    // Columns read in table order, as a reading loop does, around each change of state.
    EXPECT_EQ(rs.Text("ID"), "1");
    rs.Edit();
    rs.Set("NAME", "Anna");
    EXPECT_EQ(rs.Text("NAME"), "Anna");
    EXPECT_EQ(rs.Text("POS"), "C");
    rs.CancelUpdate();
    EXPECT_EQ(rs.Text("ID"), "1");
    EXPECT_EQ(rs.Text("NAME"), "Ann");
    rs.AddNew();
    EXPECT_EQ(rs.Value("POS"), std::nullopt);  // the new row's buffer, not the current row
    EXPECT_EQ(rs.Text("ID"), "");
    rs.Set("NAME", "Cy");
    EXPECT_EQ(rs.Text("NAME"), "Cy");
    rs.Update();
    EXPECT_EQ(rs.Text("POS"), "C");  // the current row again
    rs.Delete();
    EXPECT_THROW(rs.Text("ID"), data::Error);
    rs.MoveNext();
    EXPECT_EQ(rs.Text("ID"), "2");
    db.Close();
    EXPECT_THROW(rs.Text("NAME"), data::Error);
}

TEST(ReadPath, ARollbackBetweenTwoColumnsOfARowIsSeen) {
    TempFile f("Rollback.mdb");
    RawExec(f.path(), "CREATE TABLE P (ID INTEGER, NAME TEXT); INSERT INTO P VALUES (1, 'Ann');");
    auto db = data::Database::Open(f.path());
    auto rs = db.OpenTable("P");
    {
        auto tx = db.BeginTransaction();
        rs.Edit();
        rs.Set("NAME", "Changed");
        rs.Update();
        EXPECT_EQ(rs.Text("ID"), "1");  // NAME is the next column to read
        tx.Rollback();
    }
    EXPECT_EQ(rs.Text("NAME"), "Ann");
}

// The only SQL on a recordset's connection that the layer did not write is a file's own: a
// trigger of a hostile file must not reach the row function and its page pointer.
TEST(ReadPath, TheRowFunctionCannotBeCalledFromAFilesTrigger) {
    TempFile f("Misuse.mdb");
    RawExec(f.path(),
            "CREATE TABLE P (ID INTEGER); INSERT INTO P VALUES (1);"
            "CREATE TABLE Q (ID INTEGER); INSERT INTO Q VALUES (1);"
            "CREATE TRIGGER TP AFTER UPDATE ON P BEGIN SELECT rinkora_recordset_row(1, 0, NEW.ID); END;"
            "CREATE TRIGGER TQ AFTER UPDATE ON Q BEGIN "
            "SELECT rinkora_recordset_row(NULL, 100000, NEW.ID); END;");
    auto db = data::Database::Open(f.path());
    for (const char* table : {"P", "Q"}) {
        auto rs = db.OpenTable(table);  // defines the function on this connection
        EXPECT_EQ(rs.Text("ID"), "1");
        rs.Edit();
        rs.Set("ID", "2");
        EXPECT_THROW(rs.Update(), data::Error) << table;
        rs.CancelUpdate();
        EXPECT_EQ(rs.Text("ID"), "1");
    }
}

}  // namespace
