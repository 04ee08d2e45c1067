#include "league/tables.h"

#include <stdexcept>
#include <utility>

#include "platform/runtime/basic.h"

namespace tables {

namespace {

// The league schema's table of that name.
const data::TableDef& SchemaTable(const char* name) {
    const data::TableDef* def = data::FindLeagueTable(name);
    if (!def) throw std::logic_error(std::string("The league schema has no table \"") + name + "\".");
    return *def;
}

// The table's columns as the schema lists them, with nothing yet said of them.
Table FromSchema(const data::TableDef& def, const char* playerColumn = "") {
    Table t{def.name, {}, playerColumn};
    for (const data::ColumnDef& c : def.columns) t.columns.push_back({c.name, c.type});
    return t;
}
Table FromSchema(const char* name, const char* playerColumn = "") { return FromSchema(SchemaTable(name), playerColumn); }

Column& At(Table& t, std::string_view name) {
    for (Column& c : t.columns)
        if (rt::EqualsNoCase(c.name, name)) return c;
    throw std::logic_error("The table \"" + t.name + "\" has no column \"" + std::string(name) + "\".");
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

// A ratings table: the player's ratings card.
Table Ratings(const char* name, bool teamOwned) {
    Table t = FromSchema(name, "NAME");
    if (teamOwned) {
        TeamOwned(t, "TEAM");
        Blanked(t, true);
    }
    return t;
}

// A statistics table: the player's season line.
Table Statistics(const char* name, bool teamOwned) { return StatisticsOf(SchemaTable(name), teamOwned); }

}  // namespace

Table StatisticsOf(const data::TableDef& def, bool teamOwned) {
    Table t = FromSchema(def, "PLAYER");
    if (teamOwned) {
        TeamOwned(t, "TEAM");
        Blanked(t, false);
        for (Column& c : t.columns) c.figure = c.team == Team::None && c.name != t.playerColumn;
    }
    return t;
}

const Column* Table::find(std::string_view column) const {
    for (const Column& c : columns)
        if (rt::EqualsNoCase(c.name, column)) return &c;
    return nullptr;
}

const Table& TeamInfo() {
    static const Table t = [] {
        Table t = FromSchema("TEAM INFO");
        TeamOwned(t, "TEAM NAME");
        return t;
    }();
    return t;
}

const Table& Skaters() {
    static const Table t = Ratings("SKATERS", true);
    return t;
}

const Table& Goalies() {
    static const Table t = [] {
        Table t = Ratings("GOALIES", true);
        for (int k = 0; k <= 5; ++k) At(t, "DLD" + std::to_string(k)).staysWithSlot = true;
        return t;
    }();
    return t;
}

const Table& SkaterStats() {
    static const Table t = Statistics("SKATERSTATS", true);
    return t;
}

const Table& GoalieStats() {
    static const Table t = Statistics("GOALIESTATS", true);
    return t;
}

const Table& TeamStats() {
    static const Table t = [] {
        Table t = FromSchema("TEAMSTATS");
        TeamOwned(t, "TEAMNAME");
        // Everything but the team's key, name and division.
        for (Column& c : t.columns) c.figure = c.team == Team::None && c.name != "DIV";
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
        return t;
    }();
    return t;
}

// The pool's tables: no team owns their rows, and a signing deletes them rather than
// leaving placeholders.
const Table& FreeSkaters() {
    static const Table t = Ratings("FASKATERS", false);
    return t;
}

const Table& FreeGoalies() {
    static const Table t = Ratings("FAGOALIES", false);
    return t;
}

const Table& FreeSkaterStats() {
    static const Table t = Statistics("FASKATERSTATS", false);
    return t;
}

const Table& FreeGoalieStats() {
    static const Table t = Statistics("FAGOALIESTATS", false);
    return t;
}

const std::vector<const Table*>& All() {
    static const std::vector<const Table*> all = {
        &TeamInfo(), &Skaters(), &Goalies(),     &SkaterStats(), &GoalieStats(),     &TeamStats(),
        &Results(),  &Lines(),   &FreeSkaters(), &FreeGoalies(), &FreeSkaterStats(), &FreeGoalieStats(),
    };
    return all;
}

std::string Lack::ofIt() const {
    if (column.empty()) return "it has no table \"" + table + "\".";
    return "its table \"" + table + "\" has no column \"" + column + "\".";
}

std::string Lack::ofTheFile() const {
    if (column.empty()) return "the data file has no table \"" + table + "\".";
    return "the table \"" + table + "\" has no column \"" + column + "\".";
}

namespace {

// Whether `names` holds `column`, ignoring case, as a recordset finds its columns.
bool Holds(const std::vector<std::string>& names, std::string_view column) {
    for (const std::string& n : names)
        if (rt::EqualsNoCase(n, column)) return true;
    return false;
}

}  // namespace

// Only the schema is read: a check runs before every write, and the rows are not its business.
std::optional<Lack> Lacking(data::Database& db, const std::string& table, const std::vector<std::string>& columns) {
    if (!db.TableExists(table)) return Lack{table, ""};
    const std::vector<std::string> names = db.ColumnNames(table);
    for (const std::string& c : columns)
        if (!Holds(names, c)) return Lack{table, c};
    return std::nullopt;
}

std::optional<Lack> Lacking(data::Database& db, const Table& table) {
    if (!db.TableExists(table.name)) return Lack{table.name, ""};
    const std::vector<std::string> names = db.ColumnNames(table.name);
    for (const Column& c : table.columns)
        if (!Holds(names, c.name)) return Lack{table.name, c.name};
    return std::nullopt;
}

Row Read(const Table& table, data::Recordset& rs) {
    Row row;
    row.reserve(table.columns.size());
    for (const Column& c : table.columns) row.push_back(rs.Value(c.name));
    return row;
}

std::optional<std::string> ValueOf(const Table& table, const Row& row, std::string_view column) {
    const Column* c = table.find(column);
    if (!c) return std::nullopt;
    const size_t at = static_cast<size_t>(c - table.columns.data());
    return at < row.size() ? row[at] : std::nullopt;
}

void CopyRow(const Table& fromTable, const Row& from, const Table& toTable, data::Recordset& to, bool keepTeam) {
    for (const Column& c : toTable.columns) {
        if (keepTeam && c.team != Team::None) continue;
        if (!fromTable.find(c.name)) continue;
        if (const std::optional<std::string> value = ValueOf(fromTable, from, c.name)) to.Set(c.name, *value);
        else to.SetNull(c.name);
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

bool OfTeam(const Table& table, data::Recordset& rs, std::string_view id) { return !id.empty() && OfTeam(TeamOf(table, rs), id); }

bool OfTeam(const std::optional<std::string>& key, std::string_view id) { return !id.empty() && key && *key == id; }

void Blank(const Table& table, data::Recordset& rs) {
    for (const Column& c : table.columns)
        if (c.blanked && !c.staysWithSlot) rs.Set(c.name, kPlaceholder);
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

}  // namespace tables
