// The seeding of the lineup sheets from the roster stores: the shift-rating order with its
// ties and halves, the cells each row and goalie row receive, the rank and injury colours,
// the box score's names, and a second seeding over a sheet left from an abandoned game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/frm_load_teams_a.h"
#include "league/frm_load_teams_h.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/seeding.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using lineups_test::Box;
using lineups_test::Header;
using testing_support::ProgramTest;

struct Skater {
    std::string name, shft, pos = "C", pp = "", pk = "", injury = "0";
};

class SeedingTest : public ProgramTest {
protected:
    // Puts the skaters into slots 1.. of a store, as the roster loader would.
    void fill(RosterStore& s, const std::vector<Skater>& skaters, const std::string& team = "Team") {
        s.lblTeamName(1).Caption = team;
        for (size_t k = 0; k < skaters.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            s.lblName(i).Caption = skaters[k].name;
            s.lblShft(i).Caption = skaters[k].shft;
            s.lblPos(i).Caption = skaters[k].pos;
            s.lblPPRank(i).Caption = skaters[k].pp;
            s.lblSHRank(i).Caption = skaters[k].pk;
            s.lblInjury(i).Caption = skaters[k].injury;
        }
    }
    void seedAway() {
        app().dispatch([&] { app().frmLoadTeamsA().modeAwayRate(); });
    }
    void seedHome() {
        app().dispatch([&] { app().frmLoadTeamsH().modeHomeRate(); });
    }
    std::vector<std::string> rows(LineupSheet& s, int n) {
        std::vector<std::string> v;
        for (int r = 1; r <= n; ++r) v.push_back(s.lblSkater(r).Caption);
        return v;
    }
};

TEST_F(SeedingTest, RowsFollowTheShiftRatingWithTiesInTheOrderTheSortLeavesThem) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> slots;  // name, SHFT in slot order
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {{{"A", "10"}, {"B", "12"}, {"C", "10"}, {"D", "8"}, {"E", "12"}}, {"B", "E", "A", "C", "D"}},
        {{{"A", "5"}, {"B", "5"}, {"C", "7"}}, {"C", "B", "A"}},
        {{{"A", "5"}, {"B", "5"}, {"C", "7"}, {"D", "5"}}, {"C", "B", "A", "D"}},
        {{{"A", "3"}, {"B", "3"}, {"C", "9"}, {"D", "3"}, {"E", "1"}}, {"C", "B", "D", "A", "E"}},
        {{{"A", "6"}, {"B", "6"}, {"C", "6"}, {"D", "6"}}, {"A", "B", "C", "D"}},
        // Halves round to the even number: 2.5 and 1.5 are both 2, 3.5 is 4, 0.5 is 0.
        {{{"A", "2.5"}, {"B", "3.5"}, {"C", "2"}, {"D", "0.5"}, {"E", "1.5"}}, {"B", "C", "A", "E", "D"}},
        // No rating, or none that reads as a number, sorts below every positive one; the
        // number is read leniently ("1 2" is 12).
        {{{"A", ""}, {"B", "3"}, {"C", "x"}, {"D", "1 2"}}, {"D", "B", "C", "A"}},
        // A name holding " -" takes its key from the text after that.
        {{{"Jean -Luc", "9"}, {"Bo", "4"}}, {"Bo", "Jean -Luc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front() + "... of " + std::to_string(c.rows.size()));
        app_ = std::make_unique<Program>(host);
        std::vector<Skater> skaters;
        for (auto& [name, shft] : c.slots) skaters.push_back({name, shft});
        fill(app().frmAway(), skaters);
        seedAway();
        LineupSheet& sheet = app().frmLineupA();
        EXPECT_EQ(rows(sheet, int(c.rows.size())), c.rows);
        for (int r = 1; r <= int(c.rows.size()); ++r) EXPECT_EQ(app().frmStats().lblNameAway(r).Caption, c.rows[r - 1]) << r;
        EXPECT_EQ(sheet.lblSkater(int(c.rows.size()) + 1).Caption, "");
    }
}

TEST_F(SeedingTest, EachRowTakesItsSkatersCellsAndTheGoalieRowsStayInSlotOrder) {
    FrmHome& store = app().frmHome();
    fill(store, {{"Low", "3", "LW", "2", "", "0"}, {"High", "14", "RD", "1", "3", "2"}, {"Mid", "8", "C", "", "1", "0"}},
         "Hawks");
    const char* goalies[] = {"", "G1", "", "G3"};
    for (int g = 1; g <= 3; ++g) {
        store.lblNameG(g).Caption = goalies[g];
        store.lblStart(g).Caption = std::to_string(g * 30);
    }
    store.lblInjuryG(3).Caption = "1";
    seedHome();

    FrmLineupH& sheet = app().frmLineupH();
    EXPECT_FALSE(sheet.Visible());
    EXPECT_EQ(sheet.lblTeam(0).Caption, "Hawks");
    struct Row {
        const char *name, *pos, *shft, *pp, *pk;
        bool injured;
    };
    const Row want[] = {{"High", "RD", "14", "1", "3", true}, {"Mid", "C", "8", "", "1", false}, {"Low", "LW", "3", "2", "", false}};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        const Row& w = want[r - 1];
        EXPECT_EQ(sheet.lblSkater(r).Caption, w.name);
        EXPECT_EQ(sheet.lblPos(r).Caption, w.pos);
        EXPECT_EQ(sheet.lblShft(r).Caption, w.shft);
        EXPECT_EQ(sheet.lblPP(r).Caption, w.pp);
        EXPECT_EQ(sheet.lblPK(r).Caption, w.pk);
        EXPECT_EQ(sheet.lblSkater(r).ForeColor, w.injured ? InjuredColor : ui::sys::WindowText);
        EXPECT_EQ(sheet.lblInjury(r).Caption, "0");  // a pre-game injury is entered on the sheet, not seeded
    }
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(sheet.lblGoalie(g).Caption, goalies[g]);
        EXPECT_EQ(sheet.lblStart(g).Caption, std::to_string(g * 30));
        EXPECT_EQ(app().frmStats().lblNameGHome(g).Caption, goalies[g]);
        EXPECT_EQ(sheet.txtG(g).Text, "");
    }
    // An injured goalie is marked on the home sheet as on the away one.
    EXPECT_EQ(sheet.lblGoalie(3).ForeColor, InjuredColor);
    EXPECT_EQ(sheet.lblGoalie(1).ForeColor, ui::sys::WindowText);

    FrmStats& box = app().frmStats();
    EXPECT_FALSE(box.Visible());
    for (int k : {0, 1, 2}) EXPECT_EQ(box.lblTeamH(k).Caption, "Hawks");
    EXPECT_EQ(box.lblTeamA(1).Caption, "");
    EXPECT_EQ(box.lblNameHome(1).Caption, "High");
    EXPECT_EQ(box.lblNameHome(3).Caption, "Low");
    // Nothing but the seeded cells changed: slot boxes, marks and headers as designed.
    EXPECT_EQ(Box(sheet, LWEven, 1).Text, "");
    EXPECT_EQ(Header(sheet, LWEven).BackColor, AlertColor);
}

TEST_F(SeedingTest, RankCellsTakeTheColoursOfThePlayersPosition) {
    struct Case {
        const char* pos;
        bool defence;
    };
    const std::vector<Case> cases = {{"DEF", true}, {"D", true},  {"LD", true}, {"RD", true}, {"D/W", true},
                                     {"LW", false}, {"C", false}, {"RW", false}, {"F", false}, {"d", false}};
    std::vector<Skater> skaters;
    for (size_t k = 0; k < cases.size(); ++k)
        skaters.push_back({"P" + std::to_string(k), std::to_string(50 - int(k)), cases[k].pos, "1", k == 0 ? "" : "2"});
    fill(app().frmAway(), skaters);
    seedAway();
    LineupSheet& sheet = app().frmLineupA();
    for (size_t k = 0; k < cases.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        SCOPED_TRACE(cases[k].pos);
        ASSERT_EQ(sheet.lblPos(r).Caption, cases[k].pos);
        EXPECT_EQ(sheet.lblPP(r).BackColor, cases[k].defence ? DefenceRankColor : ForwardRankColor);
        EXPECT_EQ(sheet.lblPP(r).ForeColor, cases[k].defence ? ui::vbWhite : ui::sys::WindowText);
    }
    // An empty rank cell, and the cells of rows without a player, keep their design colours.
    EXPECT_EQ(sheet.lblPK(1).BackColor, PPSlotRestColor);
    EXPECT_EQ(sheet.lblPK(1).ForeColor, ui::sys::WindowText);
    EXPECT_EQ(sheet.lblPP(24).BackColor, PPSlotRestColor);
}

TEST_F(SeedingTest, ATeamOfSixteenGetsSixteenRowsAndNoRowForTheStoresBlankName) {
    std::vector<Skater> skaters;
    for (int k = 1; k <= 16; ++k) skaters.push_back({"S" + std::to_string(k), std::to_string(k)});
    FrmAway& store = app().frmAway();
    fill(store, skaters);
    ASSERT_EQ(store.lblName(17).Caption, " ");
    seedAway();
    LineupSheet& sheet = app().frmLineupA();
    EXPECT_EQ(sheet.lblSkater(1).Caption, "S16");
    EXPECT_EQ(sheet.lblSkater(16).Caption, "S1");
    for (int r = 17; r <= 24; ++r) {
        EXPECT_EQ(sheet.lblSkater(r).Caption, "") << r;
        EXPECT_EQ(app().frmStats().lblNameAway(r).Caption, "") << r;
    }
    EXPECT_EQ(store.lstSkaters.ListCount(), 16);
}

TEST_F(SeedingTest, TwoSlotsWithTheSameNameAndRatingBothShowTheLaterSlot) {
    fill(app().frmAway(), {{"Twin", "7", "LW", "1"}, {"Other", "9"}, {"Twin", "7", "RD", "2"}});
    seedAway();
    LineupSheet& sheet = app().frmLineupA();
    for (int r : {2, 3}) {
        EXPECT_EQ(sheet.lblSkater(r).Caption, "Twin");
        EXPECT_EQ(sheet.lblPos(r).Caption, "RD");
        EXPECT_EQ(sheet.lblPP(r).Caption, "2");
    }
}

TEST_F(SeedingTest, SeedingAgainStartsFromAFreshSheetAndClearsTheEarlierTeamsNames) {
    // A first team, seeded, with lines typed, an injury entered and an injured skater.
    std::vector<Skater> first;
    for (int k = 1; k <= 20; ++k) first.push_back({"Old" + std::to_string(k), std::to_string(40 - k)});
    first[0].injury = "3";
    fill(app().frmAway(), first, "Old Team");
    seedAway();
    LineupSheet& sheet = app().frmLineupA();
    lineups_test::Type(Box(sheet, LWEven, 1), "1");
    sheet.lblInjury(2).Caption = "4";
    sheet.txtG(1).Text = "1";
    ASSERT_EQ(sheet.lblSkater(1).ForeColor, InjuredColor);
    // The game was abandoned: the sheet stays loaded and hidden, and the store is dropped.
    app().dispatch([&] {
        sheet.cmdClose2.press();
        app().frmAway().cmdClose.press();
    });

    std::vector<Skater> second;
    for (int k = 1; k <= 18; ++k) second.push_back({"New" + std::to_string(k), std::to_string(30 - k)});
    fill(app().frmAway(), second, "New Team");
    seedAway();
    LineupSheet& again = app().frmLineupA();
    EXPECT_EQ(again.lblTeam(0).Caption, "New Team");
    EXPECT_EQ(again.lblSkater(1).Caption, "New1");
    EXPECT_EQ(again.lblSkater(1).ForeColor, ui::sys::WindowText);
    EXPECT_EQ(Box(again, LWEven, 1).Text, "");
    EXPECT_EQ(again.lblSkater(1).BackColor, NameRestColor);
    EXPECT_EQ(again.lblInjury(2).Caption, "0");
    EXPECT_EQ(again.txtG(1).Text, "");
    for (int r = 19; r <= 24; ++r) {
        EXPECT_EQ(again.lblSkater(r).Caption, "") << r;
        EXPECT_EQ(app().frmStats().lblNameAway(r).Caption, "") << r;
    }
    EXPECT_EQ(app().frmStats().lblTeamA(1).Caption, "New Team");
}

TEST_F(SeedingTest, TheSortOrdersItemsByTheNumberAfterTheirFirstDash) {
    std::vector<std::string> items = {"A - 1", "B - 20", "C - 3"};
    SortByShift(items);
    EXPECT_EQ(items, (std::vector<std::string>{"B - 20", "C - 3", "A - 1"}));
    std::vector<std::string> none;
    SortByShift(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
