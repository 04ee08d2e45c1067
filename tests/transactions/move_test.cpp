// The move window, reached through the main menu's hidden item: its lists of every team's
// players, moves of skaters and goalies through their four rows with every row of the file
// compared, namesakes, and moves that the window or the file refuses or that fail.
#include <gtest/gtest.h>

#include <map>

#include "add_fixture.h"
#include "league/frm_away.h"
#include "shell/frm_main.h"
#include "transactions/frm_move_player.h"

namespace move_test {

using add_test::Strings;
using league_test::Diff;
using league_test::LeagueFile;
using league_test::Snapshot;
using league_test::Sql;
using league_test::Take;
using league_test::Texts;

// Otters (1) 24 skaters and 3 goalies, Bears (2) 20 and 2, Comets (3) 12 and 1, in this
// order in every table, placeholder rows after the players: the Otters' skater rows stand
// at 0..23, the Bears' at 24..47 (empty from 44), the Comets' at 48..71 (empty from 60);
// the goalie rows at 0..2, 3..5 (empty: 5) and 6..8 (empty from 7).
void MakeLeague(const std::string& path) {
    LeagueFile f(path);
    f.fullTeam(1, "Otters", 24, 3);
    f.fullTeam(2, "Bears", 20, 2);
    f.fullTeam(3, "Comets", 12, 1);
}

// Every team's rows and real players per roster table: "SKATERS 2: 21 of 24".
Strings Counts(const Snapshot& s) {
    Strings r;
    for (auto [table, player] : {std::pair{"SKATERS", "NAME"}, {"SKATERSTATS", "PLAYER"}, {"GOALIES", "NAME"}, {"GOALIESTATS", "PLAYER"}}) {
        std::map<std::string, std::pair<int, int>> n;
        for (const Texts& row : s.at(table)) {
            ++n[row.at("ID")].second;
            if (row.at(player) != "0") ++n[row.at("ID")].first;
        }
        for (const auto& [id, c] : n)
            r.push_back(std::string(table) + " " + id + ": " + std::to_string(c.first) + " of " + std::to_string(c.second));
    }
    return r;
}

// The file after a move: in each of the two tables of his kind, his row (at `row`, `line`)
// the team's, the team's empty row (at `slot`, `lineSlot`) his former ID and TEAM, the TEAM
// of his roster row.
void Moved(Snapshot& s, const char* ratings, const char* stats, int row, int line, int slot, int lineSlot,
           const std::string& id, const std::string& team) {
    const std::string oldId = s.at(ratings).at(row).at("ID"), oldTeam = s.at(ratings).at(row).at("TEAM");
    for (auto [table, his, empty] : {std::tuple{ratings, row, slot}, std::tuple{stats, line, lineSlot}}) {
        s.at(table).at(his)["ID"] = id;
        s.at(table).at(his)["TEAM"] = team;
        s.at(table).at(empty)["ID"] = oldId;
        s.at(table).at(empty)["TEAM"] = oldTeam;
    }
}

class MoveTest : public add_test::AddTest {
protected:
    // The main menu does not show the item; the window model still runs its click.
    FrmMovePlayer& open() {
        FrmMain& menu = app().frmMain();
        menu.Show();
        EXPECT_FALSE(menu.mnuMove.Visible);
        app().dispatch([&] { menu.mnuMove.Click(); });
        return app().frmMovePlayer();
    }
    FrmMovePlayer& openWith(const std::string& team) {
        FrmMovePlayer& w = open();
        chooseFile(w);
        chooseTeam(w, team);
        return w;
    }
    Strings move(FrmMovePlayer& w, ui::ListBox& list, const std::string& name, const std::string& team, int answer,
                 const std::vector<std::pair<std::string, int>>& after, int occurrence = 0) {
        std::vector<std::pair<std::string, int>> script{{"Are you sure you want to move " + name + " to " + team + "?", answer}};
        script.insert(script.end(), after.begin(), after.end());
        return answered(script, [&] { choosePlayer(list, name, occurrence); });
    }
};

TEST_F(MoveTest, TheHiddenItemOpensTheWindowWhichListsEveryTeamsPlayers) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET NAME = NULL WHERE NAME = 'Comets S2';"
                "UPDATE SKATERS SET NAME = 'otters s1b' WHERE NAME = 'Otters S3'");
    FrmMovePlayer& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(app().frmMain().Visible());
    EXPECT_EQ(w.Caption, "Move Player");
    EXPECT_EQ(w.Label1(2).Caption, "Instructions:" + std::string(36, ' ') + "1. Select Data File" + std::string(28, ' ') +
                                       "2. Select a team" + std::string(30, ' ') + "3. Select a player to be moved");
    EXPECT_EQ((Strings{w.Label2.Caption, w.Label3.Caption}), (Strings{"Choose Skater to Add", "Choose Goalie to Add"}));

    chooseFile(w);
    // 24 + 20 + 12 real skaters, less the Null name; sorted ignoring case.
    EXPECT_EQ(w.lstSkaters.ListCount(), 55);
    EXPECT_EQ(w.lstSkaters.List(31), "Otters S1");
    EXPECT_EQ(w.lstSkaters.List(32), "Otters S10");
    EXPECT_EQ(w.lstSkaters.List(42), "otters s1b");
    EXPECT_EQ(w.lstGoalies.items(), (Strings{"Bears G1", "Bears G2", "Comets G1", "Otters G1", "Otters G2", "Otters G3"}));
    EXPECT_FALSE(w.lstSkaters.Enabled);
    chooseTeam(w, "Otters");
    EXPECT_FALSE(w.lstSkaters.Enabled);
    EXPECT_FALSE(w.lstGoalies.Enabled);
    chooseTeam(w, "Bears");
    EXPECT_TRUE(w.lstSkaters.Enabled);
    EXPECT_TRUE(w.lstGoalies.Enabled);

    EXPECT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    EXPECT_FALSE(app().isLoaded<FrmAway>());
}

// A skater moved into the Bears from a team before them in the table and from one after
// them: his rows take the Bears' key and name, the Bears' first empty rows (of four) his
// former key and TEAM, and every team keeps 24 rows.
TEST_F(MoveTest, ASkaterChangesTeamsWithTheFirstEmptyRowOfHisNewTeam) {
    struct Case {
        const char* player;
        int row;
        std::string oldId;
        size_t shownAt;  // his label when the Bears are loaded again: his row's place
    } cases[] = {{"Otters S5", 4, "1", 0}, {"Comets S3", 50, "3", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        MakeLeague(path());
        Snapshot expected = Take(path());
        FrmMovePlayer& w = openWith("Bears");
        EXPECT_EQ(move(w, w.lstSkaters, c.player, "Bears", ui::vbNo, {}).size(), 1u);
        EXPECT_EQ(Diff(Take(path()), expected), Strings{});
        EXPECT_TRUE(w.lstSkaters.Enabled);

        EXPECT_EQ(move(w, w.lstSkaters, c.player, "Bears", ui::vbYes, {{"Player move complete!", ui::vbOK}}),
                  (Strings{"RKA: Are you sure you want to move " + std::string(c.player) + " to Bears?",
                           "Move Player: Player move complete!"}));
        Moved(expected, "SKATERS", "SKATERSTATS", c.row, c.row, 44, 44, "2", "Bears");
        const Snapshot after = Take(path());
        EXPECT_EQ(Diff(after, expected), Strings{});
        EXPECT_EQ(after.at("SKATERS").at(44).at("TEAM"), std::string(c.player) + ".TEAM");
        EXPECT_EQ(after.at("SKATERSTATS").at(44).at("ID"), c.oldId);
        for (const std::string& count : Counts(after))
            EXPECT_TRUE(count.ends_with(count.starts_with("SKATER") ? " of 24" : " of 3")) << count;
        EXPECT_EQ(w.lblName(21).Caption, c.player);
        EXPECT_FALSE(w.lstSkaters.Enabled);
        EXPECT_TRUE(w.lstGoalies.Enabled);
        EXPECT_EQ(w.txtOldID.Text, c.oldId);
        EXPECT_EQ(w.txtOldTeam.Text, std::string(c.player) + ".TEAM");
        // The list still names him; the store is the team as loaded.
        EXPECT_EQ(w.lstSkaters.ListCount(), 56);
        EXPECT_EQ(app().frmAway().lblName(21).Caption, "");

        chooseTeam(w, "Bears");
        EXPECT_TRUE(w.lstSkaters.Enabled);
        const Strings names = captions(w.lblName);
        EXPECT_EQ(names[c.shownAt], c.player);
        EXPECT_EQ(names[21], "");
        EXPECT_TRUE(w.userClose());
        std::remove(path().c_str());
    }
}

// A goalie: the box's title is the goalie's own; the goalie list is done, the skaters'
// still moves one; his former team shows one goalie fewer.
TEST_F(MoveTest, AGoalieMovesAndHisFormerTeamHasAFreeSlot) {
    MakeLeague(path());
    Snapshot expected = Take(path());
    FrmMovePlayer& w = openWith("Bears");
    EXPECT_EQ(move(w, w.lstGoalies, "Otters G2", "Bears", ui::vbYes, {{"Player move complete!", ui::vbOK}}).back(),
              "Player Move: Player move complete!");
    Moved(expected, "GOALIES", "GOALIESTATS", 1, 1, 5, 5, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Bears G1", "Bears G2", "Otters G2"}));
    EXPECT_FALSE(w.lstGoalies.Enabled);
    EXPECT_TRUE(w.lstSkaters.Enabled);
    move(w, w.lstSkaters, "Comets S1", "Bears", ui::vbYes, {{"Player move complete!", ui::vbOK}});
    Moved(expected, "SKATERS", "SKATERSTATS", 48, 48, 44, 44, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});

    chooseTeam(w, "Otters");
    EXPECT_EQ(captions(w.lblNameG), (Strings{"Otters G1", "Otters G3", ""}));
    EXPECT_TRUE(w.lstGoalies.Enabled);
}

// Two players of one name: the entry chosen tells which; each one's season line is his own.
TEST_F(MoveTest, TheSecondOfTwoNamesakesIsTheOneMoved) {
    MakeLeague(path());
    Sql(path(), "UPDATE SKATERS SET NAME = 'Sam Same' WHERE NAME IN ('Otters S1', 'Comets S2');"
                "UPDATE SKATERSTATS SET PLAYER = 'Sam Same' WHERE PLAYER IN ('Otters S1', 'Comets S2')");
    Snapshot expected = Take(path());
    FrmMovePlayer& w = openWith("Bears");
    move(w, w.lstSkaters, "Sam Same", "Bears", ui::vbYes, {{"Player move complete!", ui::vbOK}}, 1);
    Moved(expected, "SKATERS", "SKATERSTATS", 49, 49, 44, 44, "2", "Bears");
    EXPECT_EQ(Diff(Take(path()), expected), Strings{});
    EXPECT_EQ(w.txtOldID.Text, "3");
}

// A move the window or the file does not allow, or that fails at its last row: it says so
// and nothing changes. Before, the move was reported done before it was saved, and a team
// without an empty row took a player without giving one.
TEST_F(MoveTest, AMoveThatCannotBeMadeChangesNothingAndSaysSo) {
    const std::string failed = "The move could not be made in \"League.mdb\": ";
    const std::string unchanged = "\r\nNothing was changed in that file.";
    struct Case {
        const char* name;
        const char* sql;
        const char* player;
        std::string message;
        std::string title = "Error";
        int failAt = 0;
    } cases[] = {
        {"one of the team", "", "Bears S3", "Player is already on team!", "Error Message"},
        {"no empty season row", "UPDATE SKATERSTATS SET PLAYER = 'Ghost' WHERE ID = 2 AND PLAYER = '0'", "Otters S5",
         failed + "\"Bears\" has no empty skater slot in \"SKATERSTATS\"." + unchanged},
        {"no season line of his", "UPDATE SKATERSTATS SET PLAYER = 'Ghost' WHERE PLAYER = 'Otters S5'", "Otters S5",
         failed + "\"Otters S5\" has no season line in \"SKATERSTATS\"." + unchanged},
        {"the season lines are gone", "DELETE FROM SKATERSTATS", "Otters S5", "No Records Found"},
        {"he is a Bear already", "UPDATE SKATERS SET ID = 2 WHERE NAME = 'Otters S5'", "Otters S5",
         failed + "\"Otters S5\" is a skater of \"Bears\" already." + unchanged},
        {"his row is gone", "UPDATE SKATERS SET NAME = 'Someone' WHERE NAME = 'Otters S5'", "Otters S5",
         failed + "\"Otters S5\" is not a skater in \"SKATERS\"." + unchanged},
        {"the disk fills at the last row", "", "Otters S5", failed + "The disk is full." + unchanged, "Error", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLeague(path());
        FrmMovePlayer& w = openWith("Bears");
        if (*c.sql) Sql(path(), c.sql);
        int rows = 0;
        w.afterRow = [&](const std::string&) {
            if (++rows == c.failAt) throw data::Error(data::errc::kDiskFull, "The disk is full.", "League.mdb");
        };
        const Snapshot before = Take(path());
        EXPECT_EQ(move(w, w.lstSkaters, c.player, "Bears", ui::vbYes, {{c.message, ui::vbOK}}).back(), c.title + ": " + c.message);
        EXPECT_EQ(rows, c.failAt);
        EXPECT_EQ(Diff(Take(path()), before), Strings{});
        EXPECT_EQ(w.lblName(21).Caption, "");
        EXPECT_TRUE(w.lstSkaters.Enabled);
        EXPECT_EQ(w.txtOldID.Text, "");
        w.afterRow = nullptr;
        EXPECT_TRUE(w.userClose());
        std::remove(path().c_str());
    }
}

}  // namespace move_test
