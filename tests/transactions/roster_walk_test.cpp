// A copy of the sample league walked through every roster tool from the main menu, as a
// user would: a skater traded for a goalie, released, signed into a third team, seen on
// his rating card and in the skater grid, his team renamed and its statistics cleared.
// After each step every team still has its whole roster in the four roster tables, loads
// into a game and plays one, and the standings still read the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "add_fixture.h"
#include "game/flow/frm_game.h"
#include "game/road_driver.h"
#include "league/frm_away.h"
#include "league/frm_load_teams_a.h"
#include "league/league_file.h"
#include "lineups/frm_lineup_a.h"
#include "seasonstats/frm_sort_skaters.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "teamtools/frm_edit_team.h"
#include "teamtools/frm_ratings.h"
#include "support/tool_driver.h"
#include "transactions/frm_release_player.h"
#include "transactions/frm_sign_player.h"
#include "transactions/frm_trade_players.h"

namespace {

using add_test::Strings;
using league_test::Snapshot;
using league_test::Take;
using tool_driver::FromMainMenu;

const std::string kFile = "Sample League.mdb";

// Whether a label of the array shows `name`; its index, or 0.
int Shows(const ui::Array<ui::Label>& a, const std::string& name) {
    int found = 0;
    a.each([&](int i, ui::Label& l) {
        if (!found && l.Caption == name) found = i;
    });
    return found;
}

class RosterWalkTest : public add_test::AddTest {
protected:
    void SetUp() override {
        copyFromProgramFolder(kFile);
        copyFromProgramFolder("sounds");
        copyFromProgramFolder("FAC_Data.txt");
    }

    // The teams of "TEAM INFO" in table order: key and name.
    std::vector<std::pair<std::string, std::string>> teamsOfFile() {
        std::vector<std::pair<std::string, std::string>> teams;
        const Snapshot file = Take(path(kFile));
        for (const auto& row : file.at("TEAM INFO")) teams.emplace_back(row.at("ID"), row.at("TEAM NAME"));
        return teams;
    }

    // Every team owns 24 skater and 3 goalie rows (by key) in each roster table, each of
    // its players' rows bears its name, and a kind's ratings and season lines hold the same
    // players. A released player's ratings row keeps only its key, so a placeholder row may
    // read "0" for the team.
    void everyRosterWhole() {
        const Snapshot file = Take(path(kFile));
        struct Kind {
            const char* ratings;
            const char* lines;
            size_t rows;
        };
        for (Kind k : {Kind{"SKATERS", "SKATERSTATS", 24}, Kind{"GOALIES", "GOALIESTATS", 3}})
            for (const auto& [id, name] : teamsOfFile()) {
                std::map<std::string, Strings> players;
                for (const char* table : {k.ratings, k.lines}) {
                    const char* column = table == k.ratings ? "NAME" : "PLAYER";
                    size_t owned = 0;
                    for (const auto& row : file.at(table)) {
                        if (row.at("ID") != id) continue;
                        ++owned;
                        if (row.at(column) == "0") continue;
                        players[table].push_back(row.at(column));
                        EXPECT_EQ(row.at("TEAM"), name) << table << " " << row.at(column);
                    }
                    EXPECT_EQ(owned, k.rows) << table << " " << name;
                    std::sort(players[table].begin(), players[table].end());
                }
                EXPECT_EQ(players[k.ratings], players[k.lines]) << name;
            }
    }

    // Every team chosen in turn in the away selection (any message box fails the test),
    // then a game between `away` and `home` started and left again; the away lineup
    // sheet lists `player` when he plays for the away team.
    void loadsIntoAGame(const std::string& away, const std::string& home, const std::string& player = "") {
        FromMainMenu(app(), &FrmMain::mnuNewGame);
        FrmLoadTeamsA& a = app().frmLoadTeamsA();
        chooseFile(a, kFile);
        const Strings teams = a.lstTeams.items();
        ASSERT_EQ(teams.size(), teamsOfFile().size());
        for (int i = 0; i < a.lstTeams.ListCount(); ++i) {
            a.lstTeams.userSelect(i);
            EXPECT_EQ(app().frmAway().lblTeamName(1).Caption, teams[static_cast<size_t>(i)]);
        }
        a.mnuMain.userClick();
        ASSERT_TRUE(app().frmMain().Visible());

        game_test::FromMainMenuToTheBoard(app(), kFile, away, home);
        FrmGame& g = app().frmGame();
        ASSERT_TRUE(g.Visible());
        EXPECT_EQ(g.lblTeamA(1).Caption, away);
        EXPECT_EQ(g.lblTeamH(1).Caption, home);
        if (!player.empty()) {
            EXPECT_NE(Shows(app().frmLineupA().lblSkater, player), 0) << player;
        }
        host.expectMsgBox("Are you sure you want to exit?", ui::vbYes);
        g.mnuEnd.userClick();
        EXPECT_FALSE(app().isLoaded<FrmGame>());
        ASSERT_TRUE(app().frmMain().Visible());
    }

    // The standings list every team of the file once.
    void standingsRead() {
        FromMainMenu(app(), &FrmMain::mnuStandings);
        FrmStandings& s = app().frmStandings();
        chooseFile(s, kFile);
        Strings shown;
        for (int d = 1; d <= FrmStandings::kDivisions; ++d)
            for (int r = 1; r <= FrmStandings::kRows; ++r)
                if (const std::string& team = s.block(d, 0)(r).Caption; !team.empty()) shown.push_back(team);
        Strings expected;
        for (const auto& [id, name] : teamsOfFile()) expected.push_back(name);
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(s.userClose());
    }

    void afterStep(const std::string& away, const std::string& home, const std::string& player = "") {
        everyRosterWhole();
        loadsIntoAGame(away, home, player);
        standingsRead();
        EXPECT_EQ(host.unscripted(), Strings{});
        EXPECT_EQ(host.pendingScripts(), 0u);
    }
};

TEST_F(RosterWalkTest, ASkaterWalksThroughEveryRosterTool) {
    if (HasFatalFailure()) return;
    std::string skater, goalie, giver, taker, third;

    {
        SCOPED_TRACE("trade");
        FromMainMenu(app(), &FrmMain::mnuTrade);
        FrmTradePlayers& w = app().frmTradePlayers();
        chooseFile(w, kFile);
        const Strings teams = w.lstTeams.items();
        // The giver has an empty goalie place, the taker a full crease and an empty
        // skater place; the giver's last skater goes for the taker's last goalie.
        for (size_t i = 0; i < teams.size() && (giver.empty() || taker.empty()); ++i) {
            w.lstTeams.userSelect(static_cast<int>(i));
            const bool openCrease = Shows(w.lblNameG, "") != 0, openBench = Shows(w.lblName, "") != 0;
            if (giver.empty() && openCrease) giver = teams[i];
            else if (taker.empty() && !openCrease && openBench) taker = teams[i];
        }
        ASSERT_FALSE(giver.empty() || taker.empty());
        chooseTeam(w, giver);
        tool_driver::Choose(w.lstTeams2, taker);
        int last = 0;
        w.lblName.each([&](int i, ui::Label& l) { last = l.Caption.empty() ? last : i; });
        skater = w.lblName(last).Caption;
        goalie = w.lblNameG2(RosterStore::kGoalieSlots).Caption;
        ASSERT_FALSE(skater.empty() || goalie.empty());
        w.lblName(last).userClick();
        w.lblNameG2(RosterStore::kGoalieSlots).userClick();
        EXPECT_EQ(answered({{"Are you sure you want to make the trade?", ui::vbYes}, {"Player trade complete!", ui::vbOK}},
                           [&] { w.cmdTrade.userClick(); }),
                  (Strings{"RKA: Are you sure you want to make the trade?", "Trade Players: Player trade complete!"}));
        EXPECT_EQ(Shows(w.lblName, skater), 0);
        EXPECT_NE(Shows(w.lblNameG, goalie), 0);
        EXPECT_NE(Shows(w.lblName2, skater), 0);
        EXPECT_EQ(Shows(w.lblNameG2, goalie), 0);
        EXPECT_TRUE(w.userClose());
        afterStep(giver, taker);
    }
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("release");
        FromMainMenu(app(), &FrmMain::mnuRelease);
        FrmReleasePlayer& w = app().frmReleasePlayer();
        chooseFile(w, kFile);
        chooseTeam(w, taker);
        const int at = Shows(w.lblName, skater);
        ASSERT_NE(at, 0) << skater << " is not on " << taker;
        EXPECT_EQ(answered({{"Are you sure you want to release " + skater + "?", ui::vbYes}, {skater + " has been released!", ui::vbOK}},
                           [&] { w.lblName(at).userClick(); }).size(),
                  2u);
        EXPECT_EQ(Shows(w.lblName, skater), 0);
        EXPECT_TRUE(w.userClose());
        afterStep(taker, giver);
    }
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("sign");
        for (const auto& [id, name] : teamsOfFile())
            if (third.empty() && name != giver && name != taker) third = name;
        // The sample league's pool has no goalies, which the window says when a file or a
        // team is chosen and after each signing.
        const bool noGoalies = Take(path(kFile)).at("FAGOALIES").empty();
        FromMainMenu(app(), &FrmMain::mnuFreeAgent);
        FrmSignPlayer& w = app().frmSignPlayer();
        if (noGoalies) host.expectMsgBox("No Records Found");
        chooseFile(w, kFile);
        chooseTeam(w, third);
        ASSERT_TRUE(w.lstSkaters.Enabled) << third << " has no free skater place";
        std::vector<std::pair<std::string, int>> script{{"Are you sure you want " + third + " to sign " + skater + "?", ui::vbYes},
                                                        {"Player has been signed!", ui::vbOK}};
        if (noGoalies) script.emplace_back("No Records Found", ui::vbOK);
        EXPECT_EQ(answered(script, [&] { choosePlayer(w.lstSkaters, skater); }).size(), script.size());
        EXPECT_NE(Shows(w.lblName, skater), 0);
        EXPECT_EQ(std::count(w.lstSkaters.items().begin(), w.lstSkaters.items().end(), skater), 0);
        EXPECT_TRUE(w.userClose());
        afterStep(third, giver, skater);
    }
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("ratings card and skater grid");
        FromMainMenu(app(), &FrmMain::mnuRatings);
        FrmRatings& r = app().frmRatings();
        chooseFile(r, kFile);
        chooseTeam(r, third);
        const int at = Shows(r.lblName, skater);
        ASSERT_GT(at, 0);
        r.lblName(at).userClick();
        EXPECT_EQ(r.lblName(FrmRatings::kSkaterCardName).Caption, skater);
        EXPECT_EQ(r.lblTeam(0).Caption, third);
        EXPECT_TRUE(r.userClose());

        FromMainMenu(app(), &FrmMain::mnuSortSkater);
        FrmSortSkaters& g = app().frmSortSkaters();
        tool_driver::Choose(g.File1, kFile);
        Strings teamsShown;
        for (long row = 0; row < g.DataGrid1.RowCount(); ++row)
            if (g.DataGrid1.CellText(row, 1) == skater) teamsShown.push_back(g.DataGrid1.CellText(row, 0));
        EXPECT_EQ(teamsShown, Strings{third});
        EXPECT_TRUE(g.userClose());
    }

    {
        SCOPED_TRACE("rename");
        const std::string renamed = third + " Renamed";
        FromMainMenu(app(), &FrmMain::mnuEdit);
        FrmEditTeam& w = app().frmEditTeam();
        chooseFile(w, kFile);
        chooseTeam(w, third);
        w.txtTeam.userSetText(renamed);
        EXPECT_EQ(answered({{"Are you sure you want to change the name of " + third + " to " + renamed + "?", ui::vbYes},
                            {"Team Name Changed!", ui::vbOK}},
                           [&] { w.cmdSave.userClick(); }).size(),
                  2u);
        EXPECT_EQ(std::count(w.lstTeams.items().begin(), w.lstTeams.items().end(), renamed), 1);
        EXPECT_TRUE(w.userClose());
        third = renamed;
        afterStep(third, giver, skater);
    }
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("clear statistics");
        FromMainMenu(app(), &FrmMain::mnuStats);
        FrmStatsView& v = app().frmStatsView();
        chooseFile(v, kFile);
        chooseTeam(v, third);
        EXPECT_EQ(answered({{"Are you sure you want to clear the statistics for " + third + "?", ui::vbYes},
                            {"Stats Reset Complete", ui::vbOK}},
                           [&] { v.mnuClear.userClick(); }).size(),
                  2u);
        const int at = Shows(v.lblName, skater);
        ASSERT_NE(at, 0);
        EXPECT_EQ(v.lblGM(at).Caption, "0");
        v.mnuExit.userClick();
        EXPECT_TRUE(app().frmMain().Visible());
        afterStep(third, giver, skater);
    }
}

}  // namespace
