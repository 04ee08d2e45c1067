/*
 * Builds the data benchmarks' league files and does their timed work. Make creates a file under a
 * temporary name, fills it in one transaction with Fill and renames it into place; a file that
 * already exists is reused as it is. ReadWholeTable and ReadWholeTableSqlite add up the byte
 * length of every value in a table, one through data::Recordset and one straight through SQLite,
 * so the two can be compared. AddOneGame finds rows with Find and raises counters with Add inside
 * one transaction, and OneGameSql writes the same changes as SQL text for the sqlite3 shell.
 * Player builds the keys that Fill writes and that both update paths match on.
 */
#include "bench_files.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/schema.h"

namespace data_bench {

namespace {

// The statistic columns that Fill writes for each SKATERSTATS row and that AddOneGame and
// OneGameSql each raise by one.
const char* kSkaterStats[] = {"GAMES", "G", "PPG", "SHG", "AST", "PTS", "SOG", "GIVE", "TA/INT", "HIT",
                              "BS/WS", "WDS", "PEN", "PIM", "+/-", "GAMESINJ"};
// Fill sets every goalie column here to "0"; the two update paths change only a fixed subset of
// them.
const char* kGoalieStats[] = {"GAMES", "GA", "SOG", "SVS", "SV%", "GAA", "PEN", "PIM", "AST", "EN",
                              "MIN", "WINS", "LOSSES", "TIES", "GAMESINJ"};

// Player(3, 7) gives "Player 3-7"; Fill writes it to SKATERSTATS.PLAYER and SKATERS.NAME, and both
// update paths find skaters by it.
std::string Player(int team, int k) { return "Player " + std::to_string(team) + "-" + std::to_string(k); }

void Fill(data::Database& db, int teams, int skaterRows) {
    auto tx = db.BeginTransaction();
    auto info = db.OpenTable("TEAM INFO");
    auto ts = db.OpenTable("TEAMSTATS");
    auto g = db.OpenTable("GOALIESTATS");
    for (int t = 1; t <= teams; ++t) {
        info.AddNew();
        info.Set("ID", std::to_string(t));
        info.Set("TEAM NAME", "Team " + std::to_string(t));
        info.Update();
        ts.AddNew();
        ts.Set("ID", std::to_string(t));
        ts.Set("TEAMNAME", "Team " + std::to_string(t));
        // Odd team numbers go to division "1" and even ones to "2".
        ts.Set("DIV", t % 2 ? "1" : "2");
        for (const char* c : {"WINS", "LOSSES", "TIES", "HOMEWINS", "HOMELOSSES", "HOMETIES", "AWAYWINS",
                              "AWAYLOSSES", "AWAYTIES", "GF", "GA", "PPG", "SHG", "PPCHANCE", "PP%", "PKG",
                              "PKCHANCE", "PK%", "FO WON", "FO LOST", "FO%"})
            ts.Set(c, "0");
        ts.Update();
        for (int k = 1; k <= 3; ++k) {
            g.AddNew();
            g.Set("ID", std::to_string(t));
            g.Set("TEAM", "Team " + std::to_string(t));
            g.Set("PLAYER", "Goalie " + std::to_string(t) + "-" + std::to_string(k));
            for (const char* c : kGoalieStats) g.Set(c, "0");
            g.Update();
        }
    }
    auto sks = db.OpenTable("SKATERSTATS");
    auto sk = db.OpenTable("SKATERS");
    // Every SKATERS column gets a rating, so the width of that table follows the schema and not a
    // list kept here.
    const std::vector<std::string> ratings = sk.ColumnNames();
    for (int r = 0; r < skaterRows; ++r) {
        // There are 24 skaters per team, so row 0 is team 1 skater 1, row 23 is team 1 skater 24
        // and row 24 is team 2 skater 1. With 32767 rows the last team, 1366, holds only 7
        // skaters.
        const int t = r / 24 + 1, k = r % 24 + 1;
        sks.AddNew();
        sks.Set("ID", std::to_string(t));
        sks.Set("TEAM", "Team " + std::to_string(t));
        sks.Set("PLAYER", Player(t, k));
        int v = 0;
        // v counts columns so that each statistic of a row differs: row 1 gets GAMES (7+0)%90 = 7
        // and G 8.
        for (const char* c : kSkaterStats) sks.Set(c, std::to_string((r * 7 + v++) % 90));
        sks.Update();
        sk.AddNew();
        for (const std::string& c : ratings)
            if (c != "ID") sk.Set(c, "1-" + std::to_string((r + c.size()) % 200 + 1));
        // ID holds the team number, as it does in the stats tables, and NAME overwrites whatever
        // rating text the loop gave it.
        sk.Set("ID", std::to_string(t));
        sk.Set("NAME", Player(t, k));
        sk.Update();
    }
    tx.Commit();
}

}  // namespace

namespace {
// Builds under a temporary name and renames when complete, so a failed build leaves nothing.
void Make(const std::string& file, bool withResults, int teams, int skaterRows) {
    // Any existing file is kept, even one built with other arguments, so it must be deleted to be
    // rebuilt.
    if (::access(file.c_str(), F_OK) == 0) return;
    // A .tmp left by an interrupted build is removed first, so CreateLeagueFile starts with no
    // file at that name.
    const std::string temp = file + ".tmp";
    ::unlink(temp.c_str());
    {
        // The inner braces destroy db before the rename. MakeLeagueFile passes true here, and
        // AddOneGame writes to RESULTS.
        data::Database db = data::CreateLeagueFile(temp, withResults);
        Fill(db, teams, skaterRows);
    }
    // If Fill throws, the exception skips this rename and leaves only the .tmp, which the next
    // call deletes.
    if (std::rename(temp.c_str(), file.c_str()) != 0) throw std::runtime_error("cannot rename " + temp);
}
}  // namespace

// Enough teams to hold kBigRows at 24 per team, rounded up: (32767+23)/24 = 1366.
void MakeBigFile(const std::string& file) { Make(file, false, (kBigRows + 23) / 24, kBigRows); }

// 8 teams of 24 gives 192 skaters, one row for each of the 24 that AddOneGame looks for per team.
void MakeLeagueFile(const std::string& file) { Make(file, true, kTeams, kTeams * 24); }

long long ReadWholeTable(const std::string& file, const std::string& table) {
    data::Database db = data::Database::Open(file);
    data::Recordset rs = db.OpenTable(table);
    const std::vector<std::string> cols = rs.ColumnNames();
    long long bytes = 0;
    while (!rs.EOF_()) {
        for (const std::string& c : cols) bytes += static_cast<long long>(rs.Text(c).size());
        rs.MoveNext();
    }
    return bytes;
}

long long ReadWholeTableSqlite(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    // Opens the file read-only; sqlite3_open_v2 can hand back a handle even when it fails, so that
    // handle is closed before throwing.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file);
    }
    sqlite3_stmt* s = nullptr;
    const std::string sql = "SELECT * FROM \"" + table + "\"";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot read " + table);
    }
    const int n = sqlite3_column_count(s);
    long long bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // sqlite3_column_text gives null for SQL NULL, which counts as empty;
            // sqlite3_column_bytes is called after it, so it gives the length of the UTF-8 text.
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            // Copying into a std::string matches what Recordset's Text returns, so both reads pay
            // for the same copy.
            const std::string value(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, i)));
            bytes += static_cast<long long>(value.size());
        }
    }
    // The loop stops on SQLITE_DONE and on any error alike, and the bytes counted so far are
    // returned.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return bytes;
}

namespace {

// The row of `rs` whose ID is `id` and whose key column is `key`, walking from the first
// row ("" matches any key). False when there is none.
bool Find(data::Recordset& rs, const std::string& id, const char* keyColumn, const std::string& key) {
    // Each call starts again from the first row, so every lookup is a linear scan; the cursor
    // stays on the match for the Edit that follows.
    rs.MoveFirst();
    while (!rs.EOF_()) {
        // An empty key matches the first row with the id, and keyColumn is not read then, which
        // lets AddOneGame pass "" for TEAMSTATS.
        if (rs.Text("ID") == id && (key.empty() || rs.Text(keyColumn) == key)) return true;
        rs.MoveNext();
    }
    return false;
}

// The "0" prefix makes empty text read as 0; "7" becomes "07", which is 7, and with delta 1 the
// cell is set to "8".
void Add(data::Recordset& rs, const char* column, long delta) {
    rs.Set(column, std::to_string(std::stol("0" + rs.Text(column)) + delta));
}

}  // namespace

// Each side writes 1 team, 24 skater, 3 goalie and 1 result row, so 29 per side and 58 in all when
// every row is found; a missing row is skipped and lowers the count, which BM_OneGameUpdate
// checks.
int AddOneGame(const std::string& file, int away, int home) {
    data::Database db = data::Database::Open(file);
    auto tx = db.BeginTransaction();
    auto ts = db.OpenTable("TEAMSTATS");
    auto sks = db.OpenTable("SKATERSTATS");
    auto gs = db.OpenTable("GOALIESTATS");
    auto res = db.OpenTable("RESULTS");
    int rows = 0;
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? away : home;
        const std::string id = std::to_string(team);
        if (Find(ts, id, "", "")) {
            // The same TEAMSTATS row goes through two Edit/Update rounds but is counted once in
            // rows.
            ts.Edit();
            // side is 0 for away and 1 for home, so the away team gets the loss and the home team
            // the win, matching WONLOSS "L" and "W" below.
            Add(ts, "WINS", side);
            Add(ts, "LOSSES", 1 - side);
            ts.Update();
            ts.Edit();
            Add(ts, "GF", 3);
            Add(ts, "GA", 2);
            Add(ts, "FO WON", 31);
            Add(ts, "FO LOST", 29);
            ts.Set("FO%", "0.52");
            Add(ts, "PPG", 1);
            Add(ts, "PPCHANCE", 4);
            ts.Set("PP%", "0.25");
            ts.Update();
            rows += 1;
        }
        for (int k = 1; k <= 24; ++k) {
            if (!Find(sks, id, "PLAYER", Player(team, k))) continue;
            sks.Edit();
            for (const char* c : kSkaterStats) Add(sks, c, 1);
            sks.Update();
            ++rows;
        }
        for (int k = 1; k <= 3; ++k) {
            if (!Find(gs, id, "PLAYER", "Goalie " + id + "-" + std::to_string(k))) continue;
            gs.Edit();
            for (const char* c : {"GAMES", "GA", "SOG", "SVS", "PEN", "PIM", "AST", "EN", "WINS"}) Add(gs, c, 1);
            gs.Set("MIN", "58.5");
            gs.Set("SV%", "0.93");
            gs.Set("GAA", "3.08");
            gs.Update();
            ++rows;
        }
        res.AddNew();
        res.Set("ID", id);
        // The away row reads "at Team <home>" and the home row "Team <away>".
        res.Set("OPP", side == 0 ? "at Team " + std::to_string(home) : "Team " + std::to_string(away));
        res.Set("WONLOSS", side == 0 ? "L" : "W");
        res.Set("SCORE", "3-2");
        res.Update();
        ++rows;
    }
    tx.Commit();
    return rows;
}

// BEGIN IMMEDIATE takes the write lock at the start, and the single COMMIT at the end makes the
// whole game one transaction, as in AddOneGame.
std::string OneGameSql(int away, int home) {
    // The league file's rows are in team order: skater k of team t is rowid (t-1)*24+k of
    // SKATERSTATS, goalie k rowid (t-1)*3+k of GOALIESTATS. The shell updates them by key,
    // as the program finds them.
    std::string sql = "PRAGMA synchronous = FULL;\nBEGIN IMMEDIATE;\n";
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? away : home;
        const std::string id = std::to_string(team);
        sql += "UPDATE TEAMSTATS SET WINS = WINS + " + std::to_string(side) + ", LOSSES = LOSSES + " +
               std::to_string(1 - side) + " WHERE ID = " + id + ";\n";
        sql += "UPDATE TEAMSTATS SET GF = GF + 3, GA = GA + 2, \"FO WON\" = \"FO WON\" + 31, \"FO LOST\" = "
               "\"FO LOST\" + 29, \"FO%\" = 0.52, PPG = PPG + 1, PPCHANCE = PPCHANCE + 4, \"PP%\" = 0.25 WHERE ID = " +
               id + ";\n";
        for (int k = 1; k <= 24; ++k) {
            sql += "UPDATE SKATERSTATS SET ";
            bool first = true;
            for (const char* c : kSkaterStats) {
                if (!first) sql += ", ";
                first = false;
                // Column names are double-quoted because several hold "/", "+" or "%", for example
                // "TA/INT" and "+/-".
                sql += std::string("\"") + c + "\" = \"" + c + "\" + 1";
            }
            // For away team 2, the first skater statement ends WHERE ID = 2 AND PLAYER = 'Player
            // 2-1'.
            sql += " WHERE ID = " + id + " AND PLAYER = '" + Player(team, k) + "';\n";
        }
        for (int k = 1; k <= 3; ++k)
            sql += "UPDATE GOALIESTATS SET GAMES = GAMES + 1, GA = GA + 1, SOG = SOG + 1, SVS = SVS + 1, PEN = PEN + 1, "
                   "PIM = PIM + 1, AST = AST + 1, EN = EN + 1, WINS = WINS + 1, MIN = 58.5, \"SV%\" = 0.93, GAA = "
                   "'3.08' WHERE ID = " +
                   id + " AND PLAYER = 'Goalie " + id + "-" + std::to_string(k) + "';\n";
        sql += "INSERT INTO RESULTS (ID, OPP, WONLOSS, SCORE) VALUES ('" + id + "', '" +
               (side == 0 ? "at Team " + std::to_string(home) : "Team " + std::to_string(away)) + "', '" +
               (side == 0 ? "L" : "W") + "', '3-2');\n";
    }
    sql += "COMMIT;\n";
    return sql;
}

}  // namespace data_bench
