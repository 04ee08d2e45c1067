// The league tools' clicks that find and write many rows, each timed as the user makes it
// (the window's handler with its questions answered, the file written and committed): a
// clear of one team's statistics, a team's renaming, a trade of two skaters, a skater's
// release, a free agent's signing, a skater's move to another team and the team editor's
// save of an anthem, a division and colours, on the 8-team sample league and on a 36-team
// league made from it. Each click's work is the same in every iteration: what a click
// changed is put back outside the timing.
//
// Only the windows, their controls and the headless host are used, so the same file
// measures any version of the program that has these windows.
#include "bench_main.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "league_source.h"
#include "platform/data/database.h"
#include "platform/data/schema.h"
#include "platform/files/files.h"
#include "platform/ui/headless_host.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "teamtools/frm_edit_team.h"
#include "transactions/frm_move_player.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/frm_trade_players.h"

namespace {

constexpr const char* kFile = "League.mdb";
constexpr int kSampleTeams = 8;

void Sql(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string what = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(what + " in: " + sql.substr(0, 200));
    }
}

void Sql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file);
    try {
        Sql(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

std::vector<std::string> Columns(sqlite3* db, const std::string& table) {
    std::vector<std::string> columns;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info(" + Quoted(table) + ")").c_str(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return columns;
}

// The league's team names by key 1..n.
std::vector<std::string> TeamNames(sqlite3* db) {
    std::vector<std::string> names;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"TEAM NAME\" FROM \"TEAM INFO\" ORDER BY CAST(ID AS INTEGER)", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return names;
}

// The league: the sample league, with `teams` teams (each team past the sample's eight a
// copy of one of them under a new key and name, in six divisions of six) and a season
// played: every pairing at home and away in RESULTS, and figures in the season lines.
std::vector<std::string> MakeLeague(const std::string& file, int teams) {
    league_maker::BuildLeague(RK_LEAGUE_SOURCE_DIR, file);
    { data::Database::Open(file).Execute(data::kResultsCreateStatement); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Sql(db, "BEGIN");
    const struct {
        const char* table;
        const char* name;  // the copy of the team's name, or nullptr
    } owned[] = {{"TEAM INFO", "TEAM NAME"}, {"SKATERS", "TEAM"}, {"GOALIES", "TEAM"}, {"SKATERSTATS", "TEAM"},
                 {"GOALIESTATS", "TEAM"},    {"TEAMSTATS", "TEAMNAME"}, {"LINES", nullptr}};
    const std::vector<std::string> sample = TeamNames(db);
    for (int key = kSampleTeams + 1; key <= teams; ++key) {
        const int from = (key - 1) % kSampleTeams + 1;
        const std::string name = sample[from - 1] + " " + std::to_string((key - 1) / kSampleTeams + 1);
        for (const auto& t : owned) {
            std::string select;
            for (const std::string& c : Columns(db, t.table)) {
                const std::string value = c == "ID" ? std::to_string(key) : t.name && c == t.name ? Quoted(name) : "\"" + c + "\"";
                select += (select.empty() ? "" : ", ") + value;
            }
            Sql(db, "INSERT INTO \"" + std::string(t.table) + "\" SELECT " + select + " FROM \"" + t.table +
                        "\" WHERE ID = " + std::to_string(from) + " ORDER BY rowid");
        }
    }
    if (teams > kSampleTeams) Sql(db, "UPDATE TEAMSTATS SET DIV = (CAST(ID AS INTEGER) - 1) / 6 + 1");
    const std::vector<std::string> names = TeamNames(db);
    for (int home = 1; home <= teams; ++home)
        for (int away = 1; away <= teams; ++away) {
            if (home == away) continue;
            const bool won = (home + away) % 3 != 0;
            Sql(db, "INSERT INTO RESULTS (ID, OPP, WONLOSS, SCORE) VALUES (" + std::to_string(home) + ", " +
                        Quoted(names[away - 1]) + ", '" + (won ? "W" : "L") + "', '3-2'), (" + std::to_string(away) + ", " +
                        Quoted("at " + names[home - 1]) + ", '" + (won ? "L" : "W") + "', '3-2')");
        }
    Sql(db, "UPDATE TEAMSTATS SET WINS = " + std::to_string(teams - 1) + ", LOSSES = " + std::to_string(teams - 1) +
                ", GF = 150, GA = 140, PPG = 20, PPCHANCE = 90");
    Sql(db, "UPDATE SKATERSTATS SET GAMES = 60, G = rowid % 30, AST = rowid % 40, SOG = 100, PIM = rowid % 50, PTS = 30");
    Sql(db, "UPDATE GOALIESTATS SET GAMES = 30, GA = 80, SOG = 900, SVS = 820, MIN = 1800, WINS = 15, LOSSES = 15");
    Sql(db, "COMMIT");
    sqlite3_close(db);
    return names;
}

// A program on the headless host in a folder of its own holding the league of `teams`
// teams; an unscripted message box stops the benchmark.
class League {
public:
    explicit League(int teams) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rinkora-clicks-" + std::to_string(::getpid()) + "-" + std::to_string(teams));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        files::SetProgramFolder(folder_.string());
        files::SetCurrentFolder(folder_.string());
        names = MakeLeague(path(), teams);
        host.onUnscripted = [this](const std::string& what) { unscripted = what; };
        app = std::make_unique<Program>(host);
    }
    ~League() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string path() const { return (folder_ / kFile).string(); }
    // The team three quarters down the table order: most of each table is walked past.
    int team() const { return static_cast<int>(names.size()) * 3 / 4; }
    const std::string& name(int key) const { return names[key - 1]; }

    template <class Window>
    Window& open(ui::MenuItem FrmMain::*item, Window& (Program::*window)()) {
        FrmMain& menu = app->frmMain();
        app->dispatch([&] { menu.Show(); });
        (menu.*item).userClick();
        return ((*app).*window)();
    }
    template <class List>
    bool choose(List& list, const std::string& item) {
        const std::vector<std::string>& items = list.items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) {
                list.userSelect(static_cast<int>(i));
                return true;
            }
        return false;
    }
    // The click, with its questions answered in turn; false when a box came that was not
    // expected or one expected did not come.
    bool click(const std::vector<std::pair<std::string, int>>& answers, const std::function<void()>& press) {
        for (const auto& [text, answer] : answers) host.expectMsgBox(text, answer);
        press();
        return unscripted.empty() && host.pendingScripts() == 0;
    }

    ui::HeadlessHost host;
    std::unique_ptr<Program> app;
    std::vector<std::string> names;
    std::string unscripted;

private:
    std::filesystem::path folder_;
};

// The click itself: kept out of line so that an instruction count can be taken of it alone.
[[gnu::noinline]] void TimedClick(const std::function<void()>& press) { press(); }

void ClearTeamStatistics(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    const std::string key = std::to_string(team);
    FrmStatsView& v = l.open(&FrmMain::mnuStats, &Program::frmStatsView);
    if (!bench::Require(state, l.choose(v.filData, kFile) && l.choose(v.lstTeams, l.name(team)), "no team to clear")) return;
    // What a clear deletes and zeroes, put back between clicks.
    const std::string restore =
        "BEGIN; UPDATE TEAMSTATS SET WINS = 5, GF = 150 WHERE ID = " + key + ";"
        "UPDATE SKATERSTATS SET GAMES = 60, G = 7 WHERE ID = " + key + ";"
        "UPDATE GOALIESTATS SET GAMES = 30, MIN = 1800 WHERE ID = " + key + ";";
    std::string results;
    for (int other = 1; other <= static_cast<int>(l.names.size()); ++other)
        if (other != team)
            results += "INSERT INTO RESULTS (ID, OPP, WONLOSS, SCORE) VALUES (" + key + ", " + Quoted(l.name(other)) +
                       ", 'W', '3-2'), (" + key + ", " + Quoted("at " + l.name(other)) + ", 'L', '2-3');";
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        Sql(l.path(), restore + results + "COMMIT");
        state.ResumeTiming();
        ok = ok && l.click({{"Are you sure you want to clear the statistics", ui::vbYes}, {"Stats Reset Complete", ui::vbOK}},
                           [&] { TimedClick([&] { v.mnuClear.userClick(); }); });
    }
    bench::Require(state, ok, "the clear went otherwise: " + l.unscripted);
}

void RenameTeam(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    const std::string names[2] = {l.name(team), l.name(team) + " II"};
    FrmEditTeam& w = l.open(&FrmMain::mnuEdit, &Program::frmEditTeam);
    bool ok = true;
    int n = 0;
    // One renaming, every other one back; timed when `timing` is given.
    const auto round = [&](benchmark::State* timing) {
        const std::string& from = names[n % 2];
        const std::string& to = names[(n + 1) % 2];
        ++n;
        if (timing) timing->PauseTiming();
        w.filData.Refresh();
        ok = ok && l.choose(w.filData, kFile) && l.choose(w.lstTeams, from);
        w.txtTeam.Text = to;
        if (timing) timing->ResumeTiming();
        ok = ok && l.click({{"Are you sure you want to change the name of", ui::vbYes}, {"Team Name Changed!", ui::vbOK}},
                           [&] { TimedClick([&] { w.cmdTeamOK.userClick(); }); });
    };
    for (auto _ : state) round(&state);
    // However few the iterations, the renaming back is made and checked too.
    if (n < 2) round(nullptr);
    bench::Require(state, ok, "the renaming went otherwise: " + l.unscripted);
}

// The label of the side's skaters showing `name`, or nullptr.
ui::Label* Shown(ui::Array<ui::Label>& names, const std::string& name) {
    ui::Label* found = nullptr;
    names.each([&](int, ui::Label& label) {
        if (!found && label.Caption == name) found = &label;
    });
    return found;
}

// Two skaters traded back and forth between the first team and the one three quarters down,
// so that every other trade puts the rows back as they were.
void TradeSkaters(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int left = 1, right = l.team();
    FrmTradePlayers& w = l.open(&FrmMain::mnuTrade, &Program::frmTradePlayers);
    bool ok = l.choose(w.filData, kFile) && l.choose(w.lstTeams, l.name(left)) && l.choose(w.lstTeams2, l.name(right));
    const std::string players[2] = {w.lblName(5).Caption, w.lblName2(5).Caption};
    int n = 0;
    // One trade, every other one back; timed when `timing` is given. False when the players
    // to trade are not shown.
    const auto round = [&](benchmark::State* timing) {
        if (timing) timing->PauseTiming();
        w.filData.Refresh();
        ok = ok && l.choose(w.filData, kFile) && l.choose(w.lstTeams, l.name(left)) && l.choose(w.lstTeams2, l.name(right));
        ui::Label* a = Shown(w.lblName, players[n % 2]);
        ui::Label* b = Shown(w.lblName2, players[(n + 1) % 2]);
        ++n;
        if (!bench::Require(state, ok && a && b, "the players to trade are not shown")) return false;
        a->userClick();
        b->userClick();
        if (timing) timing->ResumeTiming();
        ok = ok && l.click({{"Are you sure you want to make the trade?", ui::vbYes}, {"Player trade complete!", ui::vbOK}},
                           [&] { TimedClick([&] { w.cmdTrade.userClick(); }); });
        return true;
    };
    bool shown = true;
    for (auto _ : state)
        if (!(shown = round(&state))) break;
    // However few the iterations, the trade back is made and checked too.
    if (shown && n == 1) shown = round(nullptr);
    if (shown) bench::Require(state, ok, "the trade went otherwise: " + l.unscripted);
}

// The tables a click changes, put back between clicks as they were before the first: each
// row again under its rowid, from a copy of the file taken when the league was made.
class Snapshot {
public:
    Snapshot(const League& l, std::vector<std::string> tables) : file_(l.path()), copy_(l.path() + ".snapshot"), tables_(std::move(tables)) {
        std::filesystem::copy_file(file_, copy_, std::filesystem::copy_options::overwrite_existing);
    }
    ~Snapshot() {
        std::error_code ec;
        std::filesystem::remove(copy_, ec);
    }
    void restore() const {
        sqlite3* db = nullptr;
        if (sqlite3_open(file_.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file_);
        try {
            Sql(db, "ATTACH DATABASE " + Quoted(copy_) + " AS snapshot");
            Sql(db, "BEGIN");
            for (const std::string& t : tables_) {
                std::string columns = "rowid";
                for (const std::string& c : Columns(db, t)) columns += ", \"" + c + "\"";
                Sql(db, "DELETE FROM main.\"" + t + "\"");
                Sql(db, "INSERT INTO main.\"" + t + "\" (" + columns + ") SELECT " + columns + " FROM snapshot.\"" + t + "\"");
            }
            Sql(db, "COMMIT");
            Sql(db, "DETACH DATABASE snapshot");
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
        sqlite3_close(db);
    }

private:
    std::string file_, copy_;
    std::vector<std::string> tables_;
};

// The tables a player's release, signing or move writes.
const std::vector<std::string> kRosterTables = {"SKATERS", "SKATERSTATS", "FASKATERS", "FASKATERSTATS"};

// The team's `n`th skater (1 ..) in table order, placeholders left out.
std::string SkaterOf(const League& l, int team, int n) {
    sqlite3* db = nullptr;
    sqlite3_open(l.path().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT NAME FROM SKATERS WHERE ID = ?1 AND NAME <> '0' ORDER BY rowid LIMIT 1 OFFSET ?2", -1, &s,
                       nullptr);
    sqlite3_bind_int(s, 1, team);
    sqlite3_bind_int(s, 2, n - 1);
    std::string name;
    if (sqlite3_step(s) == SQLITE_ROW) name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return name;
}

// A skater of the team three quarters down released to the pool from his name on the panel.
void ReleaseSkater(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    const Snapshot snapshot(l, kRosterTables);
    FrmReleasePlayer& w = l.open(&FrmMain::mnuRelease, &Program::frmReleasePlayer);
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.restore();
        w.filData.Refresh();
        ok = ok && l.choose(w.filData, kFile) && l.choose(w.lstTeams, l.name(team));
        const std::string player = w.lblName(5).Caption;
        state.ResumeTiming();
        if (!bench::Require(state, ok && !player.empty(), "no skater to release")) return;
        ok = l.click({{"Are you sure you want to release " + player + "?", ui::vbYes}, {player + " has been released!", ui::vbOK}},
                     [&] { TimedClick([&] { w.lblName(5).userClick(); }); });
    }
    bench::Require(state, ok, "the release went otherwise: " + l.unscripted);
}

// The signing's and the move's click: the player chosen in the window's list of skaters for
// `team`, the roster tables put back between clicks.
template <class Window>
void PickSkater(benchmark::State& state, League& l, Window& w, int team, const std::string& player,
                const std::vector<std::pair<std::string, int>>& answers, const std::string& what) {
    const Snapshot snapshot(l, kRosterTables);
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.restore();
        w.filData.Refresh();
        ok = ok && l.choose(w.filData, kFile) && l.choose(w.lstTeams, l.name(team));
        const std::vector<std::string>& listed = w.lstSkaters.items();
        const auto at = std::find(listed.begin(), listed.end(), player);
        state.ResumeTiming();
        if (!bench::Require(state, ok && at != listed.end() && w.lstSkaters.Enabled, "no skater for the " + what)) return;
        ok = l.click(answers, [&] { TimedClick([&] { w.lstSkaters.userSelect(static_cast<int>(at - listed.begin())); }); });
    }
    bench::Require(state, ok, "the " + what + " went otherwise: " + l.unscripted);
}

// A free agent signed by the team three quarters down from the pool's list. The pool holds
// two skaters and half a goalie for each team, copies of the first team's under names of
// their own.
void SignFreeAgent(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    const int teams = static_cast<int>(l.names.size());
    {
        sqlite3* db = nullptr;
        sqlite3_open(l.path().c_str(), &db);
        Sql(db, "BEGIN");
        const struct {
            const char* to;
            const char* from;
            const char* player;
            int count, kept;  // how many, made from the first `kept` players of the first team
        } pools[] = {{"FASKATERS", "SKATERS", "NAME", 2 * teams, 20},
                     {"FASKATERSTATS", "SKATERSTATS", "PLAYER", 2 * teams, 20},
                     {"FAGOALIES", "GOALIES", "NAME", teams / 2, 2},
                     {"FAGOALIESTATS", "GOALIESTATS", "PLAYER", teams / 2, 2}};
        for (const auto& p : pools) {
            std::string into, select;
            for (const std::string& c : Columns(db, p.to)) {
                into += (into.empty() ? "\"" : ", \"") + c + "\"";
                select += (select.empty() ? "" : ", ") + (c == p.player ? "'Free Agent ' || n" : "\"" + c + "\"");
            }
            for (int n = 1; n <= p.count; ++n)
                Sql(db, "INSERT INTO \"" + std::string(p.to) + "\" (" + into + ") SELECT " + select + " FROM (SELECT " +
                            std::to_string(n) + " AS n), \"" + p.from + "\" WHERE ID = 1 AND \"" + p.player +
                            "\" <> '0' ORDER BY \"" + p.from + "\".rowid LIMIT 1 OFFSET " + std::to_string((n - 1) % p.kept));
        }
        Sql(db, "COMMIT");
        sqlite3_close(db);
    }
    const int pool = 2 * teams;
    const std::string player = "Free Agent " + std::to_string(pool / 2);
    PickSkater(state, l, l.open(&FrmMain::mnuFreeAgent, &Program::frmSignPlayer), team, player,
               {{"Are you sure you want " + l.name(team) + " to sign " + player + "?", ui::vbYes},
                {"Player has been signed!", ui::vbOK}},
               "signing");
}

// A skater of the first team moved to the team three quarters down, chosen in the list of
// every team's skaters (the first of his name: the first team's).
void MoveSkater(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    const std::string player = SkaterOf(l, 1, 5);
    PickSkater(state, l, l.open(&FrmMain::mnuMove, &Program::frmMovePlayer), team, player,
               {{"Are you sure you want to move " + player + " to " + l.name(team) + "?", ui::vbYes},
                {"Player move complete!", ui::vbOK}},
               "move");
}

// The team editor's "Save Changes" for the team three quarters down: a new anthem, its own
// division again and new colours, every other save back to the first anthem and colours.
void SaveTeamChanges(benchmark::State& state) {
    League l(static_cast<int>(state.range(0)));
    const int team = l.team();
    std::string division;
    {
        sqlite3* db = nullptr;
        sqlite3_open(l.path().c_str(), &db);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT DIV FROM TEAMSTATS WHERE ID = " + std::to_string(team)).c_str(), -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) division = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    ui::OptionButton FrmEditTeam::*const divisions[] = {&FrmEditTeam::optDiv1, &FrmEditTeam::optDiv2, &FrmEditTeam::optDiv3,
                                                         &FrmEditTeam::optDiv4, &FrmEditTeam::optDiv5, &FrmEditTeam::optDiv6};
    const int d = std::atoi(division.c_str());
    if (!bench::Require(state, d >= 1 && d <= 6, "the team has no division")) return;
    FrmEditTeam& w = l.open(&FrmMain::mnuEdit, &Program::frmEditTeam);
    const struct {
        ui::OptionButton FrmEditTeam::*anthem;
        const char* caption;
        const char* colours[4];
    } saves[2] = {{&FrmEditTeam::optCan, "Canada", {"Red", "White", "Blue", "Gold"}},
                  {&FrmEditTeam::optUSA, "USA", {"Blue", "Silver", "Black", "Orange"}}};
    bool ok = true;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& save = saves[n++ % 2];
        w.filData.Refresh();
        ok = ok && l.choose(w.filData, kFile) && l.choose(w.lstTeams, l.name(team));
        (w.*save.anthem).userClick();
        (w.*divisions[d - 1]).userClick();
        for (int c = 0; c < 4; ++c) ok = ok && l.choose((c < 2 ? w.cboColor1 : w.cboColor2)(c % 2 + 1), save.colours[c]);
        state.ResumeTiming();
        ok = ok && l.click({{"Are you sure you want to change the Anthem of " + l.name(team) + " to " + save.caption, ui::vbYes},
                            {"Anthem Changed!", ui::vbOK},
                            {"Are you sure you want to change the Division for " + l.name(team), ui::vbYes},
                            {"Division Changed!", ui::vbOK},
                            {"Are you sure you want to change the team colors of " + l.name(team), ui::vbYes},
                            {"Team Colors Changed!", ui::vbOK}},
                           [&] { TimedClick([&] { w.cmdSave.userClick(); }); });
    }
    bench::Require(state, ok, "the save went otherwise: " + l.unscripted);
}

BENCHMARK(ClearTeamStatistics)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(RenameTeam)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(TradeSkaters)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleaseSkater)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(SignFreeAgent)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveSkater)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveTeamChanges)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace
