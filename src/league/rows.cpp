#include "league/rows.h"

namespace rows {

const KindTables& Of(Kind k) {
    static const KindTables skater{tables::Skaters(),
                                   tables::SkaterStats(),
                                   tables::FreeSkaters(),
                                   tables::FreeSkaterStats(),
                                   kTeamSkaters,
                                   "skater",
                                   {"GAMES", "G", "PPG", "SHG", "AST", "SOG", "GIVE", "TA/INT", "HIT", "BS/WS", "WDS",
                                    "PEN", "PIM", "+/-", "PTS", "GAMESINJ"}};
    static const KindTables goalie{tables::Goalies(),
                                   tables::GoalieStats(),
                                   tables::FreeGoalies(),
                                   tables::FreeGoalieStats(),
                                   kTeamGoalies,
                                   "goalie",
                                   {"GAMES", "GA", "SOG", "SVS", "PEN", "PIM", "AST", "MIN", "SV%", "GAA", "WINS",
                                    "LOSSES", "TIES", "EN", "GAMESINJ"}};
    return k == Kind::Skater ? skater : goalie;
}

void Check(data::Database& db, const tables::Table& t, bool mustHaveRows) {
    if (!db.TableExists(t.name)) throw Refused("the data file has no table \"" + t.name + "\".");
    data::Recordset rs = db.OpenTable(t.name);
    if (const std::string missing = tables::MissingColumn(t, rs); !missing.empty())
        throw Refused("the table \"" + t.name + "\" has no column \"" + missing + "\".");
    if (mustHaveRows && rs.RecordCount() == 0) throw NoRecords("the table \"" + t.name + "\" has no rows.");
}

std::vector<long> Find(data::Database& db, const tables::Table& t, const std::function<bool(data::Recordset&)>& match) {
    std::vector<long> found;
    data::Recordset rs = db.OpenTable(t.name);
    for (long place = 0; !rs.EOF_(); rs.MoveNext(), ++place)
        if (match(rs)) found.push_back(place);
    return found;
}

std::optional<long> FirstOfTeam(data::Database& db, const tables::Table& t, const std::string& id, const std::string& player) {
    const std::vector<long> found = Find(db, t, [&](data::Recordset& rs) {
        return tables::TeamOf(t, rs) == id && rs.Value(t.playerColumn) == player;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

long EmptySlot(data::Database& db, const tables::Table& t, Kind k, const Team& team) {
    if (const std::optional<long> place = FirstOfTeam(db, t, team.id, tables::kPlaceholder)) return *place;
    throw Refused("\"" + team.name + "\" has no empty " + Of(k).word + " slot in \"" + t.name + "\".");
}

void Edit(data::Database& db, const tables::Table& t, const Edits& edits, const AfterRow& afterRow) {
    if (edits.empty()) return;
    data::Recordset rs = db.OpenTable(t.name);
    auto next = edits.begin();
    for (long place = 0; next != edits.end() && !rs.EOF_(); rs.MoveNext(), ++place) {
        if (place != next->first) continue;
        rs.Edit();
        next->second(rs);
        rs.Update();
        if (afterRow) afterRow(t.name);
        ++next;
    }
}

void Delete(data::Database& db, const tables::Table& t, const std::set<long>& places, const AfterRow& afterRow) {
    if (places.empty()) return;
    data::Recordset rs = db.OpenTable(t.name);
    auto next = places.begin();
    // A deleted row keeps its place until the cursor moves on, so the count goes on.
    for (long place = 0; next != places.end() && !rs.EOF_(); rs.MoveNext(), ++place) {
        if (place != *next) continue;
        rs.Delete();
        if (afterRow) afterRow(t.name);
        ++next;
    }
}

}  // namespace rows
