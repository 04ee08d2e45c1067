/*
 * Test helpers for the data layer: a temporary directory that deletes itself, raw reads and writes
 * of a file's bytes, SQL run through SQLite directly rather than the layer, a small league built
 * through the layer, and one column read through a table. MakeLeague creates the league file and
 * fills it inside one transaction, then returns the still-open database. RawExec opens and closes
 * its own SQLite connection on every call. ReadBytes treats a file it cannot open as empty, so a
 * missing file reads as an empty string.
 */
#include "fixture.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/data/schema.h"

namespace data_test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rk_data_XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so tmpl holds the
    // created path afterwards.
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // Every filesystem call here reports through ec, so the destructor never throws; an iteration
    // error simply ends the loop.
    std::error_code ec;
    // Give write permission back to read-only fixtures before removing them.
    for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempDir::List() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    // Sorted so tests can compare listings without depending on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // If the file cannot be opened, nothing is copied and the result is empty.
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void RawExec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Creates the file if it is missing.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before sqlite3_free, and the connection is closed before any throw.
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("SQL failed: " + msg + " in " + sql);
}

// Each team gets one TEAM INFO row, 24 SKATERS, SKATERSTATS and LINES rows, 3 GOALIES and
// GOALIESTATS rows, and one TEAMSTATS row; three teams give 72 SKATERSTATS rows, all with GAMES
// "0".
data::Database MakeLeague(const std::string& file, int teams) {
    data::Database db = data::CreateLeagueFile(file);
    auto tx = db.BeginTransaction();
    auto info = db.OpenTable("TEAM INFO");
    auto sk = db.OpenTable("SKATERS");
    auto sks = db.OpenTable("SKATERSTATS");
    auto g = db.OpenTable("GOALIES");
    auto gs = db.OpenTable("GOALIESTATS");
    auto ts = db.OpenTable("TEAMSTATS");
    auto ln = db.OpenTable("LINES");
    for (int t = 1; t <= teams; ++t) {
        const std::string id = std::to_string(t);
        const std::string name = "Team " + id;
        info.AddNew();
        info.Set("ID", id);
        info.Set("TEAM NAME", name);
        info.Set("COL1", "&HFF0000");
        info.Set("COL2", "&HFFFFFF");
        info.Set("COL3", "&HFF00&");
        info.Set("COL4", "&H0&");
        info.Set("SONG", "USA");
        info.Set("IMAGE", "");
        info.Update();
        for (int k = 1; k <= 24; ++k) {
            // Players 5 and 12 of each team are named "0", as is every LINES slot.
            const std::string player = (k == 5 || k == 12) ? "0" : "T" + id + " P" + std::to_string(k);
            sk.AddNew();
            sk.Set("ID", id);
            sk.Set("NAME", player);
            sk.Set("TEAM", name);
            // k = 5, 10, 15 and 20 become LD; the rest are C.
            sk.Set("POS", k % 5 == 0 ? "LD" : "C");
            // k % 9 + 1 keeps SHFT in 1..9: k = 1 gives 2, k = 9 gives 1, k = 17 gives 9.
            sk.Set("SHFT", std::to_string(k % 9 + 1));
            sk.Set("SHG", "1-" + std::to_string(k));
            sk.Update();
            sks.AddNew();
            sks.Set("ID", id);
            sks.Set("TEAM", name);
            sks.Set("PLAYER", player);
            for (const char* c : {"GAMES", "G", "PPG", "SHG", "AST", "PTS", "SOG", "GIVE", "TA/INT", "HIT",
                                  "BS/WS", "WDS", "PEN", "PIM", "+/-", "GAMESINJ"})
                sks.Set(c, "0");
            sks.Update();
            ln.AddNew();
            ln.Set("ID", id);
            for (const char* c : {"LW1", "LD1", "C1", "RD1", "RW1", "LW2", "LD2", "C2", "RD2", "RW2", "LW3",
                                  "LD3", "RD3", "RW3"})
                ln.Set(c, "0");
            ln.Update();
        }
        for (int k = 1; k <= 3; ++k) {
            const std::string player = "T" + id + " G" + std::to_string(k);
            g.AddNew();
            g.Set("ID", id);
            g.Set("NAME", player);
            g.Set("TEAM", name);
            g.Set("START", k == 1 ? "60" : k == 2 ? "90" : "100");
            g.Update();
            gs.AddNew();
            gs.Set("ID", id);
            gs.Set("TEAM", name);
            gs.Set("PLAYER", player);
            for (const char* c : {"GAMES", "GA", "SOG", "SVS", "SV%", "GAA", "PEN", "PIM", "AST", "EN", "MIN",
                                  "WINS", "LOSSES", "TIES", "GAMESINJ"})
                gs.Set(c, "0");
            gs.Update();
        }
        ts.AddNew();
        ts.Set("ID", id);
        ts.Set("TEAMNAME", name);
        // Odd-numbered teams go to division 1, even-numbered teams to division 2.
        ts.Set("DIV", t % 2 ? "1" : "2");
        for (const char* c : {"WINS", "LOSSES", "TIES", "HOMEWINS", "HOMELOSSES", "HOMETIES", "AWAYWINS",
                              "AWAYLOSSES", "AWAYTIES", "GF", "GA", "PPG", "SHG", "PPCHANCE", "PP%", "PKG",
                              "PKCHANCE", "PK%", "FO WON", "FO LOST", "FO%"})
            ts.Set(c, "0");
        ts.Update();
    }
    // A single commit, so the league is written whole or not at all.
    tx.Commit();
    return db;
}

std::vector<std::string> Column(data::Database& db, const std::string& table, const std::string& col) {
    std::vector<std::string> out;
    auto rs = db.OpenTable(table);
    // Values come back in the order the table is walked.
    while (!rs.EOF_()) {
        out.push_back(rs.Text(col));
        rs.MoveNext();
    }
    return out;
}

}  // namespace data_test
