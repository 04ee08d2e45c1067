#pragma once
// Small league data files for the tests, written row by row with the league schema.
// Every real player's rating cells get a text of their own ("Ann.PP3"), so a value that
// lands in the wrong array shows.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace league_test {

// Column -> value of one row; nullopt writes Null. Columns not named are Null.
using Row = std::map<std::string, std::optional<std::string>>;

class LeagueFile {
public:
    explicit LeagueFile(const std::string& path);
    ~LeagueFile();

    void team(int id, const std::string& name, Row extra = {});
    // A skater with every rating column filled (`name.COLUMN`), then the overrides.
    void skater(int id, const std::string& name, Row overrides = {});
    // A placeholder row: NAME "0" and nothing else; no other column may be read.
    void skaterPlaceholder(int id);
    void skaterStats(int id, const std::string& player, const std::string& gamesInj = "0");
    void goalie(int id, const std::string& name, Row overrides = {});
    void goaliePlaceholder(int id);
    void goalieStats(int id, const std::string& player, const std::string& gamesInj = "0");
    // A whole team: real skaters "<name> S1".. and goalies "<name> G1".., with placeholder
    // rows making up 24 and 3, and matching statistics rows.
    void fullTeam(int id, const std::string& name, int skaters = 24, int goalies = 3);
    void row(const std::string& table, const Row& cells);

    // Commits and closes the file (the destructor does it too).
    void close();

private:
    data::Database db_;
    std::optional<data::Database::Transaction> tx_;
};

// Runs SQL on a data file directly, to break it in ways the program never would.
void Sql(const std::string& path, const std::string& sql);

// Every row of every table of a file, as text ("<Null>" for Null), in table order.
using Texts = std::map<std::string, std::string>;
using Snapshot = std::map<std::string, std::vector<Texts>>;
Snapshot Take(const std::string& path);
// The cells that differ between two snapshots, each as "TABLE row N COLUMN: a / b", and
// the tables whose row counts differ; none for equal files.
std::vector<std::string> Diff(const Snapshot& a, const Snapshot& b);

}  // namespace league_test
