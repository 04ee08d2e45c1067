#include "transactions/release.h"

#include <set>
#include <stdexcept>

#include "platform/runtime/basic.h"

namespace release {

namespace {

using tables::kPlaceholder;
using rows::KindTables;
using rows::Of;

constexpr Kind kKinds[] = {Kind::Skater, Kind::Goalie};

// One row of the team in a roster table: its place in table order, its player, and (in
// a statistics table) its season line.
struct TeamRow {
    long position;
    std::optional<std::string> player;
    Line line;
    bool taken = false;
};

std::vector<TeamRow> TeamRows(data::Database& db, const tables::Table& t, const std::string& id,
                              const std::vector<std::string>* line) {
    std::vector<TeamRow> rows;
    data::Recordset rs = db.OpenTable(t.name);
    for (long position = 0; !rs.EOF_(); rs.MoveNext(), ++position) {
        if (!tables::OfTeam(t, rs, id)) continue;
        TeamRow row{position, rs.Value(t.playerColumn), {}};
        if (line)
            for (const std::string& column : *line) row.line.push_back(rs.Text(column));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The first row not yet taken that bears the player's name; it is taken.
TeamRow* Take(std::vector<TeamRow>& rows, const std::string& name) {
    for (TeamRow& r : rows)
        if (!r.taken && r.player == name) {
            r.taken = true;
            return &r;
        }
    return nullptr;
}

// What the release writes for one kind of player.
struct KindPlan {
    std::vector<const Leaving*> players;                // in the order given
    std::vector<std::optional<Line>> lines;             // each player's season line
    std::set<long> ratingsRows, statsRows;              // the rows that become placeholders
};

void AddPoolLines(data::Database& db, const KindTables& k, const KindPlan& plan,
                  const std::vector<std::vector<double>>& figures, const std::function<void(const std::string&)>& afterRow) {
    if (plan.players.empty()) return;
    const tables::Table& t = k.poolStats;
    data::Recordset rs = db.OpenTable(t.name);
    for (size_t p = 0; p < plan.players.size(); ++p) {
        rs.AddNew();
        rs.Set(t.playerColumn, plan.players[p]->name);
        for (size_t c = 0; c < k.line.size(); ++c) rs.SetNumber(k.line[c], figures[p][c]);
        rs.Update();
        if (afterRow) afterRow(t.name);
    }
}

void AddPoolRatings(data::Database& db, const KindTables& k, const KindPlan& plan,
                    const std::function<void(const std::string&)>& afterRow) {
    if (plan.players.empty()) return;
    const tables::Table& t = k.pool;
    data::Recordset rs = db.OpenTable(t.name);
    for (const Leaving* p : plan.players) {
        rs.AddNew();
        tables::CopyRow(t, p->ratings, t, rs);
        rs.Update();
        if (afterRow) afterRow(t.name);
    }
}

void BlankRows(data::Database& db, const tables::Table& t, const std::set<long>& places,
               const std::function<void(const std::string&)>& afterRow) {
    rows::Edits edits;
    for (long place : places) edits[place] = [&t](data::Recordset& rs) { tables::Blank(t, rs); };
    rows::Edit(db, t, edits, afterRow);
}

}  // namespace

std::vector<std::optional<Line>> Release(data::Database& db, const Team& team, const std::vector<Leaving>& players,
                                         bool wholeTeam, const rows::AfterRow& afterRow) {
    const std::string& id = team.id;
    KindPlan plans[2];
    auto planOf = [&](Kind k) -> KindPlan& { return plans[k == Kind::Skater ? 0 : 1]; };
    for (const Leaving& p : players) planOf(p.kind).players.push_back(&p);

    // The transaction holds the file's write lock from the first read on, so the rows
    // found are the rows written.
    data::Database::Transaction tx = db.BeginTransaction();
    for (Kind kind : kKinds) {
        KindPlan& plan = planOf(kind);
        if (plan.players.empty() && !wholeTeam) continue;
        const KindTables& k = Of(kind);
        rows::Check(db, k.ratings, true);
        rows::Check(db, k.stats, true);
        rows::Check(db, k.pool, false);
        rows::Check(db, k.poolStats, false);
    }

    std::vector<std::vector<double>> figures[2];
    for (Kind kind : kKinds) {
        KindPlan& plan = planOf(kind);
        if (plan.players.empty() && !wholeTeam) continue;
        const KindTables& k = Of(kind);
        std::vector<TeamRow> ratings = TeamRows(db, k.ratings, id, nullptr);
        std::vector<TeamRow> stats = TeamRows(db, k.stats, id, &k.line);
        for (const Leaving* p : plan.players) {
            const std::string& name = p->name;
            const TeamRow* row = Take(ratings, name);
            if (!row)
                throw Refused("\"" + name + "\" is not a " + k.word + " of \"" + team.name + "\" in \"" + k.ratings.name + "\".");
            plan.ratingsRows.insert(row->position);
            // A player without a season line goes to the pool with a line of zeros.
            const TeamRow* line = Take(stats, name);
            plan.lines.push_back(line ? std::optional<Line>(line->line) : std::nullopt);
            if (line) plan.statsRows.insert(line->position);
        }
        if (wholeTeam) {
            // Every row of the team becomes a placeholder: a player still on it would be lost.
            for (const TeamRow& r : ratings) {
                if (!r.taken && r.player != kPlaceholder)
                    throw Refused("\"" + team.name + "\" has a " + k.word + ", \"" + r.player.value_or("") +
                                  "\", that the window does not show; choose the team again.");
                plan.ratingsRows.insert(r.position);
            }
            for (const TeamRow& r : stats) plan.statsRows.insert(r.position);
        }
        for (size_t p = 0; p < plan.players.size(); ++p) {
            std::vector<double>& numbers = figures[kind == Kind::Skater ? 0 : 1].emplace_back(k.line.size(), 0.0);
            if (!plan.lines[p]) continue;
            for (size_t c = 0; c < k.line.size(); ++c) {
                try {
                    numbers[c] = rt::Val((*plan.lines[p])[c]);
                } catch (const std::overflow_error&) {
                    throw Refused("the " + k.line[c] + " of \"" + plan.players[p]->name + "\" in \"" + k.stats.name +
                                  "\" is too large a number.");
                }
            }
        }
    }

    // The pool's season lines, the skaters' ratings and rows, then the goalies'.
    const KindTables &skater = Of(Kind::Skater), &goalie = Of(Kind::Goalie);
    AddPoolLines(db, skater, plans[0], figures[0], afterRow);
    AddPoolLines(db, goalie, plans[1], figures[1], afterRow);
    AddPoolRatings(db, skater, plans[0], afterRow);
    BlankRows(db, skater.ratings, plans[0].ratingsRows, afterRow);
    BlankRows(db, skater.stats, plans[0].statsRows, afterRow);
    AddPoolRatings(db, goalie, plans[1], afterRow);
    BlankRows(db, goalie.ratings, plans[1].ratingsRows, afterRow);
    BlankRows(db, goalie.stats, plans[1].statsRows, afterRow);
    tx.Commit();

    std::vector<std::optional<Line>> lines;
    size_t next[2] = {0, 0};
    for (const Leaving& p : players) {
        const int k = p.kind == Kind::Skater ? 0 : 1;
        lines.push_back(plans[k].lines[next[k]++]);
    }
    return lines;
}

}  // namespace release
