#include "league/table_binding.h"

#include <map>
#include <utility>

#include "app/program.h"
#include "game/flow/cell_count.h"
#include "game/flow/frm_stats.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

namespace tables {

namespace {

using S = RosterStore;

// A figure of the side's box score: a cell of the team's own, or of the player's row.
double Figure(const ui::Label& cell) { return Num(cell.Caption); }
double Figure(const ui::TextBox& cell) { return Num(cell.Text.get()); }
#define RK_TEAM(cell) [](Program& app, Side s, int) { return Figure(app.frmStats().side(s).cell); }
#define RK_ROW(family) [](Program& app, Side s, int r) { return Figure(app.frmStats().side(s).family(r)); }

// What a game adds to each column, from the box score.
using Game = double (*)(Program&, Side, int);
const std::vector<std::pair<const char*, Game>> kTeamGame = {
    {"FO WON", RK_TEAM(lblFOWon)},
    {"FO LOST", RK_TEAM(lblFOLost)},
    {"PPG", RK_TEAM(lblPPG(0))},
    {"SHG", RK_TEAM(lblSHG(0))},
    {"PPCHANCE", RK_TEAM(lblPP)},
    // Power-play goals against: the other team's.
    {"PKG", [](Program& app, Side s, int) { return Figure(app.frmStats().side(Other(s)).lblPPG(0)); }},
    {"PKCHANCE", RK_TEAM(lblSH)},
};
const std::vector<std::pair<const char*, Game>> kSkaterGame = {
    {"GAMES", RK_ROW(txtGame)}, {"G", RK_ROW(lblG)},       {"PPG", RK_ROW(lblPPG)},   {"SHG", RK_ROW(lblSHG)},
    {"AST", RK_ROW(lblAst)},    {"SOG", RK_ROW(lblSog)},   {"GIVE", RK_ROW(lblGive)}, {"TA/INT", RK_ROW(lblTaInt)},
    {"HIT", RK_ROW(lblHit)},    {"BS/WS", RK_ROW(lblBsWs)}, {"WDS", RK_ROW(lblWds)},  {"PEN", RK_ROW(lblPen)},
    {"PIM", RK_ROW(lblPim)},    {"+/-", RK_ROW(txtPlusMinus)},
};
const std::vector<std::pair<const char*, Game>> kGoalieGame = {
    {"GAMES", RK_ROW(txtGameG)}, {"GA", RK_ROW(lblGa)},   {"SOG", RK_ROW(lblSogG)}, {"SVS", RK_ROW(lblSvs)},
    {"PEN", RK_ROW(lblPenG)},    {"PIM", RK_ROW(lblPimG)}, {"AST", RK_ROW(lblAstG)}, {"EN", RK_ROW(lblEN)},
    // Seconds in net, counted in minutes with their fraction.
    {"MIN", [](Program& app, Side s, int r) { return Figure(app.frmStats().side(s).txtMinG(r)) / 60; }},
};
#undef RK_ROW
#undef RK_TEAM

// LINES: the lineup sheet's slot box that each column saves.
const std::vector<std::pair<const char*, lineup::Col>> kLineBoxes = {
    {"LW1", lineup::LWEven}, {"LD1", lineup::LDEven}, {"C1", lineup::CEven},  {"RD1", lineup::RDEven},
    {"RW1", lineup::RWEven}, {"LW2", lineup::LWPP},   {"LD2", lineup::LDPP},  {"C2", lineup::CPP},
    {"RD2", lineup::RDPP},   {"RW2", lineup::RWPP},   {"LW3", lineup::LWSH},  {"LD3", lineup::LDSH},
    {"RD3", lineup::RDSH},   {"RW3", lineup::RWSH},
};

// The store's cells of each column of a table.
using Cells = std::vector<std::pair<std::string, S::Cells S::*>>;
// TEAM INFO's cells in the store, element 1.
const Cells kTeamCells = {
    {"TEAM NAME", &S::lblTeamName}, {"COL1", &S::lblCol1}, {"COL2", &S::lblCol2},
    {"COL3", &S::lblCol3},          {"COL4", &S::lblCol4},
};

Cells Of(const std::vector<RosterStore::Column>& store) {
    Cells cells;
    for (const RosterStore::Column& c : store) cells.emplace_back(c.name, c.cells);
    return cells;
}
// A season line's injury count, which the store keeps.
Cells Injury(S::Cells S::*cells) { return {{"GAMESINJ", cells}}; }

// What of one table reaches a window, by column name.
struct Sources {
    Cells cells;
    std::vector<std::pair<const char*, Game>> games;
    std::vector<std::pair<const char*, lineup::Col>> boxes;
};

// The table's bindings in its column order; a name the table lacks is a fault of the lists.
std::vector<Binding> Bind(const Table& t, const Sources& from) {
    std::vector<Binding> bound(t.columns.size());
    for (size_t i = 0; i < t.columns.size(); ++i) bound[i].column = &t.columns[i];
    auto at = [&](std::string_view name) -> Binding& {
        if (const Column* c = t.find(name)) return bound[static_cast<size_t>(c - t.columns.data())];
        throw std::logic_error("The table \"" + t.name + "\" has no column \"" + std::string(name) + "\".");
    };
    for (const auto& [name, cells] : from.cells) at(name).cells = cells;
    for (const auto& [name, game] : from.games) at(name).game = game;
    for (const auto& [name, box] : from.boxes) at(name).box = box;
    std::erase_if(bound, [](const Binding& b) { return !b.cells && !b.game && b.box < 0; });
    return bound;
}

}  // namespace

const std::vector<Binding>& Bound(const Table& table) {
    static const std::map<const Table*, std::vector<Binding>> all = [] {
        const Cells skater = Of(RosterStore::skaterColumns()), goalie = Of(RosterStore::goalieColumns());
        std::map<const Table*, std::vector<Binding>> m;
        for (const auto& [t, from] : std::vector<std::pair<const Table*, Sources>>{
                 {&TeamInfo(), {kTeamCells, {}, {}}},
                 {&Skaters(), {skater, {}, {}}},
                 {&Goalies(), {goalie, {}, {}}},
                 {&SkaterStats(), {Injury(&S::lblInjury), kSkaterGame, {}}},
                 {&GoalieStats(), {Injury(&S::lblInjuryG), kGoalieGame, {}}},
                 {&TeamStats(), {{}, kTeamGame, {}}},
                 {&Lines(), {{}, {}, kLineBoxes}},
                 {&FreeSkaters(), {skater, {}, {}}},
                 {&FreeGoalies(), {goalie, {}, {}}},
                 {&FreeSkaterStats(), {Injury(&S::lblInjury), {}, {}}},
                 {&FreeGoalieStats(), {Injury(&S::lblInjuryG), {}, {}}},
             })
            m[t] = Bind(*t, from);
        return m;
    }();
    static const std::vector<Binding> none;
    const auto found = all.find(&table);
    return found == all.end() ? none : found->second;
}

void Load(const Table& table, const Row& row, RosterStore& store, int slot) {
    std::vector<std::pair<ui::Label*, std::string>> cells;
    for (const Binding& b : Bound(table)) {
        if (!b.cells) continue;
        std::optional<std::string> value = ValueOf(table, row, b.column->name);
        if (!value)
            throw NullValue("The column \"" + b.column->name + "\" of \"" + table.name +
                            "\" is empty (Null); a cell holds text.");
        cells.emplace_back(&(store.*b.cells)(slot), std::move(*value));
    }
    for (auto& [cell, text] : cells) cell->Caption = std::move(text);
}

Row StoreRow(const Table& table, const RosterStore& store, int slot) {
    Row row(table.columns.size());
    for (const Binding& b : Bound(table))
        if (b.cells) row[static_cast<size_t>(b.column - table.columns.data())] = (store.*b.cells)(slot).Caption;
    return row;
}

}  // namespace tables
