// A season played through on a copy of the sample league: every team plays every other at
// home and away, each game played click by click by the autoplay driver from the main menu
// and saved for both teams through the save windows, as a user does. Then what every
// reader of the league must agree on: the standings against the games, the results list,
// the file's rows, and each team's season in the statistics viewer against the sums of its
// box scores, player by player.
//
// The games differ by seed as users' games do: the overtime option chosen in "Game Options"
// or on the game screen's menu, injuries on or off, lines changed through the change-lines
// picture and "Auto Line", the goalie pulled late. The season must have held each special
// case at least once: power-play, short-handed and empty-net goals, overtime, a shootout, an
// injury, more than five skaters and more than one goalie of a team playing.
//
// CI plays the season of the first four teams (12 games); RK_SEASON_TEAMS=8 plays the whole
// league (56 games). RK_SEASON_KEEP names a folder the played league file is copied to.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "autoplay.h"
#include "autoplay_checks.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/selection_driver.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/sheet_driver.h"
#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "postgame/frm_game_over.h"
#include "postgame/frm_save_logs.h"
#include "postgame/frm_stars.h"
#include "seasonstats/frm_results.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "shell/frm_settings.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
constexpr const char* kLeague = "Sample League.mdb";

// A skater's season as the viewer's columns after the name: GM, G, PP, SH, AST, SOG, GIVE,
// TA/INT, HIT, BS/WS, WDS, PEN, PIM, +/-, PTS.
using SkaterLine = std::array<double, 15>;
// A goalie's: GM, GA, SOG, SVS, PEN, PIM, AST, EN, W, L, T.
using GoalieLine = std::array<double, 11>;

struct TeamSeason {
    int games = 0, wins = 0, losses = 0, ties = 0, homeWins = 0, homeLosses = 0, homeTies = 0;
    int goalsFor = 0, goalsAgainst = 0;
    std::map<std::string, SkaterLine> skaters;
    std::map<std::string, GoalieLine> goalies;
    Strings results;  // the results list's lines, in the order the games were saved
};

// How a game's overtime is chosen: in "Game Options", on the game screen's Options menu, or
// not at all (every option checked, which plays no overtime).
enum class Overtime { Full, Five, Shootout, None, MenuShootout, MenuFull, NotChosen };

// What sets one game apart, by its seed.
struct GameSetup {
    Overtime overtime;
    bool injuries;
    autoplay::Habits habits;
};

GameSetup SetupOf(uint64_t seed) {
    static constexpr Overtime kOvertimes[] = {Overtime::Shootout,     Overtime::Full, Overtime::Five,
                                              Overtime::MenuShootout, Overtime::None, Overtime::MenuFull,
                                              Overtime::Shootout,     Overtime::NotChosen};
    GameSetup s{kOvertimes[seed % std::size(kOvertimes)], seed % 3 != 0, {}};
    s.habits.changeLines = seed % 4 != 1;
    s.habits.pullGoalie = seed % 5 != 2;
    s.habits.changeGoalie = seed % 2 == 0;
    s.habits.closeInjuryChart = true;
    return s;
}

// What the season held.
struct Occurred {
    int powerPlayGoals = 0, shortHandedGoals = 0, emptyNetGoals = 0, overtimes = 0, shootouts = 0, injuries = 0;
    int pulls = 0;
};

int Teams() {
    const char* n = std::getenv("RK_SEASON_TEAMS");
    return n ? std::max(2, std::min(8, std::atoi(n))) : 4;
}

std::string Number(double v) { return rt::CStr(v); }

class Season : public testing_support::ProgramTest {
protected:
    Season() {
        copyFromProgramFolder(kLeague);
        copyFromProgramFolder("FAC_Data.txt");
        copyFromProgramFolder("sounds");
        copyFromProgramFolder("pictures");
        // A user answers the questions at the end of a game as one who saves every game.
        host.alwaysAnswer("Are you sure you want to end the game?", ui::vbYes);
        host.alwaysAnswer("continue without Printing the Game Report?", ui::vbYes);
        host.alwaysAnswer("Are you sure you want to exit?", ui::vbYes);
        // The game's own notices ("Period Over", "Penalty Over", "Game Over" ...) are read
        // and closed; the season checks at its end that none told of a failure.
        host.alwaysAnswer("", ui::vbOK);
    }

    // The teams of the league, in "TEAM INFO" order.
    Strings leagueTeams() {
        data::Database db = data::Database::Open(folder() + "/" + kLeague);
        Strings names;
        for (data::Recordset rs = db.OpenTable("TEAM INFO"); !rs.EOF_(); rs.MoveNext()) names.push_back(rs.Text("TEAM NAME"));
        return names;
    }

    // One game from the main menu to the main menu again: the teams chosen, the lineups
    // typed, the game played, both teams saved.
    void play(const std::string& away, const std::string& home, uint64_t seed) {
        app().random().seed(seed);
        FrmMain& menu = app().frmMain();
        ASSERT_TRUE(menu.Visible());
        menu.mnuNewGame.userClick();
        FrmLoadTeamsA& a = app().frmLoadTeamsA();
        league_test::ChooseFile(a, kLeague);
        league_test::ChooseTeam(a, away);
        a.cmdHome.userClick();
        FrmLoadTeamsH& h = app().frmLoadTeamsH();
        league_test::ChooseFile(h, kLeague);
        league_test::ChooseTeam(h, home);
        const GameSetup setup = SetupOf(seed);
        const bool options = setup.overtime != Overtime::NotChosen;
        if (options) {
            // "Game Options": no sound, injuries and overtime as the game's setup says.
            h.cmdOptions.userClick();
            FrmSettings& o = app().frmSettings();
            ASSERT_TRUE(o.Visible());
            o.optNoSound.userClick();
            (setup.injuries ? o.optInj : o.optNoInj).userClick();
            switch (setup.overtime) {
                case Overtime::Full: o.optOT.userClick(); break;
                case Overtime::Five: o.optOT5.userClick(); break;
                case Overtime::Shootout: o.optSO.userClick(); break;
                default: o.optNoOT.userClick(); break;
            }
            o.cmdLineups.userClick();
        } else {
            app().dispatch([&] { h.cmdLineups.press(); });
        }
        lineups_test::TypeValidLines(app().frmLineupA());
        app().frmLineupA().cmdClose.userClick();
        lineups_test::TypeValidLines(app().frmLineupH());
        app().frmLineupH().cmdClose.userClick();
        FrmGame& g = app().frmGame();
        ASSERT_TRUE(g.Visible()) << away << " at " << home;
        ASSERT_EQ(app().state().InjuriesOn, options && setup.injuries ? 1 : 0);
        // The menu's choice replaces what the options window chose.
        if (setup.overtime == Overtime::MenuShootout) g.mnuSO.userClick();
        if (setup.overtime == Overtime::MenuFull) g.mnuOT.userClick();

        autoplay::Driver driver(app(), seed, setup.habits);
        std::string step;
        int steps = 0;
        std::string period;
        while (steps < 8000 && driver.step(step)) {
            ++steps;
            if (g.Visible()) period = g.lblPeriod(0).Caption;
        }
        ASSERT_EQ(driver.fault(), "") << "seed " << seed;
        ASSERT_FALSE(g.Visible()) << "seed " << seed << ": the game did not end in " << steps << " steps";
        if (period == "OT" || period == "SO") ++occurred_.overtimes;
        const auto& kinds = driver.kinds();
        occurred_.shootouts += kinds.count("Finished");
        occurred_.pulls += kinds.count("pull the goalie");
        if (auto it = kinds.find("injury chart"); it != kinds.end()) occurred_.injuries += it->second;
        std::printf("%s %s at %s %s in %s, %d steps\n", away.c_str(), g.lblGAway(1).Caption.c_str(), home.c_str(),
                    g.lblGHome(1).Caption.c_str(), period.c_str(), steps);

        ASSERT_EQ(autoplay::StartSave(app()), "");
        record(away, home);
        const std::string file = folder() + "/" + kLeague;
        for (Side s : {Side::Away, Side::Home}) {
            const autoplay::LeagueRows before = autoplay::ReadLeague(file);
            ASSERT_EQ(autoplay::SaveTeam(app(), s, kLeague), "") << "seed " << seed;
            ASSERT_EQ(autoplay::CheckSave(app(), s, before, autoplay::ReadLeague(file)), "") << "seed " << seed;
        }
        app().frmGameOver().mnuExit.userClick();
        ++games_;
    }

    // The game's box score added to each team's season, as the save adds it.
    void record(const std::string& away, const std::string& home) {
        FrmStats& box = app().frmStats();
        FrmScoreSum& sum = app().frmScoreSum();
        const int awayGoals = std::stoi(sum.lblScorePerA(6).Caption), homeGoals = std::stoi(sum.lblScorePerH(6).Caption);
        for (Side s : {Side::Away, Side::Home}) {
            const bool isAway = s == Side::Away;
            TeamSeason& t = seasons_[isAway ? away : home];
            const int own = isAway ? awayGoals : homeGoals, other = isAway ? homeGoals : awayGoals;
            ++t.games;
            t.goalsFor += own;
            t.goalsAgainst += other;
            const char* result = own > other ? "W" : own < other ? "L" : "T";
            (own > other ? t.wins : own < other ? t.losses : t.ties)++;
            if (!isAway) (own > other ? t.homeWins : own < other ? t.homeLosses : t.homeTies)++;
            const std::string score = std::to_string(std::max(own, other)) + "-" + std::to_string(std::min(own, other));
            t.results.push_back((isAway ? "at " + home : away) + " --- " + result + " --- " +
                                (own == other ? std::to_string(own) + "-" + std::to_string(other) : score));

            FrmStats::SideCells c = box.side(s);
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r) {
                if (c.lblName(r).Caption.empty()) continue;
                SkaterLine& l = t.skaters[c.lblName(r).Caption];
                const std::string cells[] = {c.txtGame(r).Text, c.lblG(r).Caption,   c.lblPPG(r).Caption, c.lblSHG(r).Caption,
                                             c.lblAst(r).Caption, c.lblSog(r).Caption, c.lblGive(r).Caption,
                                             c.lblTaInt(r).Caption, c.lblHit(r).Caption, c.lblBsWs(r).Caption,
                                             c.lblWds(r).Caption, c.lblPen(r).Caption, c.lblPim(r).Caption,
                                             c.txtPlusMinus(r).Text};
                for (size_t k = 0; k < std::size(cells); ++k) l[k] += rt::Val(cells[k]);
                l[14] += rt::Val(c.lblG(r).Caption) + rt::Val(c.lblAst(r).Caption);
                occurred_.powerPlayGoals += rt::Val(c.lblPPG(r).Caption);
                occurred_.shortHandedGoals += rt::Val(c.lblSHG(r).Caption);
            }
            const std::string tieGoalie = isAway ? app().state().AwayTieGoalie : app().state().HomeTieGoalie;
            for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
                const std::string name = c.lblNameG(g).Caption;
                if (name.empty()) continue;
                GoalieLine& l = t.goalies[name];
                const std::string cells[] = {c.txtGameG(g).Text, c.lblGa(g).Caption,   c.lblSogG(g).Caption, c.lblSvs(g).Caption,
                                             c.lblPenG(g).Caption, c.lblPimG(g).Caption, c.lblAstG(g).Caption,
                                             c.lblEN(g).Caption};
                for (size_t k = 0; k < std::size(cells); ++k) l[k] += rt::Val(cells[k]);
                occurred_.emptyNetGoals += rt::Val(c.lblEN(g).Caption);
                l[8] += c.lblWL(g).Caption == "W";
                l[9] += c.lblWL(g).Caption == "L";
                l[10] += own == other && name == tieGoalie;
            }
        }
    }

    std::map<std::string, TeamSeason> seasons_;
    int games_ = 0;
    Occurred occurred_;
};

TEST_F(Season, EveryTeamPlaysEveryOtherHomeAndAwayAndEveryReaderOfTheLeagueAgrees) {
    const Strings all = leagueTeams();
    ASSERT_EQ(all.size(), 8u);
    const Strings teams(all.begin(), all.begin() + Teams());
    const auto start = std::chrono::steady_clock::now();
    app().dispatch([&] { app().frmMain().Show(); });
    uint64_t seed = 5000;
    for (const std::string& away : teams)
        for (const std::string& home : teams)
            if (away != home) {
                play(away, home, ++seed);
                if (HasFatalFailure()) return;
            }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("season of %zu teams: %d games in %.1f s\n", teams.size(), games_, seconds);
    ASSERT_EQ(games_, static_cast<int>(teams.size() * (teams.size() - 1)));
    // What the season must have covered; a change that stops a case from arising fails here.
    std::printf("PP goals %d, SH goals %d, EN goals %d (goalies pulled %d), overtimes %d, shootouts %d, "
                "injury checks %d\n",
                occurred_.powerPlayGoals, occurred_.shortHandedGoals, occurred_.emptyNetGoals, occurred_.pulls,
                occurred_.overtimes, occurred_.shootouts, occurred_.injuries);
    EXPECT_GT(occurred_.powerPlayGoals, 0);
    EXPECT_GT(occurred_.shortHandedGoals, 0);
    EXPECT_GT(occurred_.emptyNetGoals, 0);
    EXPECT_GT(occurred_.overtimes, 0);
    EXPECT_GT(occurred_.shootouts, 0);
    EXPECT_GT(occurred_.injuries, 0);
    size_t mostSkaters = 0, mostGoalies = 0;
    for (const auto& [team, t] : seasons_) {
        size_t skaters = 0, goalies = 0;
        for (const auto& [name, l] : t.skaters) skaters += l[0] > 0;
        for (const auto& [name, l] : t.goalies) goalies += l[0] > 0;
        mostSkaters = std::max(mostSkaters, skaters);
        mostGoalies = std::max(mostGoalies, goalies);
    }
    EXPECT_GT(mostSkaters, 5u);
    EXPECT_GE(mostGoalies, 2u);
    for (const auto& box : host.boxes())
        for (const char* trouble : {"error", "could not", "cannot", "Error"})
            EXPECT_EQ(box.prompt.find(trouble), std::string::npos) << box.prompt;
    if (const char* keep = std::getenv("RK_SEASON_KEEP"))
        fs::copy_file(folder() + "/" + kLeague, std::string(keep) + "/" + kLeague, fs::copy_options::overwrite_existing);

    // The file: two results a game, and every team's roster rows whole.
    {
        data::Database db = data::Database::Open(folder() + "/" + kLeague);
        EXPECT_EQ(db.OpenTable("RESULTS").RecordCount(), 2 * games_);
        std::map<std::string, int> skaterRows, goalieRows;
        for (data::Recordset rs = db.OpenTable("SKATERSTATS"); !rs.EOF_(); rs.MoveNext()) ++skaterRows[rs.Text("ID")];
        for (data::Recordset rs = db.OpenTable("GOALIESTATS"); !rs.EOF_(); rs.MoveNext()) ++goalieRows[rs.Text("ID")];
        EXPECT_EQ(skaterRows.size(), 8u);
        for (const auto& [id, n] : skaterRows) EXPECT_EQ(n, 24) << "team " << id;
        for (const auto& [id, n] : goalieRows) EXPECT_EQ(n, 3) << "team " << id;
    }

    // The standings: the games as played, ranked by 2W+T, every team once.
    FrmMain& menu = app().frmMain();
    menu.mnuStandings.userClick();
    FrmStandings& st = app().frmStandings();
    st.filData.userSelect(league_test::IndexOf(st.filData.items(), kLeague));
    int wins = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    std::set<std::string> shown;
    for (int d = 1; d <= FrmStandings::kDivisions; ++d) {
        long previous = 1L << 30;
        for (int r = 1; r <= FrmStandings::kRows; ++r) {
            const std::string team = st.block(d, 0)(r).Caption;
            if (team.empty()) continue;
            SCOPED_TRACE(team);
            EXPECT_TRUE(shown.insert(team).second);
            auto cell = [&](int c) { return std::stoi(st.block(d, c)(r).Caption); };
            const TeamSeason& t = seasons_[team];
            EXPECT_EQ(cell(1), t.games);
            EXPECT_EQ(cell(1), cell(2) + cell(3) + cell(4));
            EXPECT_EQ(cell(2), t.wins);
            EXPECT_EQ(cell(3), t.losses);
            EXPECT_EQ(cell(4), t.ties);
            EXPECT_EQ(cell(5), t.goalsFor);
            EXPECT_EQ(cell(6), t.goalsAgainst);
            EXPECT_EQ(st.block(d, 7)(r).Caption, std::to_string(t.homeWins) + "-" + std::to_string(t.homeLosses) + "-" +
                                                      std::to_string(t.homeTies));
            const long points = 2 * cell(2) + cell(4);
            EXPECT_LE(points, previous);
            previous = points;
            wins += cell(2);
            losses += cell(3);
            goalsFor += cell(5);
            goalsAgainst += cell(6);
            // A click lists the team's games, in the order they were saved.
            st.block(d, 0)(r).userClick();
            EXPECT_EQ(app().frmResults().Caption, "Team Results : " + team);
            EXPECT_EQ(app().frmResults().lstGames.items(), t.results);
        }
    }
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(goalsFor, goalsAgainst);
    files::MakeFolder(folder() + "/HTML");
    st.mnuSaveHTML.userClick();
    app().frmSaveLogs().cmdSave.userClick();
    EXPECT_TRUE(files::FileExists(folder() + "/HTML/STANDINGS-Sample Le.html"));
    st.mnuExit.userClick();

    // The viewer: each team's season is the sum of its box scores.
    menu.mnuStats.userClick();
    FrmStatsView& v = app().frmStatsView();
    v.filData.userSelect(league_test::IndexOf(v.filData.items(), kLeague));
    for (const std::string& team : teams) {
        SCOPED_TRACE(team);
        v.lstTeams.userSelect(league_test::IndexOf(v.lstTeams.items(), team));
        const TeamSeason& t = seasons_.at(team);
        EXPECT_EQ(v.lblW.Caption + "-" + v.lblL.Caption + "-" + v.lblT.Caption,
                  std::to_string(t.wins) + "-" + std::to_string(t.losses) + "-" + std::to_string(t.ties));
        SkaterLine totals{};
        int rows = 0;
        for (int r = 1; r <= FrmStatsView::kSkaterRows; ++r) {
            const std::string name = v.lblName(r).Caption;
            if (name.empty()) continue;
            ++rows;
            ASSERT_TRUE(t.skaters.count(name)) << name;
            const SkaterLine& l = t.skaters.at(name);
            std::string expected = name, got;
            for (size_t k = 0; k < l.size(); ++k)
                expected += "|" + (k == 13 && l[k] > 0 ? "+" : std::string()) + Number(l[k]);
            for (const FrmStatsView::Column& c : FrmStatsView::skaterColumns())
                got += (got.empty() ? "" : "|") + (v.*c.cells)(r).Caption;
            EXPECT_EQ(got, expected);
            for (size_t k = 0; k < l.size(); ++k) totals[k] += l[k];
        }
        EXPECT_EQ(rows, static_cast<int>(t.skaters.size()));
        // TOTALS: G to PIM, the penalties with the goalies'.
        double goaliePen = 0, goaliePim = 0, goalsAgainstByGoalies = 0;
        for (const auto& [name, l] : t.goalies) {
            goaliePen += l[4];
            goaliePim += l[5];
            goalsAgainstByGoalies += l[1];
        }
        std::string gotTotals, expectedTotals;
        for (size_t k = 1; k <= 12; ++k)
            expectedTotals += (k > 1 ? "|" : "") + Number(totals[k] + (k == 11 ? goaliePen : k == 12 ? goaliePim : 0));
        for (const FrmStatsView::Column& c : FrmStatsView::skaterColumns())
            if (c.total) gotTotals += (gotTotals.empty() ? "" : "|") + (v.*c.cells)(0).Caption;
        EXPECT_EQ(gotTotals, expectedTotals);
        EXPECT_EQ(v.lblGF.Caption, Number(totals[1]));
        EXPECT_EQ(v.lblGa(0).Caption, Number(goalsAgainstByGoalies));
        for (int g = 1; g <= FrmStatsView::kGoalieRows; ++g) {
            const std::string name = v.lblNameG(g).Caption;
            if (name.empty()) continue;
            ASSERT_TRUE(t.goalies.count(name)) << name;
            const GoalieLine& l = t.goalies.at(name);
            const std::string got = v.lblGMG(g).Caption + "|" + v.lblGa(g).Caption + "|" + v.lblSogG(g).Caption + "|" +
                                    v.lblSvs(g).Caption + "|" + v.lblPenG(g).Caption + "|" + v.lblPimG(g).Caption + "|" +
                                    v.lblAstG(g).Caption + "|" + v.lblEN(g).Caption + "|" + v.lblWG(g).Caption + "|" +
                                    v.lblLG(g).Caption + "|" + v.lblTG(g).Caption;
            std::string expected;
            for (size_t k = 0; k < l.size(); ++k) expected += (k ? "|" : "") + Number(l[k]);
            EXPECT_EQ(got, expected) << name;
        }
        v.mnuResults.userClick();
        EXPECT_EQ(app().frmResults().lstGames.items(), t.results);
    }
    v.mnuExit.userClick();
    EXPECT_TRUE(menu.Visible());
}

}  // namespace
