#pragma once
// One damaged byte in a data file: the last byte of a table's first b-tree page set to 255.
// On a table of several pages SQLite then answers a walk from a row onward with rows before
// it, and raises no error.
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace data_test {

inline void DamageTableRoot(const std::string& file, const std::string& table) {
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
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(root * pageSize - 1);
    f.put(static_cast<char>(255));
    if (!f) throw std::runtime_error("cannot damage " + file);
}

}  // namespace data_test
