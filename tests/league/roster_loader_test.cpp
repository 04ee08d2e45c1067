// The roster loader, driven through the team lists of the two selection windows on small
// league files.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "league/league_file.h"
#include "league/selection_driver.h"
#include "support/program_fixture.h"

namespace {

using league_test::ChooseFile;
using league_test::ChooseTeam;
using league_test::LeagueFile;
using league_test::Sql;
using testing_support::ProgramTest;

// Every cell of a store, to show that a failed load changed none of them.
std::vector<std::string> Snapshot(RosterStore& s) {
    // Captions in a fixed order: the ID, team label 0, the team and injury arrays, every column
    // array of both column lists, then the song cell where the store has one. Two snapshots are
    // equal only when every caption matches in place.
    std::vector<std::string> v = {s.lblID.Caption, s.lblTeam(0).Caption};
    for (RosterStore::Cells* a : {&s.lblTeamName, &s.lblCol1, &s.lblCol2, &s.lblCol3, &s.lblCol4, &s.lblInjury, &s.lblInjuryG})
        a->each([&](int, ui::Label& l) { v.push_back(l.Caption); });
    // c.cells points to the store's array member for the column, so each column is read through
    // the array the store keeps for it.
    for (const auto* cols : {&RosterStore::skaterColumns(), &RosterStore::goalieColumns()})
        for (const auto& c : *cols) (s.*c.cells).each([&](int, ui::Label& l) { v.push_back(l.Caption); });
    if (ui::Label* song = s.songCell()) v.push_back(song->Caption);
    return v;
}

class RosterLoaderTest : public ProgramTest {
protected:
    std::string path(const std::string& name = "Test.mdb") { return folder() + "/" + name; }
    // The away selection with the file chosen; the file must be written before.
    FrmLoadTeamsA& away(const std::string& file = "Test.mdb") {
        // Shows the selection window before choosing the file. Each test writes its file in a
        // block that ends the LeagueFile first, which commits the rows.
        FrmLoadTeamsA& w = app().frmLoadTeamsA();
        w.Show();
        ChooseFile(w, file);
        return w;
    }
    FrmLoadTeamsH& home(const std::string& file = "Test.mdb") {
        FrmLoadTeamsH& w = app().frmLoadTeamsH();
        w.Show();
        ChooseFile(w, file);
        return w;
    }
};

// Team 3's skater rows are Ann, Bo, Cy and Dee, four placeholders between them and team 4's
// Stranger among them, then P5..P20. That makes 24 rows with 20 players.
TEST_F(RosterLoaderTest, RealRowsFillTheSlotsInTableOrderAndStatisticsPairByRank) {
    {
        LeagueFile f(path());
        f.team(4, "Other");
        f.team(3, "Ottawa", {{"COL1", "&HFF00&"}, {"COL2", "&H80000008"}, {"COL3", "0"}, {"COL4", "&HC0C0&"}});
        // Placeholders stand between real rows, and another team's rows among them.
        const char* order[] = {"Ann", "0", "Bo", "0", "Cy", "x", "Dee", "0", "0"};
        for (const char* n : order) {
            if (std::string(n) == "0") f.skaterPlaceholder(3);
            else if (std::string(n) == "x") f.skater(4, "Stranger");
            else f.skater(3, n);
        }
        for (int k = 5; k <= 24 - 4; ++k) f.skater(3, "P" + std::to_string(k));
        // The season lines list other names in another arrangement: only the rank counts.
        f.skaterStats(3, "0");
        for (int k = 1; k <= 20; ++k) {
            f.skaterStats(3, "Line" + std::to_string(k), std::to_string(k * 10));
            if (k == 7) f.skaterStats(3, "0");
            if (k == 9) f.skaterStats(4, "Stranger", "99");
        }
        f.skaterStats(3, "0");
        f.skaterStats(3, "0");
        // Team 3's goalies are a placeholder, Gus and Hal, since Vic is team 4's. Their statistics
        // pair by rank too: Hal's "4" is the first real row, so it lands in slot 1 with Gus, and
        // the row named Gus gives slot 2 its "0".
        f.goaliePlaceholder(3);
        f.goalie(3, "Gus");
        f.goalie(4, "Vic");
        f.goalie(3, "Hal");
        f.goalieStats(3, "Hal", "4");
        f.goalieStats(3, "0");
        f.goalieStats(3, "Gus", "0");
    }
    FrmLoadTeamsA& w = away();
    EXPECT_EQ(w.lstTeams.items(), (std::vector<std::string>{"Other", "Ottawa"}));
    ChooseTeam(w, "Ottawa");

    FrmAway& s = app().frmAway();
    // The store is filled without being shown.
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(s.lblTeam(0).Caption, "Ottawa");
    EXPECT_EQ(s.lblID.Caption, "3");
    EXPECT_EQ(s.lblTeamName(1).Caption, "Ottawa");
    EXPECT_EQ(s.lblCol1(1).Caption, "&HFF00&");
    EXPECT_EQ(s.lblCol2(1).Caption, "&H80000008");
    EXPECT_EQ(s.lblCol3(1).Caption, "0");  // team cells are never blanked
    EXPECT_EQ(s.lblCol4(1).Caption, "&HC0C0&");
    const char* names[] = {"Ann", "Bo", "Cy", "Dee"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.lblName(k).Caption, names[k - 1]);
    for (int k = 5; k <= 20; ++k) EXPECT_EQ(s.lblName(k).Caption, "P" + std::to_string(k));
    // There are only 20 players, so slots 21 to 24 stay blank, and so does slot 21's injury.
    for (int k = 21; k <= 24; ++k) EXPECT_EQ(s.lblName(k).Caption, "");
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(s.lblInjury(k).Caption, std::to_string(k * 10));
    EXPECT_EQ(s.lblInjury(21).Caption, "");
    // Each column in the array named after it.
    EXPECT_EQ(s.lblTeam(2).Caption, "Bo.TEAM");
    EXPECT_EQ(s.lblPP3(3).Caption, "Cy.PP3");
    EXPECT_EQ(s.lblEvenG(4).Caption, "Dee.EVENG");
    EXPECT_EQ(s.lblSHRank(1).Caption, "Ann.SHRANK");
    EXPECT_EQ(s.lblStats(1).Caption, "Ann.STATS");
    EXPECT_EQ(s.lblNameG(1).Caption, "Gus");
    EXPECT_EQ(s.lblNameG(2).Caption, "Hal");
    EXPECT_EQ(s.lblNameG(3).Caption, "");
    EXPECT_EQ(s.lblSOG(1).Caption, "Gus.SO");
    EXPECT_EQ(s.lblDRW0(2).Caption, "Hal.DRW0");
    EXPECT_EQ(s.lblOOP5(1).Caption, "Gus.OOP5");
    EXPECT_EQ(s.lblStart(2).Caption, "Hal.START");
    EXPECT_EQ(s.lblAstG(1).Caption, "Gus.AST");
    EXPECT_EQ(s.lblInjuryG(1).Caption, "4");
    EXPECT_EQ(s.lblInjuryG(2).Caption, "0");
    EXPECT_EQ(s.lblInjuryG(3).Caption, "");

    // After an away load the home button appears and the team box names the team, while the home
    // store is still not created.
    EXPECT_TRUE(w.cmdHome.Visible);
    EXPECT_EQ(w.txtTeam.Text, "Ottawa");
    EXPECT_FALSE(app().isLoaded<FrmHome>());
}

// Only some arrays blank an exact "0". SHFT, SHRANK and LP for skaters and DLW3, START and GOAL0
// for goalies are blanked; INJ, STATS, DRW3, AST and the injury statistics keep theirs. "00", " 0"
// and "0.0" are not the exact text, so they stay.
TEST_F(RosterLoaderTest, ZerosAreBlankedOnlyInTheArraysThatModeZeroExamines) {
    {
        LeagueFile f(path());
        f.team(1, "Zeros");
        f.skater(1, "Zed", {{"SHFT", "0"}, {"SHRANK", "0"}, {"LP", "0"}, {"INJ", "0"}, {"STATS", "0"}, {"FO", "00"},
                            {"POS", " 0"}, {"SO", "0.0"}});
        // 23 placeholders complete the 24 rows, with 23 statistics rows of "0" below.
        for (int k = 2; k <= 24; ++k) f.skaterPlaceholder(1);
        f.skaterStats(1, "Zed", "0");
        for (int k = 2; k <= 24; ++k) f.skaterStats(1, "0");
        f.goalie(1, "Gil", {{"DRW3", "0"}, {"DLW3", "0"}, {"AST", "0"}, {"INJ", "0"}, {"START", "0"}, {"GOAL0", "0"}});
        f.goaliePlaceholder(1);
        f.goaliePlaceholder(1);
        f.goalieStats(1, "Gil", "0");
        f.goalieStats(1, "0");
        f.goalieStats(1, "0");
    }
    ChooseTeam(away(), "Zeros");
    FrmAway& s = app().frmAway();
    EXPECT_EQ(s.lblShft(1).Caption, "");
    EXPECT_EQ(s.lblSHRank(1).Caption, "");
    EXPECT_EQ(s.lblLP(1).Caption, "");
    EXPECT_EQ(s.lblInj(1).Caption, "0");
    EXPECT_EQ(s.lblStats(1).Caption, "0");
    EXPECT_EQ(s.lblInjury(1).Caption, "0");
    EXPECT_EQ(s.lblFO(1).Caption, "00");
    EXPECT_EQ(s.lblPos(1).Caption, " 0");
    EXPECT_EQ(s.lblSO(1).Caption, "0.0");
    EXPECT_EQ(s.lblDRW3(1).Caption, "0");
    EXPECT_EQ(s.lblDLW3(1).Caption, "");
    EXPECT_EQ(s.lblAstG(1).Caption, "0");
    EXPECT_EQ(s.lblInjG(1).Caption, "0");
    EXPECT_EQ(s.lblStart(1).Caption, "");
    EXPECT_EQ(s.lblGoal0(1).Caption, "");
    EXPECT_EQ(s.lblInjuryG(1).Caption, "0");
}

// Five placeholder rows and five real rows interleave, then P5..P18 bring the total to 24 rows
// with 19 players.
TEST_F(RosterLoaderTest, OnlyTheExactTextZeroMarksAPlaceholderRow) {
    // Names that read like "0" but are not exactly "0" are players: they take slots, keep
    // their text through the blanking and pair with the statistics rows of their rank.
    const std::vector<std::string> names = {"00", "0 ", " 0", "0.0", "O"};
    {
        LeagueFile f(path());
        f.team(1, "Nils");
        for (const std::string& n : names) {
            f.skaterPlaceholder(1);
            f.skater(1, n);
        }
        for (size_t k = names.size(); k < 24 - names.size(); ++k) f.skater(1, "P" + std::to_string(k));
        // Five real statistics rows carry "1", followed by 19 rows of "0", 24 in all. Only five
        // are real, so slot 6 (P5) gets no injury text.
        for (const std::string& n : names) f.skaterStats(1, n, "1");
        for (int k = 0; k < 19; ++k) f.skaterStats(1, "0");
        f.goalie(1, "00");
        f.goaliePlaceholder(1);
        f.goaliePlaceholder(1);
        // "0 " is not exactly "0", so this is the first real goalie statistics row and it gives
        // slot 1 ("00") its "2".
        f.goalieStats(1, "0 ", "2");
        f.goalieStats(1, "0");
        f.goalieStats(1, "0");
    }
    ChooseTeam(away(), "Nils");
    FrmAway& s = app().frmAway();
    for (size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(s.lblName(int(k) + 1).Caption, names[k]);
        EXPECT_EQ(s.lblInjury(int(k) + 1).Caption, "1");
    }
    EXPECT_EQ(s.lblName(6).Caption, "P5");
    EXPECT_EQ(s.lblName(19).Caption, "P18");
    EXPECT_EQ(s.lblName(20).Caption, "");
    EXPECT_EQ(s.lblInjury(6).Caption, "");
    EXPECT_EQ(s.lblNameG(1).Caption, "00");
    EXPECT_EQ(s.lblInjuryG(1).Caption, "2");
    EXPECT_EQ(s.lblNameG(2).Caption, "");
}

// With 16 skaters and 2 goalies, slot 17 alone gets a single space as its name. Its other cells,
// slots 18 to 24 and goalie slot 3 stay empty.
TEST_F(RosterLoaderTest, SixteenSkatersLeaveSlot17WithItsBlankName) {
    {
        LeagueFile f(path());
        f.fullTeam(5, "Sixteen", 16, 2);
    }
    ChooseTeam(away(), "Sixteen");
    FrmAway& s = app().frmAway();
    EXPECT_EQ(s.lblName(16).Caption, "Sixteen S16");
    EXPECT_EQ(s.lblName(17).Caption, " ");
    EXPECT_EQ(s.lblPos(17).Caption, "");
    EXPECT_EQ(s.lblInjury(17).Caption, "");
    for (int k = 18; k <= 24; ++k) EXPECT_EQ(s.lblName(k).Caption, "");
    EXPECT_EQ(s.lblNameG(3).Caption, "");
}

TEST_F(RosterLoaderTest, OfTwoTeamInfoRowsWithOneNameTheLaterWins) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "Twins", 24, 3);
        f.fullTeam(2, "Other", 20, 3);
        // Commits and closes before Sql opens the file on its own connection.
        f.close();
        // Renames team 2 to Twins and gives it another colour, so two TEAM INFO rows share one
        // name.
        Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Twins', COL1 = '&HFF&' WHERE ID = 2");
    }
    FrmLoadTeamsA& w = away();
    EXPECT_EQ(w.lstTeams.items(), (std::vector<std::string>{"Twins", "Twins"}));
    // Picks the first listed Twins, yet the store gets ID 2, its colour and the roster of the
    // former Other, whose 20 players leave slot 21 blank: the later row of the name wins.
    ChooseTeam(w, "Twins", 0);
    FrmAway& s = app().frmAway();
    EXPECT_EQ(s.lblID.Caption, "2");
    EXPECT_EQ(s.lblCol1(1).Caption, "&HFF&");
    EXPECT_EQ(s.lblName(1).Caption, "Other S1");
    EXPECT_EQ(s.lblName(21).Caption, "");
}

TEST_F(RosterLoaderTest, ASecondLoadOfASmallerTeamKeepsNothingOfTheFirst) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "Big", 24, 3);
        f.fullTeam(2, "Small", 10, 1);
        f.close();
        // Team 1 (Big) gets injury statistics 2 and 1 and the song "USA". Anything of Big left
        // over after loading Small would show, because Small's rows keep the defaults.
        Sql(path(), "UPDATE SKATERSTATS SET GAMESINJ = 2 WHERE ID = 1; UPDATE GOALIESTATS SET GAMESINJ = 1 WHERE ID = 1;"
                    "UPDATE \"TEAM INFO\" SET SONG = 'USA' WHERE ID = 1");
    }
    FrmLoadTeamsH& w = home();
    ChooseTeam(w, "Big");
    FrmHome& s = app().frmHome();
    ASSERT_EQ(s.lblName(24).Caption, "Big S24");
    EXPECT_EQ(s.lblSong.Caption, "USA");
    // Adds an item to the skater list, which the next load must empty.
    s.lstSkaters.AddItem("Big S1 - 12");
    ChooseTeam(w, "Small");
    EXPECT_EQ(s.lblName(10).Caption, "Small S10");
    EXPECT_EQ(s.lblSong.Caption, "Can");
    // Small has 10 skaters and 1 goalie. Every cell of slots 11 to 24 and of goalie slots 2 and 3
    // is cleared, except slot 17's name, which is the single space also seen with 16 skaters.
    for (int k = 11; k <= 24; ++k) {
        EXPECT_EQ(s.lblName(k).Caption, k == 17 ? " " : "") << k;
        EXPECT_EQ(s.lblPP3(k).Caption, "") << k;
        EXPECT_EQ(s.lblInj(k).Caption, "") << k;
        EXPECT_EQ(s.lblInjury(k).Caption, "") << k;
    }
    for (int g = 2; g <= 3; ++g) {
        EXPECT_EQ(s.lblNameG(g).Caption, "");
        EXPECT_EQ(s.lblDRW2(g).Caption, "");
        EXPECT_EQ(s.lblInjuryG(g).Caption, "");
    }
    EXPECT_EQ(s.lstSkaters.ListCount(), 0);
    EXPECT_EQ(w.txtTeam2.Text, "Small");
}

// 24 real skaters and 3 real goalies, then one more placeholder and statistics row each, makes 25
// and 4 rows. This is accepted, while the broken case ExtraSlots, with 20 players and 5
// placeholders, is rejected for its 25 rows.
TEST_F(RosterLoaderTest, AFullSetOfRealRowsAcceptsFurtherPlaceholderRows) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "Full", 24, 3);
        f.skaterPlaceholder(1);
        f.skaterStats(1, "0");
        f.goaliePlaceholder(1);
        f.goalieStats(1, "0");
    }
    ChooseTeam(away(), "Full");
    EXPECT_EQ(app().frmAway().lblName(24).Caption, "Full S24");
    EXPECT_EQ(app().frmAway().lblNameG(3).Caption, "Full G3");
}

TEST_F(RosterLoaderTest, TheAwayLoadNeverReadsTheAnthem) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "Mute");
        f.fullTeam(2, "Silent");
        f.close();
        // Drops SONG from TEAM INFO. The away load must still succeed, and the home load must
        // report the missing column.
        Sql(path(), "ALTER TABLE \"TEAM INFO\" DROP COLUMN SONG");
    }
    ChooseTeam(away(), "Mute");
    EXPECT_EQ(app().frmAway().lblName(1).Caption, "Mute S1");
    host.expectMsgBox("SONG");
    ChooseTeam(home(), "Silent");
    // The failed home load leaves no home store.
    EXPECT_FALSE(app().isLoaded<FrmHome>());
}

TEST_F(RosterLoaderTest, LoadsWriteTheStrengthCellsOfTheirSideAndCreateTheGameScreenHidden) {
    {
        LeagueFile f(path());
        f.fullTeam(1, "A");
        f.fullTeam(2, "B");
    }
    // Each field is set away from the value a load gives it, so the reset shows. SoundOn is set to
    // show that it is kept.
    GameState& st = app().state();
    st.SoundOn = 1;
    st.SummaryLineState = 0;
    st.AwayForLine = 3;
    st.HomePKUnit = 2;
    st.EventRingIndex = 7;
    st.ReportPrinted = 1;
    ChooseTeam(away(), "A");
    ASSERT_TRUE(app().isLoaded<FrmGame>());
    FrmGame& g = app().frmGame();
    EXPECT_FALSE(g.Visible());
    EXPECT_TRUE(g.CloseCommandRemoved);
    EXPECT_EQ(st.SummaryLineState, 2);
    EXPECT_EQ(st.AwayForLine, 1);
    EXPECT_EQ(st.HomePKUnit, 0);
    EXPECT_EQ(st.EventRingIndex, 0);
    EXPECT_EQ(st.ReportPrinted, 0);
    EXPECT_EQ(st.SoundOn, 1);  // carried over from game to game
    EXPECT_TRUE(g.lblForA(4).Visible);
    EXPECT_TRUE(g.lblForH(4).Visible);
    for (ui::MenuItem* m : {&g.mnu43, &g.mnu33, &g.mnuOT, &g.mnuOT5, &g.mnuSO, &g.mnuNoOT}) EXPECT_TRUE(m->Checked) << m->Name;
    EXPECT_FALSE(g.mnuOptInj.Checked);
    EXPECT_FALSE(g.mnuSound.Checked);
    // The away load marks its positions 1 to 5 EVEN with ice disabled. It leaves the home
    // positions and position 0 as they start.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(g.lblEvenAway(p).Caption, "EVEN");
        EXPECT_FALSE(g.lblIceAway(p).Enabled);
        EXPECT_EQ(g.lblEvenHome(p).Caption, "");
        EXPECT_TRUE(g.lblIceHome(p).Enabled);
    }
    EXPECT_EQ(g.lblEvenAway(0).Caption, "");
    EXPECT_TRUE(g.lblIceAway(0).Enabled);

    // The home load finds the same game screen and leaves position 0 alone.
    g.lblEvenHome(0).Caption = "PP";
    // SH on home position 2 must be replaced by EVEN, while PP on position 0 must stay.
    g.lblEvenHome(2).Caption = "SH";
    // Set to 0 again, so a reset to 2 by the home load would show; it stays 0.
    st.SummaryLineState = 0;
    ChooseTeam(home(), "B");
    EXPECT_EQ(&app().frmGame(), &g);
    EXPECT_EQ(st.SummaryLineState, 0);
    EXPECT_EQ(g.lblEvenHome(0).Caption, "PP");
    EXPECT_TRUE(g.lblIceHome(0).Enabled);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(g.lblEvenHome(p).Caption, "EVEN");
        EXPECT_FALSE(g.lblIceHome(p).Enabled);
    }
    EXPECT_EQ(g.lblIceAway(0).Caption, "ICE");
}

// A team the loader cannot copy: a message, and nothing of the store, the window or the
// game screen changes.
struct BrokenTeam {
    std::string team;
    // Writes the team's rows under the given ID and team name.
    std::function<void(LeagueFile&, int id, const std::string& team)> build;
    std::string sql;  // run on the closed file
    // Text that must appear in the prompt of the box.
    std::string message;
};

TEST_F(RosterLoaderTest, ATeamThatBreaksTheRosterRulesChangesNothing) {
    auto full = [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t); };
    // TwentyFive has 25 players. ShortRoster has 20 players, 3 placeholders and no statistics
    // rows. ExtraSlots has 20 players and 5 placeholders, and StatsRows has 25 statistics rows.
    // FourGoalies has 4 goalie players, and GoalieStats has 2 goalies and a placeholder with 4
    // statistics rows. The Null and Keyless teams are written whole and broken by their SQL
    // afterwards.
    const std::vector<BrokenTeam> cases = {
        {"TwentyFive", [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t); f.skater(id, "Extra"); }, "",
         "it has more than 24 players in \"SKATERS\"; a team holds at most 24."},
        {"ShortRoster",
         [](LeagueFile& f, int id, const std::string& t) {
             f.team(id, t);
             for (int k = 1; k <= 20; ++k) f.skater(id, t + std::to_string(k));
             // Three placeholders make 23 rows, one short of 24.
             for (int k = 1; k <= 3; ++k) f.skaterPlaceholder(id);
         },
         "", "it has 23 rows in \"SKATERS\" (20 players and 3 empty slots); a team needs exactly 24."},
        {"ExtraSlots", [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t, 20); f.skaterPlaceholder(id); }, "",
         "25 rows in \"SKATERS\""},
        {"StatsRows", [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t, 20); f.skaterStats(id, "0"); }, "",
         "25 rows in \"SKATERSTATS\""},
        {"FourGoalies", [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t); f.goalie(id, "Fourth"); }, "",
         "more than 3 players in \"GOALIES\""},
        // Fails at the last table, when everything before it was read.
        {"GoalieStats", [](LeagueFile& f, int id, const std::string& t) { f.fullTeam(id, t, 24, 2); f.goalieStats(id, "0"); },
         "", "4 rows in \"GOALIESTATS\""},
        {"NullRating", full, "UPDATE SKATERS SET PPRANK = NULL WHERE NAME = 'NullRating S5'",
         "the column \"PPRANK\" of \"SKATERS\" is empty (Null)"},
        {"NullInjury", full, "UPDATE SKATERSTATS SET GAMESINJ = NULL WHERE PLAYER = 'NullInjury S3'",
         "the column \"GAMESINJ\" of \"SKATERSTATS\" is empty (Null)"},
        {"NullColour", full, "UPDATE \"TEAM INFO\" SET COL3 = NULL WHERE \"TEAM NAME\" = 'NullColour'",
         "the column \"COL3\" of \"TEAM INFO\" is empty (Null)"},
        // No team is keyed "", so the rows keyed "" are no team's: it has none.
        {"Keyless", full,
         "UPDATE SKATERS SET ID = '' WHERE ID = (SELECT ID FROM \"TEAM INFO\" WHERE \"TEAM NAME\" = 'Keyless');"
         "UPDATE SKATERSTATS SET ID = '' WHERE ID = (SELECT ID FROM \"TEAM INFO\" WHERE \"TEAM NAME\" = 'Keyless');"
         "UPDATE GOALIES SET ID = '' WHERE ID = (SELECT ID FROM \"TEAM INFO\" WHERE \"TEAM NAME\" = 'Keyless');"
         "UPDATE GOALIESTATS SET ID = '' WHERE ID = (SELECT ID FROM \"TEAM INFO\" WHERE \"TEAM NAME\" = 'Keyless');"
         "UPDATE \"TEAM INFO\" SET ID = '' WHERE \"TEAM NAME\" = 'Keyless'",
         "it has 0 rows in \"SKATERS\" (0 players and 0 empty slots); a team needs exactly 24."},
    };
    {
        LeagueFile f(path());
        // Good is ID 1 and the broken teams follow from ID 10 in case order; their SQL runs only
        // after close has committed the rows.
        f.fullTeam(1, "Good", 12, 1);
        int id = 10;
        for (const BrokenTeam& c : cases) c.build(f, id++, c.team);
        f.close();
        for (const BrokenTeam& c : cases)
            if (!c.sql.empty()) Sql(path(), c.sql);
    }

    // First pass: no away store exists yet. Each failure must leave it and the game screen
    // uncreated and the window untouched.
    FrmLoadTeamsA& w = away();
    // Into an absent store: it stays absent, and the game screen is not created.
    for (const BrokenTeam& c : cases) {
        host.expectMsgBox("The team \"" + c.team + "\" could not be loaded: ");
        ChooseTeam(w, c.team);
        const auto& box = host.boxes().back();
        EXPECT_NE(box.prompt.find(c.message), std::string::npos) << box.prompt;
        EXPECT_EQ(box.title, "Error");
        EXPECT_FALSE(app().isLoaded<FrmAway>()) << c.team;
        EXPECT_FALSE(app().isLoaded<FrmGame>()) << c.team;
        EXPECT_FALSE(w.cmdHome.Visible) << c.team;
        EXPECT_EQ(w.txtTeam.Text, "") << c.team;
    }
    // Into a store that holds a team: the team stays as it was.
    ChooseTeam(w, "Good");
    // Loads Good first; after that, every broken team must leave its captions exactly as they
    // were.
    std::vector<std::string> before = Snapshot(app().frmAway());
    for (const BrokenTeam& c : cases) {
        host.expectMsgBox(c.message);
        ChooseTeam(w, c.team);
        EXPECT_EQ(Snapshot(app().frmAway()), before) << c.team;
        EXPECT_EQ(w.txtTeam.Text, "Good");
    }
    // No scripted message box may be left over, so every expected box appeared.
    EXPECT_EQ(host.pendingScripts(), 0u);
}

TEST_F(RosterLoaderTest, AMissingTableOrColumnOrAVanishedTeamIsReported) {
    struct Case {
        std::string sql;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"DROP TABLE GOALIESTATS", "the data file has no table \"GOALIESTATS\"."},
        {"ALTER TABLE SKATERS DROP COLUMN PPRANK", "the table \"SKATERS\" has no column \"PPRANK\"."},
        {"ALTER TABLE SKATERSTATS DROP COLUMN GAMESINJ", "the table \"SKATERSTATS\" has no column \"GAMESINJ\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        std::string file = "Broken.mdb";
        // Deletes the previous case's file so each case is written afresh; the failure when no
        // file is there is ignored.
        std::remove(path(file).c_str());
        {
            LeagueFile f(path(file));
            f.fullTeam(1, "Team");
            f.close();
            Sql(path(file), c.sql);
        }
        host.expectMsgBox(c.message);
        ChooseTeam(away(file), "Team");
        EXPECT_FALSE(app().isLoaded<FrmAway>());
        // Unloads the selection window before the next case chooses its own file.
        app().dispatch([&] { app().frmLoadTeamsA().Unload(); });
    }

    // The team listed is renamed by another program before the user clicks it.
    {
        LeagueFile f(path());
        f.fullTeam(1, "Team");
    }
    FrmLoadTeamsA& w = away();
    // The team is renamed after the list was filled, so the list still offers Team but TEAM INFO
    // no longer has it.
    Sql(path(), "UPDATE \"TEAM INFO\" SET \"TEAM NAME\" = 'Renamed'");
    host.expectMsgBox("The team \"Team\" could not be loaded: no team of that name is in \"TEAM INFO\".");
    ChooseTeam(w, "Team");
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_FALSE(w.cmdHome.Visible);
}

}  // namespace
