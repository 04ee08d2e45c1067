// The release window on a league of four teams: the window and its "Release All" button,
// single releases of skaters and goalies with every row of the file compared, the
// highlights, Release All after a bigger team's load, releases that the file does not
// allow or that fail or are killed half way, and the sample league from the main menu.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "league/frm_away.h"
#include "league/frm_load_teams_a.h"
#include "league/league_file.h"
#include "league/roster_loader.h"
#include "league/rows.h"
#include "league/tables.h"
#include "platform/data/schema.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "transactions/frm_release_player.h"
#include "transactions/release.h"
#include "support/tool_driver.h"

namespace release_test {

using league_test::Diff;
using league_test::LeagueFile;
using league_test::Snapshot;
using league_test::Sql;
using league_test::Take;
using league_test::Texts;
using release::Kind;
using Strings = std::vector<std::string>;

constexpr ui::Color kGrey = 0xE0E0E0;

// Four teams, in this order in every table, placeholder rows after the players: Otters (1)
// with 24 skaters and 3 goalies, Bears (2) with 16 and 2, Comets (3) with one goalie only,
// Dogs (4) with no player. So the skater rows of the Otters stand at 0..23, the Bears' at
// 24..47; the goalie rows at 0..2 and 3..5.
void MakeLeague(const std::string& path) {
    LeagueFile f(path);
    f.fullTeam(1, "Otters", 24, 3);
    f.fullTeam(2, "Bears", 16, 2);
    f.fullTeam(3, "Comets", 0, 1);
    f.fullTeam(4, "Dogs", 0, 0);
}

const Strings kRatingsKept = {"ID"};
const Strings kGoalieKept = {"ID", "DLD0", "DLD1", "DLD2", "DLD3", "DLD4", "DLD5"};
const Strings kStatsKept = {"ID", "TEAM"};

// The tables of a kind: ratings, season lines, and the pool's two.
struct KindNames {
    const char *ratings, *stats, *pool, *poolStats;
    const Strings& kept;
};
KindNames Names(Kind k) {
    if (k == Kind::Skater) return {"SKATERS", "SKATERSTATS", "FASKATERS", "FASKATERSTATS", kRatingsKept};
    return {"GOALIES", "GOALIESTATS", "FAGOALIES", "FAGOALIESTATS", kGoalieKept};
}

// A team row as a placeholder row: "0" in every column but those kept.
Texts Placeholder(Texts row, const Strings& kept) {
    for (auto& [column, value] : row)
        if (std::find(kept.begin(), kept.end(), column) == kept.end()) value = "0";
    return row;
}

// A season line of the pool: the player, the figures given, 0 in the others.
Texts PoolLine(Kind k, const std::string& player, const Texts& figures = {}) {
    const tables::Table& t = k == Kind::Skater ? tables::FreeSkaterStats() : tables::FreeGoalieStats();
    Texts r;
    for (const tables::Column& c : t.columns) r[c.name] = figures.count(c.name) ? figures.at(c.name) : "0";
    r["PLAYER"] = player;
    return r;
}

// A player's rows appended to the pool: his ratings row at `row` without its ID, and
// his season line.
void Pooled(Snapshot& s, Kind k, int row, const Texts& poolLine) {
    const KindNames n = Names(k);
    Texts pool = s.at(n.ratings).at(row);
    pool.erase("ID");
    s[n.pool].push_back(pool);
    s[n.poolStats].push_back(poolLine);
}

// The file after a player's release: his rows in the pool, his rows at `row` (ratings)
// and `line` (season line; -1 for none) placeholder rows.
void Released(Snapshot& s, Kind k, int row, int line, const Texts& poolLine) {
    const KindNames n = Names(k);
    Pooled(s, k, row, poolLine);
    s[n.ratings][row] = Placeholder(s[n.ratings][row], n.kept);
    if (line >= 0) s[n.stats][line] = Placeholder(s[n.stats][line], kStatsKept);
}

// Every row of the team `id` in the four roster tables a placeholder row.
void TeamPlaceholders(Snapshot& s, const std::string& id) {
    for (Kind k : {Kind::Skater, Kind::Goalie}) {
        const KindNames n = Names(k);
        for (Texts& row : s.at(n.ratings))
            if (row.at("ID") == id) row = Placeholder(row, n.kept);
        for (Texts& row : s.at(n.stats))
            if (row.at("ID") == id) row = Placeholder(row, kStatsKept);
    }
}

// The names of a pool table's rows, in table order.
Strings PoolNames(const Snapshot& s, const std::string& table) {
    Strings r;
    for (const Texts& row : s.at(table)) r.push_back(row.count("NAME") ? row.at("NAME") : row.at("PLAYER"));
    return r;
}

Strings Players(const std::string& team, const char* kind, std::vector<int> numbers, size_t slots) {
    Strings r;
    for (int k : numbers) r.push_back(team + kind + std::to_string(k));
    r.resize(slots);
    return r;
}
std::vector<int> Range(int from, int to, std::vector<int> skip = {}) {
    std::vector<int> r;
    for (int k = from; k <= to; ++k)
        if (std::find(skip.begin(), skip.end(), k) == skip.end()) r.push_back(k);
    return r;
}

class ReleaseTest : public testing_support::ProgramTest {
protected:
    std::string path(const std::string& name = "League.mdb") { return folder() + "/" + name; }

    FrmReleasePlayer& open() {
        FrmMain& menu = app().frmMain();
        menu.Show();
        menu.mnuRelease.userClick();
        return app().frmReleasePlayer();
    }
    void chooseFile(FrmReleasePlayer& w, const std::string& file = "League.mdb") {
        tool_driver::ChooseFile(w, file);
    }
    void chooseTeam(FrmReleasePlayer& w, const std::string& team) {
        tool_driver::Choose(w.lstTeams, team);
    }
    FrmReleasePlayer& openWith(const std::string& team, const std::string& file = "League.mdb") {
        FrmReleasePlayer& w = open();
        chooseFile(w, file);
        chooseTeam(w, team);
        return w;
    }
    // The skater's or goalie's label showing `name`.
    static ui::Label& label(FrmReleasePlayer& w, const std::string& name) {
        ui::Label* found = nullptr;
        for (ui::Array<ui::Label>* a : {&w.lblName, &w.lblNameG})
            a->each([&](int, ui::Label& l) {
                if (!found && l.Caption == name) found = &l;
            });
        if (!found) throw std::runtime_error(name + " is not shown");
        return *found;
    }
    static Strings captions(const ui::Array<ui::Label>& a) {
        Strings r;
        a.each([&](int, ui::Label& l) { r.push_back(l.Caption); });
        return r;
    }
    // The names whose labels are highlighted.
    static Strings highlighted(FrmReleasePlayer& w) {
        Strings r;
        for (ui::Array<ui::Label>* a : {&w.lblName, &w.lblNameG})
            a->each([&](int i, ui::Label& l) {
                if (l.BackColor != ui::vbWhite) r.push_back(l.Name + std::to_string(i) + (l.BackColor == kGrey ? "" : " ?"));
            });
        return r;
    }
    Strings boxesSince(size_t from) {
        Strings r;
        for (size_t k = from; k < host.boxes().size(); ++k) r.push_back(host.boxes()[k].title + ": " + host.boxes()[k].prompt);
        return r;
    }
    void releaseOne(FrmReleasePlayer& w, const std::string& name) {
        host.expectMsgBox("Are you sure you want to release " + name + "?", ui::vbYes);
        host.expectMsgBox(name + " has been released!");
        const size_t shown = host.boxes().size();
        label(w, name).userClick();
        EXPECT_EQ(boxesSince(shown),
                  (Strings{"RKA: Are you sure you want to release " + name + "?", "Release Player: " + name + " has been released!"}));
    }
    void releaseAll(FrmReleasePlayer& w, const std::string& team) {
        host.expectMsgBox("Are you sure you want to release every player on " + team + "?", ui::vbYes);
        host.expectMsgBox("Are you ABSOLUTELY sure you want to release every player on " + team + "?", ui::vbYes);
        host.expectMsgBox("All players from " + team + " have been released!");
        const size_t shown = host.boxes().size();
        w.cmdAll.userClick();
        EXPECT_EQ(boxesSince(shown).back(), "Release Players: All players from " + team + " have been released!");
    }
    // A release that the window refuses with `message`; the file stays as it was.
    void refused(FrmReleasePlayer& w, const std::function<void()>& click, const std::vector<std::pair<std::string, int>>& questions,
                 const std::string& message) {
        const Snapshot before = Take(path());
        for (const auto& [q, a] : questions) host.expectMsgBox(q, a);
        host.expectMsgBox(message);
        const size_t shown = host.boxes().size();
        click();
        EXPECT_EQ(host.boxes().size(), shown + questions.size() + 1);
        EXPECT_EQ(host.boxes().back().title, "Error");
        EXPECT_EQ(Diff(Take(path()), before), Strings{});
    }
    Strings stats(FrmReleasePlayer& w) { return captions(w.lblStat); }
};

TEST_F(ReleaseTest, TheWindowOpensInItsDesignStateLoadsTeamsWithTheirZerosAndCloses) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET PP3 = '0' WHERE NAME = 'Bears S2'");
    FrmReleasePlayer& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Release Player");
    EXPECT_EQ(w.Label1(2).Caption, "Instructions:" + std::string(36, ' ') + "1. Select Data File" + std::string(28, ' ') +
                                       "2. Select a team" + std::string(30, ' ') +
                                       "3. Select an individual player to be released or click Release All");
    EXPECT_EQ(w.Label1(1).Caption, "Click this button to release every player (skaters and goalies) on a team.");
    EXPECT_EQ(w.Label1(0).Caption, "TEAM");
    EXPECT_EQ(w.Label26.Caption, "Select Data File");
    EXPECT_EQ(w.Label27.Caption, "Choose Team");
    EXPECT_EQ(w.cmdAll.Caption, "Release All");
    EXPECT_FALSE(w.cmdAll.Enabled);
    EXPECT_FALSE(w.txtDataFile.Visible);
    EXPECT_EQ(captions(w.lblStat), Strings(16, ""));
    EXPECT_EQ(w.filData.items(), Strings{"League.mdb"});

    chooseFile(w);
    EXPECT_EQ(w.txtDataFile.Text, "League.mdb");
    EXPECT_EQ(w.lstTeams.items(), (Strings{"Bears", "Comets", "Dogs", "Otters"}));
    EXPECT_FALSE(w.cmdAll.Enabled);
    // A team without a player enables nothing; a goalie alone enables Release All.
    chooseTeam(w, "Dogs");
    EXPECT_EQ(w.lblTeam(1).Caption, "Dogs");
    EXPECT_FALSE(w.cmdAll.Enabled);
    chooseTeam(w, "Comets");
    EXPECT_TRUE(w.cmdAll.Enabled);
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Comets G1", "", ""}));
    chooseTeam(w, "Dogs");
    EXPECT_FALSE(w.cmdAll.Enabled);

    chooseTeam(w, "Bears");
    EXPECT_EQ(w.Label1(0).BackColor, 0xFF0000u);  // COL1 "&HFF0000"
    EXPECT_EQ(w.Label1(0).ForeColor, 0xFFFFu);    // COL2 "&HFFFF&"
    EXPECT_EQ(w.lblTeam(1).BackColor, 0xC0C0C0u);
    EXPECT_EQ(captions(w.lblName), Players("Bears", " S", Range(1, 16), 24));
    EXPECT_EQ(captions(w.lblNameG), Players("Bears", " G", Range(1, 2), 3));
    // The store keeps the file's "0"s.
    EXPECT_EQ(app().frmAway().lblPP3(2).Caption, "0");
    EXPECT_EQ(app().frmAway().lblPP3(1).Caption, "Bears S1.PP3");

    // A new file choice empties the panel and disables Release All.
    chooseFile(w);
    EXPECT_EQ(w.lblTeam(1).Caption, "");
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_EQ(w.Label1(0).BackColor, ui::vbWhite);
    EXPECT_EQ(w.Label1(0).ForeColor, ui::sys::ButtonText);
    EXPECT_FALSE(w.cmdAll.Enabled);

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
}

// One skater of each kind of season line: his ratings go to the pool as the file held
// them ("0"s included), his line as numbers, and only his own two rows become placeholder
// rows; the team then loads without him.
TEST_F(ReleaseTest, ASkaterGoesToThePoolAndHisTeamRowsBecomePlaceholders) {
    struct Case {
        const char* name;
        const char* sql;
        const char* player;
        int row, line;
        Texts poolLine;
        Strings shown;  // the statistics labels afterwards
    } cases[] = {
        {"a negative plus-minus and zero ratings",
         "UPDATE SKATERS SET PP3 = '0', INJ = '0', SH0 = '0' WHERE NAME = 'Bears S5';"
         "UPDATE SKATERSTATS SET GAMES = 20, G = 7, \"+/-\" = -3, PTS = 12, GAMESINJ = 2 WHERE PLAYER = 'Bears S5'",
         "Bears S5", 28, 28,
         PoolLine(Kind::Skater, "Bears S5", {{"GAMES", "20"}, {"G", "7"}, {"+/-", "-3"}, {"PTS", "12"}, {"GAMESINJ", "2"}}),
         {"20", "7", "", "", "", "", "", "", "", "", "", "", "", "-3", "12", "2"}},
        // His season line is not in the file (the team's row bears another name): zeros.
        {"no season line", "UPDATE SKATERSTATS SET PLAYER = 'Somebody' WHERE PLAYER = 'Bears S16'", "Bears S16", 39, -1,
         PoolLine(Kind::Skater, "Bears S16"), Strings(16, "")},
        // His line is the last row of the table, behind every other team's rows.
        {"the line last in the table",
         "UPDATE SKATERSTATS SET ID = 9 WHERE PLAYER = 'Bears S1';"
         "INSERT INTO SKATERSTATS (ID, TEAM, PLAYER, GAMES, GAMESINJ) SELECT 2, 'Bears', 'Bears S1', 4, 0;"
         "UPDATE SKATERSTATS SET PLAYER = '0' WHERE ID = 9",
         "Bears S1", 24, 96, PoolLine(Kind::Skater, "Bears S1", {{"GAMES", "4"}}),
         {"4", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "0"}},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "League" + std::to_string(++file) + ".mdb";
        MakeLeague(path(name));
        Sql(path(name), c.sql);
        Snapshot expected = Take(path(name));
        Released(expected, Kind::Skater, c.row, c.line, c.poolLine);

        FrmReleasePlayer& w = openWith("Bears", name);
        const std::string store = app().frmAway().lblName(c.row - 23).Caption;
        releaseOne(w, c.player);
        EXPECT_EQ(Diff(Take(path(name)), expected), Strings{});
        EXPECT_EQ(stats(w), c.shown);
        Strings shown = Players("Bears", " S", Range(1, 16), 24);
        shown[c.row - 24] = "";
        EXPECT_EQ(captions(w.lblName), shown);
        EXPECT_EQ(highlighted(w), Strings{});
        EXPECT_TRUE(w.cmdAll.Enabled);
        EXPECT_EQ(app().frmAway().lblName(c.row - 23).Caption, store);  // the store keeps him

        chooseTeam(w, "Bears");  // any message box fails the test
        const int number = c.row - 23;
        EXPECT_EQ(captions(w.lblName), Players("Bears", " S", Range(1, 16, {number}), 24));
        EXPECT_TRUE(w.userClose());
    }
}

// A goalie's GAA "2.50" reaches the pool as the number 2.5; his placeholder row keeps his
// DLD columns; the statistics labels show his 15 figures and no 16th after a skater's.
TEST_F(ReleaseTest, AGoalieGoesToThePoolWithHisLineAsNumbersAndHisRowKeepsItsDLD) {
    MakeLeague(path());
    Sql(path(), "UPDATE GOALIESTATS SET GAMES = 30, GA = 75, \"SV%\" = 0.915, GAA = '2.50', WINS = 18, GAMESINJ = 1 "
                "WHERE PLAYER = 'Bears G2';"
                "UPDATE SKATERSTATS SET GAMESINJ = 3 WHERE PLAYER = 'Bears S1';"
                "UPDATE GOALIES SET GOAL3 = '0' WHERE NAME = 'Bears G2'");
    Snapshot expected = Take(path());
    Released(expected, Kind::Skater, 24, 24, PoolLine(Kind::Skater, "Bears S1", {{"GAMESINJ", "3"}}));
    Released(expected, Kind::Goalie, 4, 4,
             PoolLine(Kind::Goalie, "Bears G2",
                      {{"GAMES", "30"}, {"GA", "75"}, {"SV%", "0.915"}, {"GAA", "2.5"}, {"WINS", "18"}, {"GAMESINJ", "1"}}));
    EXPECT_EQ(expected.at("GOALIES").at(4).at("DLD3"), "Bears G2.DLD3");
    EXPECT_EQ(expected.at("FAGOALIES").at(0).at("GOAL3"), "0");

    FrmReleasePlayer& w = openWith("Bears");
    releaseOne(w, "Bears S1");
    EXPECT_EQ(stats(w).back(), "3");
    releaseOne(w, "Bears G2");
    EXPECT_EQ(stats(w), (Strings{"30", "75", "", "", "", "", "", "", "0.915", "2.50", "18", "", "", "", "1", ""}));
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Bears G1", "", ""}));
    EXPECT_EQ(w.lblNameG(2).BackColor, ui::vbWhite);
    chooseTeam(w, "Bears");
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Bears G1", "", ""}));
    EXPECT_EQ(captions(w.lblName), Players("Bears", " S", Range(2, 16), 24));
}

// A skater's click takes every highlight off first; a goalie's only when his label shows a
// name. No writes nothing and keeps the clicked name highlighted.
TEST_F(ReleaseTest, TheHighlightsOfEmptyLabelsAndOfANo) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    FrmReleasePlayer& w = openWith("Bears");
    w.lblStat(3).Caption = "x";  // what the labels show stays through a No

    host.expectMsgBox("Are you sure you want to release Bears S4?", ui::vbNo);
    label(w, "Bears S4").userClick();
    EXPECT_EQ(highlighted(w), Strings{"lblName4"});
    host.expectMsgBox("Are you sure you want to release Bears G1?", ui::vbNo);
    const size_t shown = host.boxes().size();
    label(w, "Bears G1").userClick();
    EXPECT_EQ(boxesSince(shown), Strings{"RKA: Are you sure you want to release Bears G1?"});
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo);
    EXPECT_EQ(highlighted(w), Strings{"lblNameG1"});
    // An empty goalie label leaves the other highlight; an empty skater label takes it off.
    w.lblNameG(3).BackColor = kGrey;
    w.lblNameG(3).userClick();
    EXPECT_EQ(highlighted(w), Strings{"lblNameG1"});
    w.lblName(20).userClick();
    EXPECT_EQ(highlighted(w), Strings{});
    EXPECT_EQ(host.boxes().size(), shown + 1);  // nothing asked
    EXPECT_EQ(w.lblStat(3).Caption, "x");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});

    // A released player's emptied label does nothing more.
    releaseOne(w, "Bears S4");
    const Snapshot after = Take(path());
    w.lblName(4).userClick();
    EXPECT_EQ(highlighted(w), Strings{});
    EXPECT_EQ(Diff(Take(path()), after), Strings{});
}

// A team loaded after a bigger one, one of its skaters released singly first: Release All
// takes its other players only, from the slots of its own load, into the pool in slot
// order, and leaves every row of the team a placeholder row; nothing else changes.
TEST_F(ReleaseTest, ReleaseAllTakesTheLoadedTeamsRemainingPlayersAndLeavesPlaceholdersOnly) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERSTATS SET \"+/-\" = -3, GAMES = '5' WHERE PLAYER = 'Bears S7';"
                "UPDATE GOALIESTATS SET GAA = '2.50' WHERE PLAYER = 'Bears G2';"
                // A skater without a season line of his own goes with zeros.
                "UPDATE SKATERSTATS SET PLAYER = 'Somebody' WHERE PLAYER = 'Bears S9'");
    FrmReleasePlayer& w = openWith("Otters");
    chooseTeam(w, "Bears");
    releaseOne(w, "Bears S2");

    // Any answer but Yes to either question changes nothing.
    const Snapshot single = Take(path());
    for (int firstAnswer : {ui::vbNo, ui::vbYes}) {
        host.expectMsgBox("Are you sure you want to release every player on Bears?", firstAnswer);
        if (firstAnswer == ui::vbYes) host.expectMsgBox("Are you ABSOLUTELY sure you want to release every player on Bears?", ui::vbNo);
        const size_t shown = host.boxes().size();
        w.cmdAll.userClick();
        EXPECT_EQ(host.boxes().size(), shown + (firstAnswer == ui::vbYes ? 2 : 1));
        EXPECT_EQ(Diff(Take(path()), single), Strings{});
        EXPECT_TRUE(w.cmdAll.Enabled);
    }

    releaseAll(w, "Bears");
    const Snapshot after = Take(path());
    const Strings skaters = Players("Bears", " S", Range(1, 16, {2}), 15);
    Strings pooled = {"Bears S2"};
    pooled.insert(pooled.end(), skaters.begin(), skaters.end());
    EXPECT_EQ(PoolNames(after, "FASKATERS"), pooled);
    EXPECT_EQ(PoolNames(after, "FASKATERSTATS"), pooled);
    EXPECT_EQ(PoolNames(after, "FAGOALIES"), (Strings{"Bears G1", "Bears G2"}));
    EXPECT_EQ(PoolNames(after, "FAGOALIESTATS"), (Strings{"Bears G1", "Bears G2"}));

    // Column by column: each pool row is the player's row as loaded, each line his line
    // as numbers, every Bears row a placeholder row, and nothing else changed.
    Snapshot expected = single;
    for (int slot : Range(1, 16, {2})) {
        const std::string player = "Bears S" + std::to_string(slot);
        const Texts figures = slot == 7 ? Texts{{"+/-", "-3"}, {"GAMES", "5"}} : Texts{};
        Pooled(expected, Kind::Skater, 23 + slot, PoolLine(Kind::Skater, player, figures));
    }
    Pooled(expected, Kind::Goalie, 3, PoolLine(Kind::Goalie, "Bears G1"));
    Pooled(expected, Kind::Goalie, 4, PoolLine(Kind::Goalie, "Bears G2", {{"GAA", "2.5"}}));
    TeamPlaceholders(expected, "2");
    EXPECT_EQ(Diff(after, expected), Strings{});
    EXPECT_EQ(Diff(expected, after), Strings{});

    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_EQ(captions(w.lblNameG), Strings(3, ""));
    EXPECT_EQ(stats(w), (Strings{"", "", "", "", "", "", "", "", "", "2.50", "", "", "", "", "0", ""}));  // G2's line
    EXPECT_FALSE(w.cmdAll.Enabled);
    EXPECT_EQ(w.lblTeam(1).Caption, "Bears");
    EXPECT_EQ(app().frmAway().lblName(1).Caption, "Bears S1");

    // Loaded again, the team shows nobody; the Otters, loaded before, are whole.
    chooseTeam(w, "Bears");
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_FALSE(w.cmdAll.Enabled);
    chooseTeam(w, "Otters");
    EXPECT_EQ(captions(w.lblName), Players("Otters", " S", Range(1, 24), 24));
    EXPECT_TRUE(w.cmdAll.Enabled);
}

// A team loaded again after a release shows its later players a slot lower; releasing the
// last of them puts him into the pool once.
TEST_F(ReleaseTest, AReleaseAfterTheTeamIsLoadedAgainWritesOnePoolRow) {
    MakeLeague(path());
    FrmReleasePlayer& w = openWith("Otters");
    releaseOne(w, "Otters S3");
    chooseTeam(w, "Otters");
    EXPECT_EQ(w.lblName(23).Caption, "Otters S24");
    releaseOne(w, "Otters S24");
    const Snapshot after = Take(path());
    EXPECT_EQ(PoolNames(after, "FASKATERS"), (Strings{"Otters S3", "Otters S24"}));
    EXPECT_EQ(PoolNames(after, "FASKATERSTATS"), (Strings{"Otters S3", "Otters S24"}));
    EXPECT_EQ(after.at("SKATERS").at(23).at("NAME"), "0");
    EXPECT_EQ(after.at("SKATERS").at(22).at("NAME"), "Otters S23");

    // Release All then takes the 22 left, from slots 1..22.
    releaseAll(w, "Otters");
    EXPECT_EQ(PoolNames(Take(path()), "FASKATERS").size(), 24u);
}

// A namesake on another team, and a name that differs in letter case only, are other
// players: their rows stay as they are.
TEST_F(ReleaseTest, ANamesakeOfAnotherTeamKeepsHisRows) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET NAME = 'Sam Same' WHERE NAME IN ('Otters S1', 'Bears S3');"
                "UPDATE SKATERSTATS SET PLAYER = 'Sam Same' WHERE PLAYER IN ('Otters S1', 'Bears S3');"
                "UPDATE SKATERS SET NAME = 'sam same' WHERE NAME = 'Bears S1';"
                "UPDATE SKATERSTATS SET PLAYER = 'sam same', GAMES = 9 WHERE PLAYER = 'Bears S1'");
    Snapshot expected = Take(path());
    Released(expected, Kind::Skater, 26, 26, PoolLine(Kind::Skater, "Sam Same"));
    FrmReleasePlayer& w = openWith("Bears");
    releaseOne(w, "Sam Same");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
}

// The file changed behind the window's back so that the release cannot be made as shown:
// it says so and writes nothing; the name stays shown and highlighted.
TEST_F(ReleaseTest, AReleaseTheFileDoesNotAllowChangesNothingAndSaysSo) {
    const std::string failed = "The release could not be made in \"League.mdb\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    struct Case {
        const char* name;
        const char* sql;
        const char* player;
        std::string message;
    } cases[] = {
        {"his row is gone", "UPDATE SKATERS SET NAME = 'Someone' WHERE NAME = 'Bears S3'", "Bears S3",
         failed + "\"Bears S3\" is not a skater of \"Bears\" in \"SKATERS\"." + unchanged},
        {"he is another team's now", "UPDATE GOALIES SET ID = 1 WHERE NAME = 'Bears G1'", "Bears G1",
         failed + "\"Bears G1\" is not a goalie of \"Bears\" in \"GOALIES\"." + unchanged},
        {"the skaters' season lines are gone", "DELETE FROM SKATERSTATS", "Bears S3", "No Records Found"},
        {"the goalies are gone", "DELETE FROM GOALIES", "Bears G1", "No Records Found"},
        {"the pool has no table", "DROP TABLE FAGOALIESTATS", "Bears G1",
         failed + "the data file has no table \"FAGOALIESTATS\"." + unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLeague(path());
        FrmReleasePlayer& w = openWith("Bears");
        Sql(path(), c.sql);
        refused(
            w, [&] { label(w, c.player).userClick(); }, {{std::string("Are you sure you want to release ") + c.player + "?", ui::vbYes}},
            c.message);
        EXPECT_EQ(label(w, c.player).BackColor, kGrey);
        EXPECT_EQ(stats(w), Strings(16, ""));
        EXPECT_TRUE(w.userClose());
        std::remove(path().c_str());
    }
}

// Release All when the file does not allow it, or fails on its last pass: nothing changes,
// the names stay shown and the button stays enabled for another try.
TEST_F(ReleaseTest, AReleaseAllTheFileDoesNotAllowOrThatFailsChangesNothing) {
    const std::string failed = "The release could not be made in \"League.mdb\": ";
    struct Case {
        const char* name;
        const char* sql;
        std::string message;
        int failAt;  // the row written at which the disk is full; 0 for none
    } cases[] = {
        // A placeholder of the team signed behind the window's back: he would be lost.
        {"a player the window does not show", "UPDATE GOALIES SET NAME = 'New Guy' WHERE ID = 2 AND NAME = '0'",
         failed + "\"Bears\" has a goalie, \"New Guy\", that the window does not show; choose the team again.", 0},
        {"a skater's row is gone", "UPDATE SKATERS SET NAME = 'Someone' WHERE NAME = 'Bears S16'",
         failed + "\"Bears S16\" is not a skater of \"Bears\" in \"SKATERS\".", 0},
        {"the goalies' season lines are gone", "DELETE FROM GOALIESTATS", "No Records Found", 0},
        {"the disk fills at the last row", "", failed + "The disk is full.", 18 + 16 + 24 + 24 + 2 + 3 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLeague(path());
        FrmReleasePlayer& w = openWith("Bears");
        if (*c.sql) Sql(path(), c.sql);
        int rows = 0;
        w.afterRow = [&](const std::string&) {
            if (++rows == c.failAt) throw data::Error(data::errc::kDiskFull, "The disk is full.", "League.mdb");
        };
        refused(
            w, [&] { w.cmdAll.userClick(); },
            {{"Are you sure you want to release every player on Bears?", ui::vbYes},
             {"Are you ABSOLUTELY sure you want to release every player on Bears?", ui::vbYes}},
            c.message);
        EXPECT_EQ(rows, c.failAt);
        EXPECT_TRUE(w.cmdAll.Enabled);
        EXPECT_EQ(captions(w.lblName), Players("Bears", " S", Range(1, 16), 24));
        EXPECT_EQ(captions(w.lblNameG), Players("Bears", " G", Range(1, 2), 3));
        EXPECT_TRUE(w.userClose());
        std::remove(path().c_str());
    }
}

// A file whose "TEAM INFO" is empty after one with teams, and a listed name that the file
// no longer holds: no team of either can be released.
TEST_F(ReleaseTest, NoTeamOfAnotherFileOrOutsideTheTeamTableCanBeReleased) {
    MakeLeague(path());
    {
        LeagueFile empty(path("Empty.mdb"));
    }
    const Snapshot before = Take(path());
    FrmReleasePlayer& w = openWith("Bears");
    EXPECT_TRUE(w.cmdAll.Enabled);
    host.expectMsgBox("No Records Found");
    chooseFile(w, "Empty.mdb");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(w.lstTeams.ListCount(), 0);
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_FALSE(w.cmdAll.Enabled);

    // Back in the league, the Bears renamed behind the window's back after Otters loaded.
    chooseFile(w);
    chooseTeam(w, "Otters");
    EXPECT_TRUE(w.cmdAll.Enabled);
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Grizzlies' WHERE ID = 2");
    host.expectMsgBox("The team \"Bears\" could not be loaded: ");
    chooseTeam(w, "Bears");
    EXPECT_EQ(host.boxes().back().title, "Error");
    EXPECT_EQ(w.lblTeam(1).Caption, "");
    EXPECT_EQ(captions(w.lblName), Strings(24, ""));
    EXPECT_FALSE(w.cmdAll.Enabled);  // the Otters, still in the store, are not released
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Bears' WHERE ID = 2");
    EXPECT_EQ(Diff(Take(path()), before), Strings{});
}

// Release All in a child process of its own, killed (SIGKILL) after its row killAt is
// written, or left to finish when killAt is 0; its wait status.
int ReleaseAllInChild(Program& app, const std::string& path, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        data::Database db = data::Database::Open(path);
        WriteRoster(ReadRoster(db, "Bears", false, RosterStore::columnNames()), app.frmAway());
        std::vector<release::Player> players;
        for (int i = 1; i <= 16; ++i) players.push_back({Kind::Skater, i});
        for (int g = 1; g <= 2; ++g) players.push_back({Kind::Goalie, g});
        int rows = 0;
        release::Release(db, app.frmAway(), players, true, [&](const std::string&) {
            if (++rows == killAt) raise(SIGKILL);
        });
        _exit(0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST_F(ReleaseTest, AReleaseKilledHalfWayLeavesTheFileWhollyBeforeOrAfter) {
    MakeLeague(path());
    const Snapshot before = Take(path());
    // The first row, one in each table, the last before the commit.
    for (int killAt : {1, 17, 20, 40, 70, 84, 86, 90}) {
        const int status = ReleaseAllInChild(app(), path(), killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
        EXPECT_EQ(Diff(Take(path()), before), Strings{}) << killAt;
    }
    const int status = ReleaseAllInChild(app(), path(), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Snapshot expected = before;
    for (int slot : Range(1, 16)) Pooled(expected, Kind::Skater, 23 + slot, PoolLine(Kind::Skater, "Bears S" + std::to_string(slot)));
    for (int slot : Range(1, 2)) Pooled(expected, Kind::Goalie, 2 + slot, PoolLine(Kind::Goalie, "Bears G" + std::to_string(slot)));
    TeamPlaceholders(expected, "2");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
}

// From the main menu on the sample league: one skater and one goalie of the first team,
// then the whole second team; the pool holds them all, and every team still loads into a
// game.
TEST_F(ReleaseTest, ReleasesInTheSampleLeagueAndEveryTeamStillLoadsIntoAGame) {
    copyFromProgramFolder("Sample League.mdb");
    if (HasFatalFailure()) return;
    const std::string file = "Sample League.mdb";
    FrmReleasePlayer& w = open();
    chooseFile(w, file);
    const Strings teams = w.lstTeams.items();
    ASSERT_GE(teams.size(), 2u);
    chooseTeam(w, teams[0]);
    const std::string skater = w.lblName(1).Caption, goalie = w.lblNameG(1).Caption;
    ASSERT_FALSE(skater.empty() || goalie.empty());
    releaseOne(w, skater);
    releaseOne(w, goalie);
    chooseTeam(w, teams[1]);
    Strings second = captions(w.lblName), secondGoalies = captions(w.lblNameG);
    releaseAll(w, teams[1]);
    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());

    const Snapshot after = Take(path(file));
    Strings pooled = PoolNames(after, "FASKATERS"), pooledLines = PoolNames(after, "FASKATERSTATS");
    Strings pooledGoalies = PoolNames(after, "FAGOALIES");
    second.erase(std::remove(second.begin(), second.end(), ""), second.end());
    secondGoalies.erase(std::remove(secondGoalies.begin(), secondGoalies.end(), ""), secondGoalies.end());
    for (const std::string& name : second) {
        EXPECT_EQ(std::count(pooled.begin(), pooled.end(), name), 1) << name;
        EXPECT_EQ(std::count(pooledLines.begin(), pooledLines.end(), name), 1) << name;
    }
    EXPECT_EQ(std::count(pooled.begin(), pooled.end(), skater), 1);
    EXPECT_EQ(std::count(pooledGoalies.begin(), pooledGoalies.end(), goalie), 1);
    for (const std::string& name : secondGoalies) EXPECT_EQ(std::count(pooledGoalies.begin(), pooledGoalies.end(), name), 1);

    FrmLoadTeamsA& game = app().frmLoadTeamsA();
    game.Show();
    tool_driver::Choose(game.filData, file);
    ASSERT_EQ(game.lstTeams.items(), teams);
    for (int i = 0; i < game.lstTeams.ListCount(); ++i) {
        game.lstTeams.userSelect(i);  // any message box fails the test
        EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, teams[i]);
        EXPECT_TRUE(game.cmdHome.Visible);
    }
}

// A season column added where a new one goes, the schema's list of SKATERSTATS and of
// FASKATERSTATS, with every team row given 7: the released skater's pool line holds his
// 7 and his team row a "0", with nothing more said of the column than the schema says.
TEST_F(ReleaseTest, ASeasonColumnAddedToTheSchemaGoesToThePoolWithTheOthers) {
    const auto withExtra = [](const char* table) {
        data::TableDef def = *data::FindLeagueTable(table);
        def.columns.push_back({"XTRA", data::ColumnType::Number});
        return def;
    };
    const tables::Table stats = tables::StatisticsOf(withExtra("SKATERSTATS"), true);
    const tables::Table pool = tables::StatisticsOf(withExtra("FASKATERSTATS"), false);
    const rows::KindTables& skater = rows::Of(Kind::Skater);
    const rows::KindTables extended{skater.ratings, stats, skater.pool, pool, skater.slotCount, skater.word, skater.line};

    MakeLeague(path());
    Sql(path(), "ALTER TABLE SKATERSTATS ADD COLUMN XTRA NUMERIC; UPDATE SKATERSTATS SET XTRA = 7;"
                "UPDATE SKATERSTATS SET GAMESINJ = 2 WHERE PLAYER = 'Bears S3';"
                "ALTER TABLE FASKATERSTATS ADD COLUMN XTRA NUMERIC");
    Snapshot expected = Take(path());
    tables::Row ratings;
    {
        data::Database db = data::Database::Open(path());
        for (data::Recordset rs = db.OpenTable("SKATERS"); !rs.EOF_(); rs.MoveNext())
            if (rs.Text("NAME") == "Bears S3")
                for (const tables::Column& c : skater.pool.columns) ratings.push_back(rs.Value(c.name));
        const std::vector<std::optional<release::Line>> lines =
            release::Release(db, {"2", "Bears"}, {{Kind::Skater, "Bears S3", ratings}}, false, {}, {extended});
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_TRUE(lines[0]);
        EXPECT_EQ(lines[0]->size(), 16u);  // the line the window shows is as before
        EXPECT_EQ(lines[0]->back(), "2");
    }
    Released(expected, Kind::Skater, 26, 26, PoolLine(Kind::Skater, "Bears S3", {{"GAMESINJ", "2"}}));
    expected["FASKATERSTATS"].back()["XTRA"] = "7";
    EXPECT_EQ(expected.at("SKATERSTATS").at(26).at("XTRA"), "0");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
}

}  // namespace release_test
