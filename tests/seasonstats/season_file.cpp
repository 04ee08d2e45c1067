/*
 * Builds small league files for the season tests. MakeFile creates the file and, inside one
 * transaction, writes each team's TEAM INFO and TEAMSTATS rows as the team's flags allow. It then
 * pads the team's players out to a fixed count of SKATERSTATS and GOALIESTATS rows through
 * Players, and appends the RESULTS rows. Every row goes through Add, which fills the columns the
 * caller left out from the table's schema definition and rejects any cell naming a column the
 * table lacks.
 */
#include "season_file.h"

#include <stdexcept>

#include "platform/data/schema.h"

namespace season_test {

namespace {

// One new row: the cells given, "0" in every other number column ("0.00" in GAA).
void Add(data::Database& db, const std::string& table, const Cells& cells) {
    // The table must be one the league schema defines, so a misspelled table name throws here
    // while the file is being built.
    const data::TableDef* def = data::FindLeagueTable(table);
    if (!def) throw std::logic_error("no table " + table);
    data::Recordset rs = db.OpenTable(table);
    rs.AddNew();
    for (const data::ColumnDef& c : def->columns) {
        auto it = cells.find(c.name);
        // The caller's cells win. Any other Number column gets "0", and GAA gets "0.00" only when
        // it is not a Number column, since the Number test comes first. Other text columns are
        // left unset.
        if (it != cells.end()) rs.Set(c.name, it->second);
        else if (c.type == data::ColumnType::Number) rs.Set(c.name, "0");
        else if (c.name == "GAA") rs.Set(c.name, "0.00");
    }
    // This check runs after the row is filled but before Update, so a cell naming an unknown
    // column throws before Update is reached.
    for (const auto& [column, value] : cells)
        if (!def->Find(column)) throw std::logic_error("no column " + column + " in " + table);
    rs.Update();
}

void Players(data::Database& db, const char* table, const Team& t, const std::vector<Player>& players, size_t rows) {
    // The row count is fixed per table; more players than rows is a fixture error and throws
    // rather than dropping players.
    if (players.size() > rows) throw std::logic_error("too many players for " + t.name);
    for (size_t k = 0; k < rows; ++k) {
        // Rows past the given players are placeholders with no figures, so Add zeroes them and the
        // name is "0". For example, Northfield's two skaters take rows 0 and 1 of the 24, and rows
        // 2 to 23 are placeholders.
        Cells c = k < players.size() ? players[k].figures : Cells{};
        // ID and TEAM are set after the figures are copied, so they overwrite any ID or TEAM a
        // player's figures carry.
        c["ID"] = t.id;
        c["TEAM"] = t.name;
        c["PLAYER"] = k < players.size() ? players[k].name : "0";
        Add(db, table, c);
    }
}

}  // namespace

Team HarborCity() {
    return {.id = "1",
            .name = "Harbor City",
            .stats = {{"WINS", "5"}, {"LOSSES", "3"}, {"TIES", "1"}, {"HOMEWINS", "3"}, {"HOMELOSSES", "1"},
                      {"HOMETIES", "1"}, {"AWAYWINS", "2"}, {"AWAYLOSSES", "2"}, {"GF", "99"}, {"GA", "98"},
                      {"FO WON", "1"}, {"FO LOST", "7"}, {"PP%", "0.29"}, {"PK%", "0.125"}},
            .skaters = {{"Al Archer",
                         {{"GAMES", "9"}, {"G", "4"}, {"PPG", "1"}, {"SHG", "0"}, {"AST", "3"}, {"SOG", "20"},
                          {"GIVE", "2"}, {"TA/INT", "5"}, {"HIT", "7"}, {"BS/WS", "1"}, {"WDS", "3"}, {"PEN", "2"},
                          {"PIM", "4"}, {"+/-", "3"}, {"PTS", "7"}}},
                        {"0", {{"G", "50"}, {"PEN", "50"}}},
                        {"Bo Archer",
                         {{"GAMES", "8"}, {"G", "2"}, {"SHG", "1"}, {"AST", "1"}, {"SOG", "11"}, {"HIT", "2"},
                          {"PEN", "1"}, {"PIM", "2"}, {"+/-", "-2"}, {"PTS", "3"}, {"GAMESINJ", "2"}}},
                        {"Cy Archer", {{"GAMES", "9"}, {"AST", "4"}, {"PTS", "4"}}},
                        {"Di Archer", {{"GAMES", "1"}, {"+/-", "0.5"}}}},
            .goalies = {{"Gil Ambler",
                         {{"GAMES", "5"}, {"GA", "5"}, {"SOG", "30"}, {"SVS", "27"}, {"MIN", "150"}, {"PEN", "1"},
                          {"PIM", "2"}, {"AST", "1"}, {"EN", "1"}, {"WINS", "3"}, {"LOSSES", "1"}, {"TIES", "1"},
                          {"SV%", "0.5"}, {"GAA", "9.99"}}},
                        {"Van Ambler", {{"GAMES", "1"}, {"PIM", "2"}, {"GAMESINJ", "1"}}}}};
}

Team Northfield() {
    return {.id = "2",
            .name = "Northfield",
            .stats = {{"WINS", "1"}, {"PP%", "0.5"}, {"PK%", "0.75"}},
            .skaters = {{"Al Archer", {{"G", "30"}, {"+/-", "-9"}}}, {"Ed Hollis", {{"G", "1"}, {"GAMESINJ", "4"}}}},
            .goalies = {{"Gil Ambler", {{"MIN", "60"}, {"GA", "3"}}}}};
}

void MakeFile(const std::string& path, const std::vector<Team>& teams, bool withResults,
              const std::vector<Result>& results) {
    data::Database db = data::CreateLeagueFile(path, withResults);
    // Every row goes in one transaction, committed only after all teams and results; a throw from
    // Add leaves Commit unreached.
    data::Database::Transaction tx = db.BeginTransaction();
    for (const Team& t : teams) {
        if (t.teamInfo) Add(db, "TEAM INFO", {{"ID", t.id}, {"TEAM NAME", t.name}});
        if (t.teamStats) {
            Cells c = t.stats;
            c["ID"] = t.id;
            c["TEAMNAME"] = t.name;
            c["DIV"] = t.div;
            Add(db, "TEAMSTATS", c);
        }
        // The counts are 24 skater rows and 3 goalie rows per team, whatever the number of players
        // given.
        Players(db, "SKATERSTATS", t, t.skaters, 24);
        Players(db, "GOALIESTATS", t, t.goalies, 3);
    }
    for (const Result& r : results)
        Add(db, "RESULTS", {{"ID", r.id}, {"OPP", r.opp}, {"WONLOSS", r.wonLoss}, {"SCORE", r.score}});
    tx.Commit();
}

}  // namespace season_test
