#include "postgame/season_tables.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "league/tables.h"
#include "platform/data/schema.h"
#include "platform/runtime/basic.h"

namespace season {

namespace {

double Goals(const TeamGame& g) { return rt::Val(g.goalsText); }
double OpponentGoals(const TeamGame& g) { return rt::Val(g.opponentGoalsText); }

// A skater's points are his goals and assists together.
constexpr const char* kPoints = "PTS";
constexpr const char* kPointsOf[] = {"G", "AST"};

// The value of a count, or of the new total, named by its column (ignoring case, as the
// file names columns). The counts come from the box score's description of every column
// the save reads, so one that is missing is a fault of the program, not of the file.
template <class List>
double ByColumn(const List& list, std::string_view column) {
    for (const auto& c : list)
        if (rt::EqualsNoCase(c.column, column)) return c.value;
    throw std::logic_error("The game's figures hold nothing for the column \"" + std::string(column) + "\".");
}

// Adds each count to its column of the row being edited; the new totals.
Counts AddCounts(data::Recordset& rs, const Counts& counts) {
    Counts totals;
    for (const Count& c : counts) totals.push_back({c.column, rs.Add(c.column, c.value)});
    return totals;
}

// The first row of the team (and of the player, when one is named) from the table's first
// row on; false at the end. An empty key or name never matches.
bool Find(data::Recordset& rs, const tables::Table& table, const std::string& id, const std::string* player = nullptr) {
    rs.MoveFirst();
    if (id.empty() || (player && player->empty())) {
        while (!rs.EOF_()) rs.MoveNext();
        return false;
    }
    for (; !rs.EOF_(); rs.MoveNext())
        if (tables::OfTeam(table, rs, id) && (!player || rs.Text("PLAYER") == *player)) return true;
    return false;
}

// The games still missed: one fewer for this game, then what the lineup sheet entered for
// the player on his own rows.
void CarryInjury(data::Recordset& rs, const std::vector<Injury>& injuries) {
    double games = rs.Number("GAMESINJ");
    if (games > 0) games -= 1;
    const std::string player = rs.Text("PLAYER");
    for (const Injury& i : injuries)
        if (i.name == player) games += i.games;
    rs.SetNumber("GAMESINJ", games);
}

void WriteTeamRow(data::Recordset& rs, const TeamGame& g, SavedTotals& totals) {
    const std::string result = Result(g);
    const char* overall = result == "W" ? "WINS" : result == "L" ? "LOSSES" : "TIES";
    const char* sideColumn = g.away ? (result == "W" ? "AWAYWINS" : result == "L" ? "AWAYLOSSES" : "AWAYTIES")
                                    : (result == "W" ? "HOMEWINS" : result == "L" ? "HOMELOSSES" : "HOMETIES");
    rs.Edit();
    rs.Add(overall, 1);
    rs.Add(sideColumn, 1);
    rs.Update();

    rs.Edit();
    rs.Add("GF", Goals(g));
    rs.Add("GA", OpponentGoals(g));
    const Counts t = AddCounts(rs, g.counts);
    const double won = ByColumn(t, "FO WON"), lost = ByColumn(t, "FO LOST");
    totals.foWon = rt::CStr(won);
    totals.foLost = rt::CStr(lost);
    totals.foTotal = rt::CStr(won + lost);
    // Like the other fractions, FO% keeps its value while there is nothing to divide by.
    if (won + lost > 0) rs.SetNumber("FO%", Fraction(won, won + lost));
    const double chances = ByColumn(t, "PPCHANCE");
    if (chances > 0) rs.SetNumber("PP%", Fraction(ByColumn(t, "PPG"), chances));
    const double pkg = ByColumn(t, "PKG"), kills = ByColumn(t, "PKCHANCE");
    if (kills > 0) rs.SetNumber("PK%", Fraction(kills - pkg, kills));
    rs.Update();
}

void WriteSkater(data::Recordset& rs, const Skater& s, const std::vector<Injury>& injuries) {
    rs.Edit();
    AddCounts(rs, s.counts);
    double points = 0;
    for (const char* c : kPointsOf) points += ByColumn(s.counts, c);
    rs.Add(kPoints, points);
    CarryInjury(rs, injuries);
    rs.Update();
}

void WriteGoalie(data::Recordset& rs, const Goalie& g, const TeamGame& game, SavedTotals& totals) {
    rs.Edit();
    const Counts t = AddCounts(rs, g.counts);
    const double ga = ByColumn(t, "GA"), sog = ByColumn(t, "SOG"), svs = ByColumn(t, "SVS");
    const double minutes = ByColumn(t, "MIN");
    totals.ga = rt::CStr(ga);
    totals.sog = rt::CStr(sog);
    totals.svs = rt::CStr(svs);
    totals.min = rt::CStr(minutes);
    if (sog > 0) rs.SetNumber("SV%", Fraction(svs, sog));
    if (minutes > 0) rs.Set("GAA", TwoDecimals(ga / minutes * 60));
    if (g.mark == "W") rs.Add("WINS", 1);
    if (g.mark == "L") rs.Add("LOSSES", 1);
    if (Goals(game) == OpponentGoals(game) && g.name == game.tieGoalie) rs.Add("TIES", 1);
    CarryInjury(rs, game.goalieInjuries);
    rs.Update();
}

}  // namespace

std::string Result(const TeamGame& g) {
    if (Goals(g) > OpponentGoals(g)) return "W";
    if (Goals(g) < OpponentGoals(g)) return "L";
    return "T";
}

std::string Score(const TeamGame& g) {
    if (Result(g) == "L") return g.opponentGoalsText + "-" + g.goalsText;
    return g.goalsText + "-" + g.opponentGoalsText;
}

std::string Opponent(const TeamGame& g) { return g.away ? "at " + g.opponentName : g.opponentName; }

double Fraction(double numerator, double denominator) { return rt::RoundQuotient(numerator, denominator, 2); }

std::string TwoDecimals(double value) {
    // to_chars is printf's "%.2f" in the "C" locale: a point whatever locale the desktop set.
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, std::round(value * 100) / 100,
                                           std::chars_format::fixed, 2).ptr);
}

bool TableExists(data::Database& db, const std::string& table) {
    // A table named "Results" is the engine's RESULTS: looking for the exact letter case
    // would try to create it again, and fail.
    const bool exists = db.TableExists(table);
    if (!exists) modeCreateTable(db);
    return exists;
}

void modeCreateTable(data::Database& db) { db.Execute(data::kResultsCreateStatement); }

SavedTotals AddGame(data::Database& db, const TeamGame& g, const std::function<void(const std::string&)>& afterRow) {
    auto stored = [&](const char* table) {
        if (afterRow) afterRow(table);
    };
    SavedTotals totals;
    data::Database::Transaction tx = db.BeginTransaction();

    data::Recordset teams = db.OpenTable("TEAMSTATS");
    if (!Find(teams, tables::TeamStats(), g.teamId))
        throw MissingTeam("The data file \"" + db.FileName() + "\" holds no TEAMSTATS row for this team (ID " +
                          g.teamId + ").");
    WriteTeamRow(teams, g, totals);
    stored("TEAMSTATS");

    // A box-score player the file does not hold for this team is passed over; only the
    // first matching row of a player is ever changed.
    data::Recordset skaters = db.OpenTable("SKATERSTATS");
    for (const Skater& s : g.skaters) {
        if (!Find(skaters, tables::SkaterStats(), g.teamId, &s.name)) continue;
        WriteSkater(skaters, s, g.skaterInjuries);
        stored("SKATERSTATS");
    }
    data::Recordset goalies = db.OpenTable("GOALIESTATS");
    for (const Goalie& k : g.goalies) {
        if (!Find(goalies, tables::GoalieStats(), g.teamId, &k.name)) continue;
        WriteGoalie(goalies, k, g, totals);
        stored("GOALIESTATS");
    }

    TableExists(db, "RESULTS");
    data::Recordset results = db.OpenTable("RESULTS");
    results.AddNew();
    results.Set("ID", g.teamId);
    // The opponent's name is kept whole: the engine does not cut a text to its declared
    // width, and the results list shows it as it is.
    results.Set("OPP", Opponent(g));
    results.Set("WONLOSS", Result(g));
    results.Set("SCORE", Score(g));
    results.Update();
    stored("RESULTS");

    tx.Commit();
    return totals;
}

}  // namespace season
