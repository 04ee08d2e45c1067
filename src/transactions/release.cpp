#include "transactions/release.h"

#include <set>
#include <stdexcept>

#include "platform/runtime/basic.h"

namespace release {

namespace {

using tables::kPlaceholder;
using rows::KindTables;

constexpr Kind kKinds[] = {Kind::Skater, Kind::Goalie};

// One row of the team in a roster table: its place in table order, its player, and (in
// a statistics table) the whole row.
struct TeamRow {
    long position;
    std::optional<std::string> player;
    tables::Row values;
    bool taken = false;
};

std::vector<TeamRow> TeamRows(data::Database& db, const tables::Table& t, const std::string& id, bool whole) {
    std::vector<TeamRow> rows;
    data::Recordset rs = db.OpenTable(t.name);
    for (long position = 0; !rs.EOF_(); rs.MoveNext(), ++position) {
        if (!tables::OfTeam(t, rs, id)) continue;
        rows.push_back({position, rs.Value(t.playerColumn), whole ? tables::Read(t, rs) : tables::Row{}});
    }
    return rows;
}

// The season line as the window shows it, a Null as "".
Line ShownLine(const KindTables& k, const tables::Row& row) {
    Line line;
    for (const std::string& column : k.line) line.push_back(tables::ValueOf(k.stats, row, column).value_or(""));
    return line;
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

// A figure of the pool's season line: the column, and the number its text begins with.
struct PoolFigure {
    std::string column;
    double number = 0;
};

// What the release writes for one kind of player.
struct KindPlan {
    std::vector<const Leaving*> players;                // in the order given
    std::vector<std::optional<Line>> lines;             // each player's season line as shown
    std::vector<std::vector<PoolFigure>> poolLines;     // and as it goes to the pool
    std::set<long> ratingsRows, statsRows;              // the rows that become placeholders
};

// Every season figure of his team row (the description's) that the pool's line has too, as
// a number: 0 for a Null or a text that does not begin with one, and 0 in every figure
// when he has no row.
std::vector<PoolFigure> PoolLine(const KindTables& k, const std::string& player, const TeamRow* row) {
    std::vector<PoolFigure> figures;
    for (const tables::Column& c : k.stats.columns) {
        if (!c.figure || !k.poolStats.find(c.name)) continue;
        PoolFigure& f = figures.emplace_back(PoolFigure{c.name});
        if (!row) continue;
        try {
            f.number = rt::Val(tables::ValueOf(k.stats, row->values, c.name).value_or(""));
        } catch (const std::overflow_error&) {
            throw Refused("the " + c.name + " of \"" + player + "\" in \"" + k.stats.name + "\" is too large a number.");
        }
    }
    return figures;
}

void AddPoolLines(data::Database& db, const KindTables& k, const KindPlan& plan,
                  const std::function<void(const std::string&)>& afterRow) {
    if (plan.players.empty()) return;
    const tables::Table& t = k.poolStats;
    data::Recordset rs = db.OpenTable(t.name);
    for (size_t p = 0; p < plan.players.size(); ++p) {
        rs.AddNew();
        rs.Set(t.playerColumn, plan.players[p]->name);
        for (const PoolFigure& f : plan.poolLines[p]) rs.SetNumber(f.column, f.number);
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
                                         bool wholeTeam, const rows::AfterRow& afterRow, const Kinds& kinds) {
    const std::string& id = team.id;
    KindPlan plans[2];
    const KindTables* tablesOf[2] = {&kinds.skater, &kinds.goalie};
    auto at = [](Kind k) { return k == Kind::Skater ? 0 : 1; };
    for (const Leaving& p : players) plans[at(p.kind)].players.push_back(&p);

    // The transaction holds the file's write lock from the first read on, so the rows
    // found are the rows written.
    data::Database::Transaction tx = db.BeginTransaction();
    for (Kind kind : kKinds) {
        KindPlan& plan = plans[at(kind)];
        if (plan.players.empty() && !wholeTeam) continue;
        const KindTables& k = *tablesOf[at(kind)];
        rows::Check(db, k.ratings, true);
        rows::Check(db, k.stats, true);
        rows::Check(db, k.pool, false);
        rows::Check(db, k.poolStats, false);
    }

    for (Kind kind : kKinds) {
        KindPlan& plan = plans[at(kind)];
        if (plan.players.empty() && !wholeTeam) continue;
        const KindTables& k = *tablesOf[at(kind)];
        std::vector<TeamRow> ratings = TeamRows(db, k.ratings, id, false);
        std::vector<TeamRow> stats = TeamRows(db, k.stats, id, true);
        std::vector<const TeamRow*> found;  // each player's season line
        for (const Leaving* p : plan.players) {
            const std::string& name = p->name;
            const TeamRow* row = Take(ratings, name);
            if (!row)
                throw Refused("\"" + name + "\" is not a " + k.word + " of \"" + team.name + "\" in \"" + k.ratings.name + "\".");
            plan.ratingsRows.insert(row->position);
            // A player without a season line goes to the pool with a line of zeros.
            const TeamRow* line = Take(stats, name);
            plan.lines.push_back(line ? std::optional<Line>(ShownLine(k, line->values)) : std::nullopt);
            found.push_back(line);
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
        for (size_t p = 0; p < plan.players.size(); ++p) plan.poolLines.push_back(PoolLine(k, plan.players[p]->name, found[p]));
    }

    // The pool's season lines, the skaters' ratings and rows, then the goalies'.
    const KindTables &skater = kinds.skater, &goalie = kinds.goalie;
    AddPoolLines(db, skater, plans[0], afterRow);
    AddPoolLines(db, goalie, plans[1], afterRow);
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
        const int k = at(p.kind);
        lines.push_back(plans[k].lines[next[k]++]);
    }
    return lines;
}

}  // namespace release
