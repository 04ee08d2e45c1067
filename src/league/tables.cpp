#include "league/tables.h"

#include <stdexcept>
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
const std::pair<const char*, Game> kTeamGame[] = {
    {"FO WON", RK_TEAM(lblFOWon)},
    {"FO LOST", RK_TEAM(lblFOLost)},
    {"PPG", RK_TEAM(lblPPG(0))},
    {"SHG", RK_TEAM(lblSHG(0))},
    {"PPCHANCE", RK_TEAM(lblPP)},
    // Power-play goals against: the other team's.
    {"PKG", [](Program& app, Side s, int) { return Figure(app.frmStats().side(Other(s)).lblPPG(0)); }},
    {"PKCHANCE", RK_TEAM(lblSH)},
};
const std::pair<const char*, Game> kSkaterGame[] = {
    {"GAMES", RK_ROW(txtGame)}, {"G", RK_ROW(lblG)},       {"PPG", RK_ROW(lblPPG)},   {"SHG", RK_ROW(lblSHG)},
    {"AST", RK_ROW(lblAst)},    {"SOG", RK_ROW(lblSog)},   {"GIVE", RK_ROW(lblGive)}, {"TA/INT", RK_ROW(lblTaInt)},
    {"HIT", RK_ROW(lblHit)},    {"BS/WS", RK_ROW(lblBsWs)}, {"WDS", RK_ROW(lblWds)},  {"PEN", RK_ROW(lblPen)},
    {"PIM", RK_ROW(lblPim)},    {"+/-", RK_ROW(txtPlusMinus)},
};
const std::pair<const char*, Game> kGoalieGame[] = {
    {"GAMES", RK_ROW(txtGameG)}, {"GA", RK_ROW(lblGa)},   {"SOG", RK_ROW(lblSogG)}, {"SVS", RK_ROW(lblSvs)},
    {"PEN", RK_ROW(lblPenG)},    {"PIM", RK_ROW(lblPimG)}, {"AST", RK_ROW(lblAstG)}, {"EN", RK_ROW(lblEN)},
    // Seconds in net, counted in minutes with their fraction.
    {"MIN", [](Program& app, Side s, int r) { return Figure(app.frmStats().side(s).txtMinG(r)) / 60; }},
};
#undef RK_ROW
#undef RK_TEAM

// LINES: the lineup sheet's slot box that each column saves.
const std::pair<const char*, lineup::Col> kLineBoxes[] = {
    {"LW1", lineup::LWEven}, {"LD1", lineup::LDEven}, {"C1", lineup::CEven},  {"RD1", lineup::RDEven},
    {"RW1", lineup::RWEven}, {"LW2", lineup::LWPP},   {"LD2", lineup::LDPP},  {"C2", lineup::CPP},
    {"RD2", lineup::RDPP},   {"RW2", lineup::RWPP},   {"LW3", lineup::LWSH},  {"LD3", lineup::LDSH},
    {"RD3", lineup::RDSH},   {"RW3", lineup::RWSH},
};

// TEAM INFO's cells in the store, element 1.
const std::pair<const char*, S::Cells S::*> kTeamCells[] = {
    {"TEAM NAME", &S::lblTeamName}, {"COL1", &S::lblCol1}, {"COL2", &S::lblCol2},
    {"COL3", &S::lblCol3},          {"COL4", &S::lblCol4},
};

// The table's columns as the schema lists them, with nothing yet said of them.
Table FromSchema(const char* name, const char* playerColumn = "") {
    const data::TableDef* def = data::FindLeagueTable(name);
    if (!def) throw std::logic_error(std::string("The league schema has no table \"") + name + "\".");
    Table t{def->name, {}, playerColumn};
    for (const data::ColumnDef& c : def->columns) t.columns.push_back({c.name, c.type});
    return t;
}

Column& At(Table& t, std::string_view name) {
    for (Column& c : t.columns)
        if (rt::EqualsNoCase(c.name, name)) return c;
    throw std::logic_error("The table \"" + t.name + "\" has no column \"" + std::string(name) + "\".");
}

template <class List>
void Games(Table& t, const List& list) {
    for (const auto& [name, game] : list) At(t, name).game = game;
}

// What ties a team's row to the team: its key and, where the row has one, the copy of
// its name.
void TeamOwned(Table& t, const char* nameColumn) {
    At(t, "ID").team = Team::Key;
    if (nameColumn) At(t, nameColumn).team = Team::Name;
}

// A roster table's columns that a placeholder row holds "0" in: all but the team's key
// and, where it stays with the slot, the copy of the team's name. A ratings row's TEAM goes
// with the player to the pool (as the team he was released from); a statistics row's stays.
void Blanked(Table& t, bool teamNameGoes) {
    for (Column& c : t.columns) c.blanked = c.team == Team::None || (c.team == Team::Name && teamNameGoes);
}

// A ratings table with the store's arrays of its kind of player.
Table Ratings(const char* name, const std::vector<RosterStore::Column>& store, bool teamOwned) {
    Table t = FromSchema(name, "NAME");
    for (const RosterStore::Column& s : store) {
        Column& c = At(t, s.name);
        c.cells = s.cells;
        c.zeroed = s.blanked;
    }
    if (teamOwned) {
        TeamOwned(t, "TEAM");
        Blanked(t, true);
    }
    return t;
}

// A statistics table: the player's season line, whose injury count the store keeps.
Table Statistics(const char* name, S::Cells S::*injury, bool teamOwned) {
    Table t = FromSchema(name, "PLAYER");
    At(t, "GAMESINJ").cells = injury;
    if (teamOwned) {
        TeamOwned(t, "TEAM");
        Blanked(t, false);
        for (Column& c : t.columns) c.figure = c.team == Team::None && c.name != t.playerColumn;
    }
    return t;
}

}  // namespace

const Column* Table::find(std::string_view column) const {
    for (const Column& c : columns)
        if (rt::EqualsNoCase(c.name, column)) return &c;
    return nullptr;
}

const Table& TeamInfo() {
    static const Table t = [] {
        Table t = FromSchema("TEAM INFO");
        TeamOwned(t, "TEAM NAME");
        for (const auto& [name, cells] : kTeamCells) At(t, name).cells = cells;
        return t;
    }();
    return t;
}

const Table& Skaters() {
    static const Table t = Ratings("SKATERS", RosterStore::skaterColumns(), true);
    return t;
}

const Table& Goalies() {
    static const Table t = [] {
        Table t = Ratings("GOALIES", RosterStore::goalieColumns(), true);
        for (int k = 0; k <= 5; ++k) At(t, "DLD" + std::to_string(k)).staysWithSlot = true;
        return t;
    }();
    return t;
}

const Table& SkaterStats() {
    static const Table t = [] {
        Table t = Statistics("SKATERSTATS", &S::lblInjury, true);
        Games(t, kSkaterGame);
        return t;
    }();
    return t;
}

const Table& GoalieStats() {
    static const Table t = [] {
        Table t = Statistics("GOALIESTATS", &S::lblInjuryG, true);
        Games(t, kGoalieGame);
        return t;
    }();
    return t;
}

const Table& TeamStats() {
    static const Table t = [] {
        Table t = FromSchema("TEAMSTATS");
        TeamOwned(t, "TEAMNAME");
        // Everything but the team's key, name and division.
        for (Column& c : t.columns) c.figure = c.team == Team::None && c.name != "DIV";
        Games(t, kTeamGame);
        return t;
    }();
    return t;
}

const Table& Results() {
    static const Table t = [] {
        Table t = FromSchema("RESULTS");
        At(t, "ID").team = Team::Key;
        return t;
    }();
    return t;
}

const Table& Lines() {
    static const Table t = [] {
        Table t = FromSchema("LINES");
        At(t, "ID").team = Team::Key;
        for (const auto& [name, box] : kLineBoxes) At(t, name).box = box;
        return t;
    }();
    return t;
}

// The pool's tables: no team owns their rows, and a signing deletes them rather than
// leaving placeholders.
const Table& FreeSkaters() {
    static const Table t = Ratings("FASKATERS", RosterStore::skaterColumns(), false);
    return t;
}

const Table& FreeGoalies() {
    static const Table t = Ratings("FAGOALIES", RosterStore::goalieColumns(), false);
    return t;
}

const Table& FreeSkaterStats() {
    static const Table t = Statistics("FASKATERSTATS", &S::lblInjury, false);
    return t;
}

const Table& FreeGoalieStats() {
    static const Table t = Statistics("FAGOALIESTATS", &S::lblInjuryG, false);
    return t;
}

const std::vector<const Table*>& All() {
    static const std::vector<const Table*> all = {
        &TeamInfo(), &Skaters(), &Goalies(),     &SkaterStats(), &GoalieStats(),     &TeamStats(),
        &Results(),  &Lines(),   &FreeSkaters(), &FreeGoalies(), &FreeSkaterStats(), &FreeGoalieStats(),
    };
    return all;
}

std::string MissingColumn(const Table& table, const data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (!rs.HasColumn(c.name)) return c.name;
    return "";
}

Row Read(const Table& table, data::Recordset& rs) {
    Row row;
    row.reserve(table.columns.size());
    for (const Column& c : table.columns) row.push_back(rs.Value(c.name));
    return row;
}

void CopyRow(const Table& fromTable, data::Recordset& from, const Table& toTable, data::Recordset& to, bool keepTeam) {
    std::vector<std::pair<const Column*, std::optional<std::string>>> values;
    for (const Column& c : toTable.columns) {
        if (keepTeam && c.team != Team::None) continue;
        if (fromTable.find(c.name)) values.emplace_back(&c, from.Value(c.name));
    }
    for (const auto& [c, value] : values) {
        if (value) to.Set(c->name, *value);
        else to.SetNull(c->name);
    }
}

void GiveToTeam(const Table& table, data::Recordset& rs, const std::string& id, const std::string& name) {
    for (const Column& c : table.columns) {
        if (c.team == Team::Key) rs.Set(c.name, id);
        if (c.team == Team::Name) rs.Set(c.name, name);
    }
}

std::optional<std::string> TeamOf(const Table& table, data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (c.team == Team::Key) return rs.Value(c.name);
    return std::nullopt;
}

void Blank(const Table& table, data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (c.blanked && !c.staysWithSlot) rs.Set(c.name, "0");
}

void ClearFigures(const Table& table, data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (c.figure) rs.Set(c.name, "0");
}

std::vector<std::string> Differences(const Table& aTable, data::Recordset& a, const Table& bTable, data::Recordset& b) {
    std::vector<std::string> differ;
    for (const Column& c : aTable.columns)
        if (bTable.find(c.name) && a.Value(c.name) != b.Value(c.name)) differ.push_back(c.name);
    return differ;
}

void Load(const Table& table, data::Recordset& rs, RosterStore& store, int slot) {
    std::vector<std::pair<ui::Label*, std::string>> cells;
    for (const Column& c : table.columns) {
        if (!c.cells) continue;
        std::optional<std::string> value = rs.Value(c.name);
        if (!value)
            throw NullValue("The column \"" + c.name + "\" of \"" + table.name + "\" is empty (Null); a cell holds text.");
        cells.emplace_back(&(store.*c.cells)(slot), std::move(*value));
    }
    for (auto& [cell, text] : cells) cell->Caption = std::move(text);
}

void Save(const Table& table, const RosterStore& store, int slot, data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (c.cells) rs.Set(c.name, (store.*c.cells)(slot).Caption);
}

}  // namespace tables
