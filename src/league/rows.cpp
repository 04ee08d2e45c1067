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
    if (const std::optional<tables::Lack> lack = tables::Lacking(db, t)) throw Refused(lack->ofTheFile());
    if (mustHaveRows && !db.HasRows(t.name)) throw NoRecords("the table \"" + t.name + "\" has no rows.");
}

std::vector<long> Find(data::Database& db, const tables::Table& t, const Match& match) {
    std::vector<long> found;
    data::Recordset rs = db.OpenTable(t.name);
    for (long place = 0; !rs.EOF_(); rs.MoveNext(), ++place)
        if (match(rs)) found.push_back(place);
    return found;
}

namespace {

// The one pass of FirstRows, telling `met` of each row asked for on it, as it is found.
template <class Met>
Found FindFirst(data::Database& db, const tables::Table& t, const std::vector<Wanted>& wanted, Met&& met) {
    Found found;
    for (const Wanted& w : wanted) found.emplace(w, std::nullopt);
    size_t left = found.size();
    if (left == 0) return found;  // nothing asked: not even the first page is read
    data::Recordset rs = db.OpenTable(t.name);
    for (long place = 0; left > 0 && !rs.EOF_(); rs.MoveNext(), ++place) {
        // Each read once a row, the player only for a row of a team asked for; only what
        // was asked of the row's team is looked at (the rows asked for are in team order).
        const std::optional<std::string> key = tables::TeamOf(t, rs);
        if (!key) continue;
        std::optional<std::string> player;
        bool read = false, first = false;
        for (auto it = found.lower_bound(Wanted{*key, ""}); it != found.end() && it->first.team == *key; ++it) {
            auto& [w, row] = *it;
            if (row || !tables::OfTeam(key, w.team)) continue;
            if (!read) player = rs.Value(t.playerColumn), read = true;
            if (player == w.player) row = place, --left, first = true;
        }
        if (first) met(rs);
    }
    return found;
}

// The row being met written by `edit`.
void EditHere(data::Recordset& rs, const tables::Table& t, const std::function<void(data::Recordset&)>& edit,
              const AfterRow& afterRow) {
    rs.Edit();
    edit(rs);
    rs.Update();
    if (afterRow) afterRow(t.name);
}

}  // namespace

Found FirstRows(data::Database& db, const tables::Table& t, const std::vector<Wanted>& wanted) {
    return FindFirst(db, t, wanted, [](data::Recordset&) {});
}

Found EditFirstRows(data::Database& db, const tables::Table& t, const std::vector<Wanted>& wanted,
                    const std::function<void(data::Recordset&)>& edit, const AfterRow& afterRow) {
    return FindFirst(db, t, wanted, [&](data::Recordset& rs) { EditHere(rs, t, edit, afterRow); });
}

std::optional<long> First(data::Database& db, const tables::Table& t, const Match& match) {
    data::Recordset rs = db.OpenTable(t.name);
    for (long place = 0; !rs.EOF_(); rs.MoveNext(), ++place)
        if (match(rs)) return place;
    return std::nullopt;
}

std::optional<long> EditFirst(data::Database& db, const tables::Table& t, const Match& match,
                              const std::function<void(data::Recordset&)>& edit, const AfterRow& afterRow) {
    data::Recordset rs = db.OpenTable(t.name);
    for (long place = 0; !rs.EOF_(); rs.MoveNext(), ++place)
        if (match(rs)) {
            EditHere(rs, t, edit, afterRow);
            return place;
        }
    return std::nullopt;
}

std::optional<long> FirstOfTeam(data::Database& db, const tables::Table& t, const std::string& id, const std::string& player) {
    const Wanted wanted{id, player};
    return FirstRows(db, t, {wanted}).at(wanted);
}

long EmptySlot(data::Database& db, const tables::Table& t, Kind k, const Team& team) {
    return Slot(FirstOfTeam(db, t, team.id, tables::kPlaceholder), t, k, team);
}

long Slot(const std::optional<long>& found, const tables::Table& t, Kind k, const Team& team) {
    if (found) return *found;
    throw Refused("\"" + team.name + "\" has no empty " + Of(k).word + " slot in \"" + t.name + "\".");
}

void Edit(data::Database& db, const tables::Table& t, const Edits& edits, const AfterRow& afterRow) {
    if (edits.empty()) return;
    data::Recordset rs = db.OpenTable(t.name);
    auto next = edits.begin();
    for (long place = 0; next != edits.end() && !rs.EOF_(); rs.MoveNext(), ++place) {
        if (place != next->first) continue;
        EditHere(rs, t, next->second, afterRow);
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

int EditWhere(data::Database& db, const tables::Table& t, const Match& match, const std::function<void(data::Recordset&)>& edit,
              const AfterRow& afterRow) {
    int edited = 0;
    for (data::Recordset rs = db.OpenTable(t.name); !rs.EOF_(); rs.MoveNext()) {
        if (!match(rs)) continue;
        EditHere(rs, t, edit, afterRow);
        ++edited;
    }
    return edited;
}

int DeleteWhere(data::Database& db, const tables::Table& t, const Match& match, const AfterRow& afterRow) {
    int deleted = 0;
    // MoveNext goes on from a deleted row to the one after it.
    for (data::Recordset rs = db.OpenTable(t.name); !rs.EOF_(); rs.MoveNext()) {
        if (!match(rs)) continue;
        rs.Delete();
        if (afterRow) afterRow(t.name);
        ++deleted;
    }
    return deleted;
}

}  // namespace rows
