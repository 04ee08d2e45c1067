#include "season_file.h"

#include <stdexcept>

#include "platform/data/schema.h"

namespace season_test {

namespace {

// One new row: the cells given, "0" in every other number column ("0.00" in GAA).
void Add(data::Database& db, const std::string& table, const Cells& cells) {
    const data::TableDef* def = data::FindLeagueTable(table);
    if (!def) throw std::logic_error("no table " + table);
    data::Recordset rs = db.OpenTable(table);
    rs.AddNew();
    for (const data::ColumnDef& c : def->columns) {
        auto it = cells.find(c.name);
        if (it != cells.end()) rs.Set(c.name, it->second);
        else if (c.type == data::ColumnType::Number) rs.Set(c.name, "0");
        else if (c.name == "GAA") rs.Set(c.name, "0.00");
    }
    for (const auto& [column, value] : cells)
        if (!def->Find(column)) throw std::logic_error("no column " + column + " in " + table);
    rs.Update();
}

void Players(data::Database& db, const char* table, const Team& t, const std::vector<Player>& players, size_t rows) {
    if (players.size() > rows) throw std::logic_error("too many players for " + t.name);
    for (size_t k = 0; k < rows; ++k) {
        Cells c = k < players.size() ? players[k].figures : Cells{};
        c["ID"] = t.id;
        c["TEAM"] = t.name;
        c["PLAYER"] = k < players.size() ? players[k].name : "0";
        Add(db, table, c);
    }
}

}  // namespace

void MakeFile(const std::string& path, const std::vector<Team>& teams, bool withResults,
              const std::vector<Result>& results) {
    data::Database db = data::CreateLeagueFile(path, withResults);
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
        Players(db, "SKATERSTATS", t, t.skaters, 24);
        Players(db, "GOALIESTATS", t, t.goalies, 3);
    }
    for (const Result& r : results)
        Add(db, "RESULTS", {{"ID", r.id}, {"OPP", r.opp}, {"WONLOSS", r.wonLoss}, {"SCORE", r.score}});
    tx.Commit();
}

}  // namespace season_test
