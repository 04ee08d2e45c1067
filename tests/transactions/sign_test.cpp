// The signing window on a league of four teams and a small pool: its lists, the signing of
// skaters and goalies with every row of the file compared, signings that the file does not
// allow or that fail or are killed half way, a player released and signed back into
// another team, and one signed in the sample league who then plays in a game's lineup.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "add_fixture.h"
#include "league/frm_away.h"
#include "league/frm_load_teams_a.h"
#include "league/tables.h"
#include "lineups/frm_lineup_a.h"
#include "shell/frm_main.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/sign.h"
#include "support/tool_driver.h"

namespace sign_test {

using add_test::Strings;
using league_test::Diff;
using league_test::LeagueFile;
using league_test::Row;
using league_test::Snapshot;
using league_test::Sql;
using league_test::Take;
using league_test::Texts;
using rows::Kind;

const char* const kSigned = "Sign Player: Player has been signed!";

// A pool player: every column its own text ("Fay Free.PP3"), TEAM the team he left.
void PoolPlayer(LeagueFile& f, Kind k, const std::string& name, Row overrides = {}) {
    const tables::Table& t = rows::Of(k).pool;
    Row r;
    for (const tables::Column& c : t.columns) r[c.name] = name + "." + c.name;
    r["NAME"] = name;
    r["TEAM"] = "Old Team";
    for (auto& [column, value] : overrides) r[column] = value;
    f.row(t.name, r);
}
// His season line: the figures 1, 2, 3 ... in the line's order, then the overrides.
void PoolLine(LeagueFile& f, Kind k, const std::string& name, Row overrides = {}) {
    const rows::KindTables& kind = rows::Of(k);
    Row r{{"PLAYER", name}};
    for (size_t n = 0; n < kind.line.size(); ++n) r[kind.line[n]] = std::to_string(n + 1);
    for (auto& [column, value] : overrides) r[column] = value;
    f.row(kind.poolStats.name, r);
}

// Otters (1) 24 skaters and 3 goalies; Bears (2) 16 and 2, their first empty skater row
// (once Bears S5's, place 28) between real rows; Comets (3) 23 and 3; Dogs (4) none. The
// pool: skaters Fay Free, ann Able (no season line), 77, Dup twice, and rows named "0", ""
// and Null; goalies Gus Goal twice, gus goal, and Hal Held.
void MakeLeague(const std::string& path) {
    {
        LeagueFile f(path);
        f.fullTeam(1, "Otters", 24, 3);
        f.fullTeam(2, "Bears", 17, 2);
        f.fullTeam(3, "Comets", 23, 3);
        f.fullTeam(4, "Dogs", 0, 0);
        PoolPlayer(f, Kind::Skater, "Fay Free");
        PoolLine(f, Kind::Skater, "Fay Free", {{"+/-", "-3"}});
        for (const char* name : {"ann Able", "0", "", "77", "Dup", "Dup"}) PoolPlayer(f, Kind::Skater, name);
        PoolPlayer(f, Kind::Skater, "Nobody", {{"NAME", std::nullopt}});
        for (const char* name : {"77", "Dup", "Dup"}) PoolLine(f, Kind::Skater, name);
        PoolPlayer(f, Kind::Goalie, "Gus Goal");
        PoolPlayer(f, Kind::Goalie, "Gus Goal", {{"GOAL3", "the second"}, {"TEAM", "Other Team"}});
        PoolPlayer(f, Kind::Goalie, "gus goal");
        PoolPlayer(f, Kind::Goalie, "Hal Held");
        PoolLine(f, Kind::Goalie, "Gus Goal", {{"GA", "99"}});
        PoolLine(f, Kind::Goalie, "Gus Goal", {{"SV%", "0.915"}, {"GAA", "2.5"}});
        PoolLine(f, Kind::Goalie, "gus goal");
        PoolLine(f, Kind::Goalie, "Hal Held");
    }
    Sql(path, "UPDATE SKATERS SET NAME = '0' WHERE NAME = 'Bears S5';"
              "UPDATE SKATERSTATS SET PLAYER = '0' WHERE PLAYER = 'Bears S5'");
}

// The file after `player` is signed into the rows at `row` and `line` of the team: its
// ratings from the last pool row of the name, ID and TEAM the team's; its season line
// with his name, the pool's figures (zeros without one) and the team's ID and TEAM; every
// pool row of the name gone.
void Signed(Snapshot& s, Kind k, const std::string& player, int row, int line, const std::string& id,
            const std::string& team) {
    const rows::KindTables& kind = rows::Of(k);
    auto take = [&](const std::string& table, const std::string& column) {
        std::optional<Texts> last;
        std::vector<Texts>& pool = s.at(table);
        for (const Texts& r : pool)
            if (r.at(column) == player) last = r;
        pool.erase(std::remove_if(pool.begin(), pool.end(), [&](const Texts& r) { return r.at(column) == player; }),
                   pool.end());
        return last;
    };
    const std::optional<Texts> ratings = take(kind.pool.name, "NAME");
    ASSERT_TRUE(ratings);
    for (auto& [column, value] : s.at(kind.ratings.name).at(row))
        if (column != "ID") value = column == "TEAM" ? team : ratings->at(column);
    const std::optional<Texts> season = take(kind.poolStats.name, "PLAYER");
    for (auto& [column, value] : s.at(kind.stats.name).at(line))
        value = column == "ID" ? id : column == "TEAM" ? team : season ? season->at(column) : "0";
    s.at(kind.stats.name).at(line)["PLAYER"] = player;
}

class SignTest : public add_test::AddTest {
protected:
    FrmSignPlayer& open() {
        FrmMain& menu = app().frmMain();
        menu.Show();
        menu.mnuFreeAgent.userClick();
        return app().frmSignPlayer();
    }
    FrmSignPlayer& openWith(const std::string& team, const std::string& file = "League.mdb") {
        FrmSignPlayer& w = open();
        chooseFile(w, file);
        chooseTeam(w, team);
        return w;
    }
    // Signs `name` from the list of his kind, answering Yes; the boxes shown.
    Strings sign(FrmSignPlayer& w, Kind k, const std::string& name, const std::string& team,
                 const Strings& after = {kSigned}) {
        std::vector<std::pair<std::string, int>> script{{"Are you sure you want " + team + " to sign " + name + "?", ui::vbYes}};
        for (const std::string& box : after) script.emplace_back(box.substr(box.find(": ") + 2), ui::vbOK);
        const Strings shown = answered(script, [&] { choosePlayer(k == Kind::Skater ? w.lstSkaters : w.lstGoalies, name); });
        Strings expected{"RKA: Are you sure you want " + team + " to sign " + name + "?"};
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(shown, expected);
        return shown;
    }
};

TEST_F(SignTest, TheWindowListsThePoolAndEnablesAListWhileTheTeamHasRoomOfThatKind) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET PP3 = '0' WHERE NAME = 'Bears S2'");
    FrmSignPlayer& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Sign Free Agent");
    EXPECT_EQ(w.Label1(2).Caption, "Instructions:" + std::string(36, ' ') + "1. Select Data File" + std::string(28, ' ') +
                                       "2. Select a team" + std::string(30, ' ') + "3. Select a player to be signed");
    EXPECT_EQ((Strings{w.Label1(0).Caption, w.Label26.Caption, w.Label27.Caption, w.Label2.Caption, w.Label3.Caption}),
              (Strings{"TEAM", "Select Data File", "Choose Team", "Choose Skater to Sign", "Choose Goalie to Sign"}));
    EXPECT_EQ(captions(w.lblStat), Strings(16, ""));

    chooseFile(w);
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Dogs", "Otters"}));
    // Sorted ignoring case; "0", "" and Null left out; namesakes twice.
    EXPECT_EQ(w.lstSkaters.items(), (Strings{"77", "ann Able", "Dup", "Dup", "Fay Free"}));
    EXPECT_EQ(w.lstGoalies.items(), (Strings{"Gus Goal", "Gus Goal", "gus goal", "Hal Held"}));
    EXPECT_FALSE(w.lstSkaters.Enabled);
    EXPECT_FALSE(w.lstGoalies.Enabled);

    struct Case {
        const char* team;
        bool skaters, goalies;
    } cases[] = {{"Otters", false, false}, {"Comets", true, false}, {"Dogs", true, true}, {"Bears", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        chooseTeam(w, c.team);
        EXPECT_EQ(w.lstSkaters.Enabled, c.skaters);
        EXPECT_EQ(w.lstGoalies.Enabled, c.goalies);
    }
    EXPECT_EQ(captions(w.lblName)[15], "Bears S17");
    EXPECT_EQ(captions(w.lblName)[16], "");
    EXPECT_EQ(w.lblTeam(1).Caption, "Bears");
    EXPECT_EQ(w.lblTeam(1).BackColor, 0xC0C0C0u);  // COL3
    EXPECT_EQ(w.Label1(0).BackColor, 0xFF0000u);   // COL1
    // The store's "0" cells are blanked.
    EXPECT_EQ(app().frmAway().lblPP3(2).Caption, "");
    EXPECT_EQ(app().frmAway().lblPP3(1).Caption, "Bears S1.PP3");

    // Another file: nothing of this one stays listed or can be signed.
    Sql(path(), "DELETE FROM FASKATERS");
    host.expectMsgBox("No Records Found");
    chooseFile(w);
    EXPECT_EQ(host.boxes().back().title, "Error");
    // The goalies are listed all the same, and the empty pool's list is empty.
    EXPECT_EQ(w.lstSkaters.items(), Strings{});
    EXPECT_EQ(w.lstGoalies.ListCount(), 4);
    EXPECT_EQ(w.lblTeam(1).Caption, "");
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_EQ(w.Label1(0).BackColor, ui::vbWhite);
    EXPECT_FALSE(w.lstGoalies.Enabled);

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
}

// Into a placeholder row between real rows: the row written is the team's first empty one
// in table order, the label the first free one; all 55 ratings and the whole season line
// compared; the pool loses her rows. Then a team with 23 skaters takes its 24th.
TEST_F(SignTest, ASkaterTakesTheTeamsFirstEmptyRowsAndLeavesThePool) {
    MakeLeague(path());
    Snapshot expected = Take(path());
    ASSERT_EQ(expected.at("SKATERS").at(28).at("NAME"), "0");
    FrmSignPlayer& w = openWith("Bears");

    // No changes nothing.
    EXPECT_EQ(answered({{"Are you sure you want Bears to sign Fay Free?", ui::vbNo}}, [&] { choosePlayer(w.lstSkaters, "Fay Free"); }),
              Strings{"RKA: Are you sure you want Bears to sign Fay Free?"});
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(w.lblName(17).Caption, "");
    EXPECT_EQ(w.lstSkaters.Text(), "Fay Free");

    sign(w, Kind::Skater, "Fay Free", "Bears");
    Signed(expected, Kind::Skater, "Fay Free", 28, 28, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(Diff(expected, Take(path())), Strings{});
    EXPECT_EQ(expected.at("SKATERS").at(28).at("PP3"), "Fay Free.PP3");
    EXPECT_EQ(expected.at("SKATERSTATS").at(28).at("+/-"), "-3");

    EXPECT_EQ(w.lblName(17).Caption, "Fay Free");
    EXPECT_EQ(w.lblName(18).Caption, "");
    const Texts& row = expected.at("SKATERS").at(28);
    for (const RosterStore::Column& c : RosterStore::skaterColumns())
        EXPECT_EQ((app().frmAway().*c.cells)(17).Caption, row.at(c.name)) << c.name;
    EXPECT_EQ(captions(w.lblStat),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "-3", "15", "16"}));
    EXPECT_EQ(w.lstSkaters.items(), (Strings{"77", "ann Able", "Dup", "Dup"}));
    EXPECT_EQ(w.lstSkaters.ListIndex, -1);
    EXPECT_TRUE(w.lstSkaters.Enabled);

    // Loaded again, she stands at her row's place.
    chooseTeam(w, "Bears");
    EXPECT_EQ(w.lblName(5).Caption, "Fay Free");
    EXPECT_EQ(w.lblName(17).Caption, "Bears S17");

    // The 24th skater of the Comets, a name of digits, fills their last label.
    chooseTeam(w, "Comets");
    sign(w, Kind::Skater, "77", "Comets");
    Signed(expected, Kind::Skater, "77", 71, 71, "3", "Comets");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(w.lblName(24).Caption, "77");
    EXPECT_FALSE(w.lstSkaters.Enabled);
    EXPECT_TRUE(w.userClose());
}

// A goalie: his ratings from the last pool row of his name, TEAM the team's (not the
// pool's), his season line on the labels in the window's order with the 16th emptied,
// TEAM written in his season row; a name differing in case only stays in the pool.
TEST_F(SignTest, AGoalieCarriesHisLineInItsOwnOrderAndTheTeamsName) {
    MakeLeague(path());
    FrmSignPlayer& w = openWith("Bears");
    sign(w, Kind::Skater, "Fay Free", "Bears");
    EXPECT_EQ(w.lblStat(16).Caption, "16");
    Snapshot expected = Take(path());

    sign(w, Kind::Goalie, "Gus Goal", "Bears");
    Signed(expected, Kind::Goalie, "Gus Goal", 5, 5, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(Diff(expected, Take(path())), Strings{});
    const Texts& row = expected.at("GOALIES").at(5);
    EXPECT_EQ(row.at("GOAL3"), "the second");
    EXPECT_EQ(row.at("TEAM"), "Bears");
    EXPECT_EQ(row.at("DLD3"), "Gus Goal.DLD3");
    EXPECT_EQ(expected.at("GOALIESTATS").at(5).at("TEAM"), "Bears");
    EXPECT_EQ(expected.at("FAGOALIES").size(), 2u);  // gus goal and Hal Held
    // GAMES GA SOG SVS PEN PIM AST MIN SV% GAA WINS LOSSES TIES EN GAMESINJ, then "".
    EXPECT_EQ(captions(w.lblStat),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "0.915", "2.5", "11", "12", "13", "14", "15", ""}));
    for (const RosterStore::Column& c : RosterStore::goalieColumns())
        EXPECT_EQ((app().frmAway().*c.cells)(3).Caption, row.at(c.name)) << c.name;
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Bears G1", "Bears G2", "Gus Goal"}));
    EXPECT_FALSE(w.lstGoalies.Enabled);
    EXPECT_TRUE(w.lstSkaters.Enabled);
    EXPECT_EQ(w.lstGoalies.items(), (Strings{"gus goal", "Hal Held"}));
}

// Without a season line in the pool, the row gets zeros, not the line signed before.
TEST_F(SignTest, APlayerWithoutASeasonLineIsSignedWithZeros) {
    MakeLeague(path());
    Sql(path(), "DELETE FROM FAGOALIESTATS WHERE PLAYER = 'Hal Held'");
    FrmSignPlayer& w = openWith("Dogs");
    sign(w, Kind::Skater, "Fay Free", "Dogs");
    Snapshot expected = Take(path());
    sign(w, Kind::Skater, "ann Able", "Dogs");
    sign(w, Kind::Goalie, "Hal Held", "Dogs");
    Signed(expected, Kind::Skater, "ann Able", 73, 73, "4", "Dogs");
    Signed(expected, Kind::Goalie, "Hal Held", 9, 9, "4", "Dogs");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(expected.at("SKATERSTATS").at(73).at("GAMES"), "0");
    Strings zeros(15, "0");
    zeros.push_back("");
    EXPECT_EQ(captions(w.lblStat), zeros);
    EXPECT_EQ(captions(w.lblName)[1], "ann Able");
}

// The pool's last skater signed: the refill says the pool is empty and empties the list,
// so no name is left to sign twice.
TEST_F(SignTest, ThePoolsLastSkaterLeavesAnEmptyList) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "Otters", 20, 2);
        PoolPlayer(f, Kind::Skater, "Fay Free");
        PoolLine(f, Kind::Skater, "Fay Free");
        PoolPlayer(f, Kind::Goalie, "Gus Goal");
        PoolLine(f, Kind::Goalie, "Gus Goal");
    }
    FrmSignPlayer& w = openWith("Otters");
    sign(w, Kind::Skater, "Fay Free", "Otters", {kSigned, "Error: No Records Found"});
    EXPECT_EQ(w.lstSkaters.items(), Strings{});
    EXPECT_EQ(w.lstGoalies.items(), Strings{"Gus Goal"});
    sign(w, Kind::Goalie, "Gus Goal", "Otters", {kSigned, "Error: No Records Found"});
    EXPECT_EQ(w.lstGoalies.items(), Strings{});
}

// The file changed behind the window's back so that the signing cannot be made, or the
// disk fills at its last row: it says so, and the file, the labels and the lists are as
// they were. Before, the pool rows went first and the player was lost.
TEST_F(SignTest, ASigningTheFileDoesNotAllowChangesNothingAndSaysSo) {
    const std::string failed = "The signing could not be made in \"League.mdb\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    struct Case {
        const char* name;
        const char* sql;
        std::string message;
        int failAt = 0;  // the row written at which the disk is full
    } cases[] = {
        {"no empty season row", "UPDATE SKATERSTATS SET PLAYER = 'Ghost' WHERE ID = 2 AND PLAYER = '0'",
         failed + "\"Bears\" has no empty skater slot in \"SKATERSTATS\"." + unchanged},
        {"no empty ratings row", "UPDATE SKATERS SET NAME = 'Ghost' WHERE ID = 2 AND NAME = '0'",
         failed + "\"Bears\" has no empty skater slot in \"SKATERS\"." + unchanged},
        {"the pool's skaters are gone", "DELETE FROM FASKATERS", "No Records Found"},
        {"the team's season rows are gone", "DELETE FROM SKATERSTATS", "No Records Found"},
        {"her ratings row is gone", "UPDATE FASKATERS SET NAME = 'fay free' WHERE NAME = 'Fay Free'",
         failed + "\"Fay Free\" is not in the free-agent pool (\"FASKATERS\")." + unchanged},
        {"a rating of hers is Null", "UPDATE FASKATERS SET PP3 = NULL WHERE NAME = 'Fay Free'",
         failed + "the PP3 of \"Fay Free\" in \"FASKATERS\" is empty (Null)." + unchanged},
        {"the pool has no season table", "DROP TABLE FASKATERSTATS",
         failed + "the data file has no table \"FASKATERSTATS\"." + unchanged},
        {"the disk fills at the last row", "", failed + "The disk is full." + unchanged, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLeague(path());
        FrmSignPlayer& w = openWith("Bears");
        if (*c.sql) Sql(path(), c.sql);
        int rows = 0;
        w.afterRow = [&](const std::string&) {
            if (++rows == c.failAt) throw data::Error(data::errc::kDiskFull, "The disk is full.", "League.mdb");
        };
        const Snapshot before = Take(path());
        const Strings lists = w.lstSkaters.items();
        EXPECT_EQ(answered({{"Are you sure you want Bears to sign Fay Free?", ui::vbYes}, {c.message, ui::vbOK}},
                           [&] { choosePlayer(w.lstSkaters, "Fay Free"); })
                      .back(),
                  "Error: " + c.message);
        EXPECT_EQ(rows, c.failAt);
        EXPECT_EQ(Diff(Take(path()), before), Strings{});
        EXPECT_EQ(w.lblName(17).Caption, "");
        EXPECT_EQ(captions(w.lblStat), Strings(16, ""));
        EXPECT_EQ(w.lstSkaters.items(), lists);
        EXPECT_TRUE(w.lstSkaters.Enabled);
        w.afterRow = nullptr;
        EXPECT_TRUE(w.userClose());
        std::remove(path().c_str());
    }
}

// A signing in a child process of its own, killed (SIGKILL) after its row killAt is
// written, or left to finish when killAt is 0; its wait status.
int SignInChild(Program& app, const std::string& path, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        data::Database db = data::Database::Open(path);
        int rows = 0;
        sign::Sign(db, Kind::Skater, "Dup", {"2", "Bears"}, app.frmAway(), 17, [&](const std::string&) {
            if (++rows == killAt) raise(SIGKILL);
        });
        _exit(0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST_F(SignTest, ASigningKilledHalfWayLeavesTheFileWhollyBeforeOrAfter) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    // Both team rows, then the two pool ratings rows and the two season lines of "Dup".
    for (int killAt : {1, 2, 3, 4, 5, 6}) {
        const int status = SignInChild(app(), path(), killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
        EXPECT_EQ(Diff(Take(path()), before), Strings{}) << killAt;
    }
    const int status = SignInChild(app(), path(), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Snapshot expected = before;
    Signed(expected, Kind::Skater, "Dup", 28, 28, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
}

// Released from the Bears in the release window, signed into the Comets: his rows are his
// old ones but for the team's key and name.
TEST_F(SignTest, APlayerReleasedAndSignedIntoAnotherTeamKeepsHisRows) {
    MakeLeague(path());
    // Every figure of the two season lines set, the last of them ("+/-", GAMESINJ) by hand.
    std::string sql = "UPDATE SKATERS SET PP3 = '0', INJ = '0' WHERE NAME = 'Bears S3';";
    for (Kind k : {Kind::Skater, Kind::Goalie}) {
        const rows::KindTables& kind = rows::Of(k);
        sql += "UPDATE " + kind.stats.name + " SET TEAM = 'Bears'";
        for (size_t n = 0; n < kind.line.size(); ++n) sql += ", \"" + kind.line[n] + "\" = " + std::to_string(n + 3);
        sql += " WHERE PLAYER = '" + std::string(k == Kind::Skater ? "Bears S3" : "Bears G2") + "';";
    }
    sql += "UPDATE SKATERSTATS SET \"+/-\" = -3, GAMESINJ = 2 WHERE PLAYER = 'Bears S3';"
           "UPDATE GOALIESTATS SET \"SV%\" = 0.915, GAA = 2.5 WHERE PLAYER = 'Bears G2'";
    Sql(path(), sql);
    const Snapshot original = Take(path());

    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuRelease.userClick();
    FrmReleasePlayer& r = app().frmReleasePlayer();
    chooseFile(r);
    chooseTeam(r, "Bears");
    for (const char* name : {"Bears S3", "Bears G2"}) {
        host.expectMsgBox(std::string("Are you sure you want to release ") + name + "?", ui::vbYes);
        host.expectMsgBox(std::string(name) + " has been released!");
        r.lblName.each([&](int, ui::Label& l) {
            if (l.Caption == name) l.userClick();
        });
        r.lblNameG.each([&](int, ui::Label& l) {
            if (l.Caption == name) l.userClick();
        });
    }
    EXPECT_TRUE(r.userClose());

    FrmSignPlayer& w = openWith("Comets");
    sign(w, Kind::Skater, "Bears S3", "Comets");
    chooseTeam(w, "Dogs");
    sign(w, Kind::Goalie, "Bears G2", "Dogs");
    const Snapshot after = Take(path());
    auto expect = [&](const char* table, int from, int to, const std::string& id, const std::string& team) {
        Texts was = original.at(table).at(from);
        was["ID"] = id;
        was["TEAM"] = team;
        EXPECT_EQ(after.at(table).at(to), was) << table;
    };
    expect("SKATERS", 26, 71, "3", "Comets");
    expect("SKATERSTATS", 26, 71, "3", "Comets");
    expect("GOALIES", 4, 9, "4", "Dogs");
    expect("GOALIESTATS", 4, 9, "4", "Dogs");
    EXPECT_EQ(after.at("SKATERS").at(26).at("NAME"), "0");
}

// In the sample league: a skater released from the first team, a place made on the
// second, and he is signed there; a new game with that team lists him on its lineup sheet.
TEST_F(SignTest, ASkaterSignedInTheSampleLeaguePlaysInTheNextGamesLineup) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    const std::string file = "Sample League.mdb";
    FrmMain& menu = app().frmMain();
    menu.Show();
    menu.mnuRelease.userClick();
    FrmReleasePlayer& r = app().frmReleasePlayer();
    chooseFile(r, file);
    const Strings teams = r.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    std::string released[2];
    for (int t = 0; t < 2; ++t) {
        chooseTeam(r, teams[t]);
        released[t] = r.lblName(1).Caption;
        ASSERT_FALSE(released[t].empty());
        host.expectMsgBox("Are you sure you want to release " + released[t] + "?", ui::vbYes);
        host.expectMsgBox(released[t] + " has been released!");
        r.lblName(1).userClick();
    }
    EXPECT_TRUE(r.userClose());

    // A pool without goalies says so when the file is chosen and at every refill.
    const bool noGoalies = Take(path(file)).at("FAGOALIES").empty();
    if (noGoalies) host.expectMsgBox("No Records Found");
    FrmSignPlayer& w = openWith(teams[1], file);
    ASSERT_TRUE(w.lstSkaters.Enabled);
    Strings after{kSigned};
    if (noGoalies) after.push_back("Error: No Records Found");
    sign(w, Kind::Skater, released[0], teams[1], after);
    EXPECT_TRUE(w.userClose());

    menu.mnuNewGame.userClick();
    FrmLoadTeamsA& a = app().frmLoadTeamsA();
    tool_driver::Choose(a.filData, file);
    tool_driver::Choose(a.lstTeams, teams[1]);  // any box fails the test
    a.cmdHome.userClick();
    const Strings sheet = captions(app().frmLineupA().lblSkater);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), released[0]), 1);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), released[1]), 0);
}

}  // namespace sign_test
