#include "postgame/season_tables.h"

#include <cmath>
#include <cstdio>

#include "platform/data/schema.h"
#include "platform/runtime/basic.h"

namespace season {

namespace {

double Num(const std::string& text) { return rt::Val(text); }

double Goals(const TeamGame& g) { return Num(g.goalsText); }
double OpponentGoals(const TeamGame& g) { return Num(g.opponentGoalsText); }

// The column's stored value read as a number (a Null or an empty text as 0).
double Old(data::Recordset& rs, const char* column) { return Num(rs.Text(column)); }
void Put(data::Recordset& rs, const char* column, double value) { rs.Set(column, rt::CStr(value)); }
double Add(data::Recordset& rs, const char* column, double value) {
    const double now = Old(rs, column) + value;
    Put(rs, column, now);
    return now;
}

// The first row of the team (and of the player, when one is named) from the table's first
// row on; false at the end. An empty key or name never matches.
bool Find(data::Recordset& rs, const std::string& id, const std::string* player = nullptr) {
    rs.MoveFirst();
    if (id.empty() || (player && player->empty())) {
        while (!rs.EOF_()) rs.MoveNext();
        return false;
    }
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs.Text("ID") == id && (!player || rs.Text("PLAYER") == *player)) return true;
    return false;
}

// The games still missed: one fewer for this game, then what the lineup sheet entered for
// the player on his own rows.
void CarryInjury(data::Recordset& rs, const std::vector<Injury>& injuries) {
    double games = Old(rs, "GAMESINJ");
    if (games > 0) games -= 1;
    const std::string player = rs.Text("PLAYER");
    for (const Injury& i : injuries)
        if (i.name == player) games += i.games;
    Put(rs, "GAMESINJ", games);
}

void WriteTeamRow(data::Recordset& rs, const TeamGame& g, SavedTotals& totals) {
    const std::string result = Result(g);
    const char* overall = result == "W" ? "WINS" : result == "L" ? "LOSSES" : "TIES";
    const char* sideColumn = g.away ? (result == "W" ? "AWAYWINS" : result == "L" ? "AWAYLOSSES" : "AWAYTIES")
                                    : (result == "W" ? "HOMEWINS" : result == "L" ? "HOMELOSSES" : "HOMETIES");
    rs.Edit();
    Add(rs, overall, 1);
    Add(rs, sideColumn, 1);
    rs.Update();

    rs.Edit();
    Add(rs, "GF", Goals(g));
    Add(rs, "GA", OpponentGoals(g));
    const double won = Add(rs, "FO WON", g.faceoffsWon);
    const double lost = Add(rs, "FO LOST", g.faceoffsLost);
    totals.foWon = rt::CStr(won);
    totals.foLost = rt::CStr(lost);
    totals.foTotal = rt::CStr(won + lost);
    // Like the other fractions, FO% keeps its value while there is nothing to divide by.
    if (won + lost > 0) Put(rs, "FO%", Fraction(won, won + lost));
    const double ppg = Add(rs, "PPG", g.powerPlayGoals);
    Add(rs, "SHG", g.shortHandedGoals);
    const double chances = Add(rs, "PPCHANCE", g.powerPlayChances);
    if (chances > 0) Put(rs, "PP%", Fraction(ppg, chances));
    const double pkg = Add(rs, "PKG", g.powerPlayGoalsAgainst);
    const double kills = Add(rs, "PKCHANCE", g.timesShortHanded);
    if (kills > 0) Put(rs, "PK%", Fraction(kills - pkg, kills));
    rs.Update();
}

void WriteSkater(data::Recordset& rs, const Skater& s, const std::vector<Injury>& injuries) {
    rs.Edit();
    for (int k = 0; k < kSkaterCounts; ++k) Add(rs, kSkaterColumns[k], s.add[k]);
    Add(rs, "PTS", s.add[1] + s.add[4]);
    CarryInjury(rs, injuries);
    rs.Update();
}

void WriteGoalie(data::Recordset& rs, const Goalie& g, const TeamGame& game, SavedTotals& totals) {
    rs.Edit();
    Add(rs, "GAMES", g.played);
    const double ga = Add(rs, "GA", g.goalsAgainst);
    const double sog = Add(rs, "SOG", g.shotsAgainst);
    const double svs = Add(rs, "SVS", g.saves);
    Add(rs, "PEN", g.penalties);
    Add(rs, "PIM", g.penaltyMinutes);
    Add(rs, "AST", g.assists);
    Add(rs, "EN", g.emptyNet);
    const double minutes = Add(rs, "MIN", g.secondsInNet / 60);
    totals.ga = rt::CStr(ga);
    totals.sog = rt::CStr(sog);
    totals.svs = rt::CStr(svs);
    totals.min = rt::CStr(minutes);
    if (sog > 0) Put(rs, "SV%", Fraction(svs, sog));
    if (minutes > 0) rs.Set("GAA", TwoDecimals(ga / minutes * 60));
    if (g.mark == "W") Add(rs, "WINS", 1);
    if (g.mark == "L") Add(rs, "LOSSES", 1);
    if (Goals(game) == OpponentGoals(game) && g.name == game.tieGoalie) Add(rs, "TIES", 1);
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
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    return text;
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
    if (!Find(teams, g.teamId))
        throw MissingTeam("The data file \"" + db.FileName() + "\" holds no TEAMSTATS row for this team (ID " +
                          g.teamId + ").");
    WriteTeamRow(teams, g, totals);
    stored("TEAMSTATS");

    // A box-score player the file does not hold for this team is passed over; only the
    // first matching row of a player is ever changed.
    data::Recordset skaters = db.OpenTable("SKATERSTATS");
    for (const Skater& s : g.skaters) {
        if (!Find(skaters, g.teamId, &s.name)) continue;
        WriteSkater(skaters, s, g.skaterInjuries);
        stored("SKATERSTATS");
    }
    data::Recordset goalies = db.OpenTable("GOALIESTATS");
    for (const Goalie& k : g.goalies) {
        if (!Find(goalies, g.teamId, &k.name)) continue;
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
