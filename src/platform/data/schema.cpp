#include "platform/data/schema.h"
#include "platform/runtime/basic.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data/connection.h"

namespace data {

namespace {

using T = ColumnType;

std::vector<ColumnDef> Cols(std::initializer_list<ColumnDef> list) { return list; }

void Add(std::vector<ColumnDef>& cols, std::initializer_list<const char*> names, ColumnType type) {
    for (const char* n : names) cols.push_back({n, type});
}

// The six members of a family, digits 5 down to 0 ("GOAL5" .. "GOAL0").
void Family(std::vector<ColumnDef>& cols, const std::string& stem, ColumnType type) {
    for (int d = 5; d >= 0; --d) cols.push_back({stem + std::to_string(d), type});
}

std::vector<ColumnDef> SkaterRatings() {
    // The 55 columns of SKATERS other than ID, in the league file's order.
    std::vector<ColumnDef> c;
    Add(c, {"NAME", "TEAM", "POS", "SHFT", "SO", "FO"}, T::Text);
    Family(c, "AST", T::Text);
    Family(c, "EVEN", T::Text);
    Add(c, {"EVENG", "EVENP", "EVENA"}, T::Text);
    Family(c, "PP", T::Text);
    Add(c, {"PPG", "PPP", "PPA"}, T::Text);
    Family(c, "SH", T::Text);
    Add(c, {"SHG", "SHP", "SHA"}, T::Text);
    Add(c, {"ICE", "LP", "DEF", "TAKE", "HIT", "BLK", "BRK", "AST"}, T::Text);
    Add(c, {"PEN", "MAJ", "MIN", "MIS"}, T::Text);
    Add(c, {"PPRANK", "SHRANK", "INJ", "STATS"}, T::Text);
    return c;
}

std::vector<ColumnDef> GoalieRatings() {
    // The 63 columns of GOALIES other than ID, family by family as the league file lists them.
    std::vector<ColumnDef> c;
    Add(c, {"NAME", "TEAM", "POS", "SO", "PEN"}, T::Text);
    for (const char* stem : {"GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"})
        Family(c, stem, T::Text);
    Add(c, {"START", "INJ", "AST", "STATS"}, T::Text);
    return c;
}

std::vector<ColumnDef> SkaterStats() {
    std::vector<ColumnDef> c;
    Add(c, {"GAMES", "G", "PPG", "SHG", "AST", "PTS", "SOG", "GIVE", "TA/INT", "HIT", "BS/WS",
            "WDS", "PEN", "PIM", "+/-", "GAMESINJ"},
        T::Number);
    return c;
}

std::vector<ColumnDef> GoalieStats() {
    std::vector<ColumnDef> c;
    Add(c, {"GAMES", "GA", "SOG", "SVS", "SV%"}, T::Number);
    c.push_back({"GAA", T::Text});  // written as text with two decimals ("2.50")
    Add(c, {"PEN", "PIM", "AST", "EN", "MIN", "WINS", "LOSSES", "TIES", "GAMESINJ"}, T::Number);
    return c;
}

std::vector<ColumnDef> Concat(std::vector<ColumnDef> a, const std::vector<ColumnDef>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<TableDef> MakeTables() {
    std::vector<TableDef> t;
    t.push_back({"TEAM INFO",
                 Cols({{"ID", T::Key},
                       {"TEAM NAME", T::Text},
                       {"COL1", T::Text},
                       {"COL2", T::Text},
                       {"COL3", T::Text},
                       {"COL4", T::Text},
                       {"SONG", T::Text},
                       {"IMAGE", T::Text}}),
                 true});
    t.push_back({"SKATERS", Concat({{"ID", T::Key}}, SkaterRatings()), true});
    t.push_back({"GOALIES", Concat({{"ID", T::Key}}, GoalieRatings()), true});
    t.push_back({"SKATERSTATS",
                 Concat({{"ID", T::Key}, {"TEAM", T::Text}, {"PLAYER", T::Text}}, SkaterStats()),
                 true});
    t.push_back({"GOALIESTATS",
                 Concat({{"ID", T::Key}, {"TEAM", T::Text}, {"PLAYER", T::Text}}, GoalieStats()),
                 true});
    {
        std::vector<ColumnDef> c = {{"ID", T::Key}, {"TEAMNAME", T::Text}, {"DIV", T::Text}};
        Add(c, {"WINS", "LOSSES", "TIES", "HOMEWINS", "HOMELOSSES", "HOMETIES", "AWAYWINS",
                "AWAYLOSSES", "AWAYTIES", "GF", "GA", "PPG", "SHG", "PPCHANCE", "PP%", "PKG",
                "PKCHANCE", "PK%", "FO WON", "FO LOST", "FO%"},
            T::Number);
        t.push_back({"TEAMSTATS", c, true});
    }
    t.push_back({"RESULTS",
                 Cols({{"NameID", T::Counter},
                       {"ID", T::Text},
                       {"OPP", T::Text},
                       {"WONLOSS", T::Text},
                       {"SCORE", T::Text}}),
                 false});
    {
        std::vector<ColumnDef> c = {{"ID", T::Key}};
        Add(c, {"LW1", "LD1", "C1", "RD1", "RW1", "LW2", "LD2", "C2", "RD2", "RW2", "LW3", "LD3",
                "RD3", "RW3"},
            T::Text);
        t.push_back({"LINES", c, true});
    }
    t.push_back({"FASKATERS", SkaterRatings(), true});
    t.push_back({"FAGOALIES", GoalieRatings(), true});
    t.push_back({"FASKATERSTATS", Concat({{"PLAYER", T::Text}}, SkaterStats()), true});
    t.push_back({"FAGOALIESTATS", Concat({{"PLAYER", T::Text}}, GoalieStats()), true});
    return t;
}

const char* SqlType(ColumnType type) {
    switch (type) {
    case T::Key:
        // No declared type: a key keeps the form it was written in, a number ("7") or a
        // text ("HAR", "012"), and the program compares keys as texts.
        return "";
    case T::Text:
        return "TEXT";
    case T::Number:
        return "NUMERIC";
    case T::Counter:
        return "INTEGER PRIMARY KEY";
    }
    return "";
}

}  // namespace

const ColumnDef* TableDef::Find(std::string_view column) const {
    for (const ColumnDef& c : columns)
        if (rt::EqualsNoCase(c.name, column)) return &c;
    return nullptr;
}

const std::vector<TableDef>& LeagueTables() {
    static const std::vector<TableDef> tables = MakeTables();
    return tables;
}

const TableDef* FindLeagueTable(std::string_view name) {
    for (const TableDef& t : LeagueTables())
        if (rt::EqualsNoCase(t.name, name)) return &t;
    return nullptr;
}

std::string CreateTableStatement(const TableDef& table) {
    if (rt::EqualsNoCase(table.name, "RESULTS")) return std::string(detail::kResultsCreateSqlite);
    std::string sql = "CREATE TABLE " + detail::QuoteIdent(table.name) + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += detail::QuoteIdent(table.columns[i].name) + " " + SqlType(table.columns[i].type);
    }
    sql += ")";
    return sql;
}

Database CreateLeagueFile(const std::string& fileName, bool withResults) {
    // O_EXCL: the file is made here or not at all; an existing file is never touched.
    int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            throw Error(errc::kCannotOpen,
                        "The file exists already; a new league file is never written over an "
                        "existing one.",
                        fileName);
        throw Error(errc::kCannotOpen,
                    std::string("The file cannot be created: ") + std::strerror(err) + ".", fileName);
    }
    ::close(fd);
    try {
        detail::Connection c;
        c.fileName = fileName;
        int rc = sqlite3_open_v2(fileName.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) detail::ThrowEngine(c, rc, "creating the file");
        sqlite3_extended_result_codes(c.db, 1);
        detail::Exec(c, "PRAGMA synchronous = FULL", "creating the file");
        detail::Exec(c, "BEGIN IMMEDIATE", "creating the tables");
        for (const TableDef& t : LeagueTables()) {
            if (!t.inEveryFile && !withResults) continue;
            detail::Exec(c, CreateTableStatement(t), "creating the table " + detail::QuoteIdent(t.name));
        }
        detail::Exec(c, "COMMIT", "creating the tables");
        c.Close();
        return Database::Open(fileName);
    } catch (...) {
        ::unlink(fileName.c_str());
        throw;
    }
}

}  // namespace data
