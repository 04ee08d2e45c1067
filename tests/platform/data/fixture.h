#pragma once
// Helpers of the data tests: temporary folders, file bytes, small league files built here.
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace data_test {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // The names of the files in the folder, sorted.
    std::vector<std::string> List() const;

private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Runs SQL directly through SQLite (for fixtures the layer itself would not write).
void RawExec(const std::string& file, const std::string& sql);

// A league file with the full schema and `teams` teams, each with 24 SKATERS and
// SKATERSTATS rows (names "T<id> P<k>", the rows 5 and 12 placeholders "0"), 3 GOALIES and
// GOALIESTATS rows, one TEAMSTATS row and 24 LINES rows. Team ids are 1..teams, stored as
// numbers; team names "Team <id>".
data::Database MakeLeague(const std::string& file, int teams = 2);

// Every value of one column of a table, in table order, Null read as "".
std::vector<std::string> Column(data::Database& db, const std::string& table, const std::string& col);

}  // namespace data_test
