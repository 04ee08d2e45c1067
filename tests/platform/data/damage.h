#pragma once
// One damaged byte in a data file, on a table's first b-tree page.
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace data_test {

// Where a table's first b-tree page starts in the file, and the page's size.
struct Page {
    long start = 0, size = 0;
};
inline Page TableRoot(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    long root = 0, pageSize = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?1",
                           -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            root = sqlite3_column_int(s, 0);
            pageSize = sqlite3_column_int(s, 1);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    if (root < 2 || pageSize == 0) throw std::runtime_error("no table " + table + " in " + file);
    return {(root - 1) * pageSize, pageSize};
}

inline void PutByte(const std::string& file, long at, unsigned char value) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.put(static_cast<char>(value));
    if (!f) throw std::runtime_error("cannot damage " + file);
}

// The last byte of the page set to 255. On a table of several pages SQLite then answers a
// walk from a row onward with rows before it, and raises no error.
inline void DamageTableRoot(const std::string& file, const std::string& table) {
    const Page p = TableRoot(file, table);
    PutByte(file, p.start + p.size - 1, 255);
}

// The page's first byte, its kind, set to 0, which no page is: SQLite refuses every read of
// the table's rows as a damaged file.
inline void DamageTableKind(const std::string& file, const std::string& table) {
    PutByte(file, TableRoot(file, table).start, 0);
}

}  // namespace data_test
