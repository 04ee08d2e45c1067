// A league tool's opening of a data file on damaged files: the file opened, its teams
// listed and a team's roster read, as the team selections and the league tools do. Whatever
// the file holds, this ends (a damaged file with an error that says so) and never crashes;
// a walk that goes round for ever shows as a timeout of the run.
//
// The input is either a whole file (it begins with SQLite's header) or a list of changes to
// a small valid league built at the start: five bytes each, the page (two bytes), the place
// in the page (two bytes, both taken modulo the file's sizes) and the byte written there.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "check.h"
#include "league/roster_loader.h"
#include "platform/data/database.h"
#include "platform/data/schema.h"

namespace {

constexpr int kPageSize = 512;  // small pages: every roster table spans several
constexpr size_t kMaxChanges = 16;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A value fit for the column: the key, a number, or a short text.
std::string Cell(const data::ColumnDef& c, int team, int row) {
    switch (c.type) {
        case data::ColumnType::Key: return std::to_string(team);
        case data::ColumnType::Number: return std::to_string(row % 7);
        case data::ColumnType::Counter: return std::to_string(row + 1);
        case data::ColumnType::Text: break;
    }
    if (c.name == "NAME" || c.name == "PLAYER") return row % 9 == 4 ? "0" : "P" + std::to_string(team * 100 + row);
    if (c.name == "TEAM NAME" || c.name == "TEAM" || c.name == "TEAMNAME") return "Team " + std::to_string(team);
    return c.name.substr(0, 2) + std::to_string(row);
}

// Two teams with their 24 skaters, 3 goalies, statistics and lines, in 512-byte pages.
std::string BuildLeague(const std::string& folder) {
    const std::string path = folder + "/base.mdb";
    {
        data::Database db = data::CreateLeagueFile(path);
        auto tx = db.BeginTransaction();
        for (const data::TableDef& t : data::LeagueTables()) {
            if (!t.inEveryFile) continue;
            int rows = 0;
            if (t.name == "TEAM INFO" || t.name == "TEAMSTATS") rows = 1;
            else if (t.name == "GOALIES" || t.name == "GOALIESTATS") rows = 3;
            else if (t.name.rfind("FA", 0) == 0) rows = 2;
            else rows = 24;
            auto rs = db.OpenTable(t.name);
            for (int team = 1; team <= 2; ++team)
                for (int row = 0; row < rows; ++row) {
                    rs.AddNew();
                    for (const data::ColumnDef& c : t.columns) rs.Set(c.name, Cell(c, team, row));
                    rs.Update();
                }
        }
        tx.Commit();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string sql = "PRAGMA page_size = " + std::to_string(kPageSize) + "; VACUUM;";
    fuzz::Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = ReadAll(path);
    std::remove(path.c_str());
    return bytes;
}

struct Setup {
    std::string folder, file, base;
    RosterColumns columns;
    Setup() {
        // In memory where the system has such a folder: each run writes a whole file.
        std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/rk-fuzz-league-XXXXXX" : "/tmp/rk-fuzz-league-XXXXXX";
        fuzz::Check(::mkdtemp(tmpl.data()) != nullptr);
        folder = tmpl;
        file = folder + "/League.mdb";
        base = BuildLeague(folder);
        for (const char* table : {"SKATERS", "GOALIES"})
            for (const data::ColumnDef& c : data::FindLeagueTable(table)->columns)
                if (c.name != "ID") (table[0] == 'S' ? columns.skaters : columns.goalies).push_back(c.name);
    }
    ~Setup() {
        std::remove((file + "-journal").c_str());
        std::remove(file.c_str());
        ::rmdir(folder.c_str());
    }
};

// What the tools do with a file: open it, list the names of TEAM INFO, read a team.
void OpenAsATool(const Setup& s) {
    try {
        data::Database db = data::Database::Open(s.file, 0);
        std::string first;
        if (db.TableExists("TEAM INFO")) {
            data::Recordset rs = db.OpenTable("TEAM INFO");
            if (rs.HasColumn("TEAM NAME"))
                for (; !rs.EOF_(); rs.MoveNext())
                    if (std::optional<std::string> name = rs.Value("TEAM NAME"); name && first.empty()) first = *name;
        }
        try {
            ReadRoster(db, first.empty() ? "Team 1" : first, true, s.columns);
        } catch (const RosterLoadError& e) {
            fuzz::Check(std::strlen(e.what()) > 0);
        }
    } catch (const data::Error& e) {
        fuzz::Check(e.number != 0 && !e.description.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Setup setup;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    if (input.substr(0, 16) == std::string_view("SQLite format 3\0", 16)) {
        bytes = std::string(input);
    } else {
        bytes = setup.base;
        const size_t pages = bytes.size() / kPageSize;
        for (size_t k = 0; k + 5 <= size && k / 5 < kMaxChanges; k += 5) {
            const size_t page = ((size_t{data[k]} << 8) | data[k + 1]) % pages;
            const size_t at = ((size_t{data[k + 2]} << 8) | data[k + 3]) % kPageSize;
            bytes[page * kPageSize + at] = static_cast<char>(data[k + 4]);
        }
    }
    std::remove((setup.file + "-journal").c_str());
    WriteAll(setup.file, bytes);
    OpenAsATool(setup);
    return 0;
}
