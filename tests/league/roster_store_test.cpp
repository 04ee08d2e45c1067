// The roster stores on their own: design values, the blanking and dropping a store.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "platform/runtime/basic.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

class RosterStoreTest : public ProgramTest {};

// Every cell of every slot array, with the texts found in it.
void ExpectEveryCell(RosterStore& s, const std::function<void(const std::string& where, ui::Label&)>& check) {
    for (const auto& c : RosterStore::skaterColumns())
        for (int i = 1; i <= 24; ++i) check(c.name + "(" + std::to_string(i) + ")", (s.*c.cells)(i));
    for (const auto& c : RosterStore::goalieColumns())
        for (int i = 1; i <= 3; ++i) check("G " + c.name + "(" + std::to_string(i) + ")", (s.*c.cells)(i));
}

TEST_F(RosterStoreTest, CreatedEmptyButForOneBlankNameInSlot17) {
    FrmAway& s = app().frmAway();
    EXPECT_EQ(s.Caption, "Away Ratings");
    EXPECT_EQ(app().frmHome().Caption, "Home Ratings");
    EXPECT_FALSE(s.Visible());
    ExpectEveryCell(s, [&](const std::string& where, ui::Label& l) {
        if (&l == &s.lblName(17)) EXPECT_EQ(l.Caption, " ");
        else EXPECT_EQ(l.Caption, "") << where;
    });
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(s.lblInjury(i).Caption, "");
    EXPECT_EQ(s.lblTeam(0).Caption, "");
    EXPECT_EQ(s.lblID.Caption, "");
    EXPECT_EQ(app().frmHome().lblSong.Caption, "");
    EXPECT_EQ(s.lstSkaters.ListCount(), 0);
    // Only the indices of the layout exist.
    EXPECT_FALSE(s.lblName.exists(0));
    EXPECT_FALSE(s.lblName.exists(25));
    EXPECT_FALSE(s.lblNameG.exists(4));
    EXPECT_FALSE(s.lblTeamName.exists(0));
    EXPECT_EQ(s.lblTeam.LBound(), 0);
}

TEST_F(RosterStoreTest, EveryColumnFillsTheArrayOfItsName) {
    // lblPPRank holds PPRANK; the goalie arrays carry a "G" where a skater array has the
    // same name (lblSOG holds the goalie's SO).
    FrmAway& s = app().frmAway();
    std::set<const void*> arrays;
    for (const auto& c : RosterStore::skaterColumns()) {
        EXPECT_EQ(rt::UCase((s.*c.cells).name().substr(3)), c.name);
        arrays.insert(&(s.*c.cells));
    }
    for (const auto& c : RosterStore::goalieColumns()) {
        std::string n = rt::UCase((s.*c.cells).name().substr(3));
        if (n.back() == 'G') n.pop_back();
        EXPECT_EQ(n, c.name);
        arrays.insert(&(s.*c.cells));
    }
    EXPECT_EQ(RosterStore::skaterColumns().size(), 55u);
    EXPECT_EQ(RosterStore::goalieColumns().size(), 63u);
    EXPECT_EQ(arrays.size(), 55u + 63u);
}

TEST_F(RosterStoreTest, ModeZeroBlanksOnlyAnExactZeroOfTheBlankedArrays) {
    FrmHome& s = app().frmHome();
    ExpectEveryCell(s, [](const std::string&, ui::Label& l) { l.Caption = "0"; });
    for (int i = 1; i <= 24; ++i) s.lblInjury(i).Caption = "0";
    for (int i = 1; i <= 3; ++i) s.lblInjuryG(i).Caption = "0";
    for (ui::Label* l : {&s.lblTeam(0), &s.lblID, &s.lblTeamName(1), &s.lblCol1(1), &s.lblCol4(1), &s.lblSong})
        l->Caption = "0";
    s.lstSkaters.AddItem("0");

    s.modeZero();

    // The arrays that keep a "0", by the column that fills them.
    const std::set<std::string> keptSkater = {"INJ", "STATS"};
    const std::set<std::string> keptGoalie = {"DRW5", "DRW4", "DRW3", "DRW2", "DRW1", "DRW0", "INJ", "AST", "STATS"};
    for (const auto& c : RosterStore::skaterColumns())
        for (int i = 1; i <= 24; ++i) EXPECT_EQ((s.*c.cells)(i).Caption, keptSkater.count(c.name) ? "0" : "") << c.name << i;
    for (const auto& c : RosterStore::goalieColumns())
        for (int i = 1; i <= 3; ++i) EXPECT_EQ((s.*c.cells)(i).Caption, keptGoalie.count(c.name) ? "0" : "") << c.name << i;
    // The arrays that keep their "0", by name.
    EXPECT_EQ(s.lblInj(5).Caption, "0");
    EXPECT_EQ(s.lblStats(5).Caption, "0");
    EXPECT_EQ(s.lblDRW3(2).Caption, "0");
    EXPECT_EQ(s.lblDLW3(2).Caption, "");
    EXPECT_EQ(s.lblInjG(1).Caption, "0");
    EXPECT_EQ(s.lblAstG(1).Caption, "0");
    EXPECT_EQ(s.lblStatsG(1).Caption, "0");
    EXPECT_EQ(s.lblStart(3).Caption, "");
    EXPECT_EQ(s.lblInjury(24).Caption, "0");
    EXPECT_EQ(s.lblInjuryG(3).Caption, "0");
    for (ui::Label* l : {&s.lblTeam(0), &s.lblID, &s.lblTeamName(1), &s.lblCol1(1), &s.lblCol4(1), &s.lblSong})
        EXPECT_EQ(l->Caption, "0") << l->displayName();
    EXPECT_EQ(s.lstSkaters.List(0), "0");
}

TEST_F(RosterStoreTest, ModeZeroComparesTheWholeText) {
    FrmAway& s = app().frmAway();
    const char* kept[] = {"00", " 0", "0 ", "0.0", "-0", "O"};
    int i = 1;
    for (const char* text : kept) s.lblShft(i++).Caption = text;
    s.lblShft(i).Caption = "0";
    s.modeZero();
    s.modeZero();  // a second run changes nothing
    i = 1;
    for (const char* text : kept) EXPECT_EQ(s.lblShft(i++).Caption, text);
    EXPECT_EQ(s.lblShft(i).Caption, "");
    EXPECT_EQ(s.lblName(17).Caption, " ");
}

TEST_F(RosterStoreTest, DroppingOneStoreLeavesTheOther) {
    app().frmAway().lblID.Caption = "7";
    app().frmHome().lblID.Caption = "9";
    app().frmHome().lstSkaters.AddItem("Ann - 12");
    app().dispatch([&] { app().frmAway().cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmAway>());
    EXPECT_EQ(app().frmHome().lblID.Caption, "9");
    app().dispatch([&] { app().frmHome().cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmHome>());
    EXPECT_EQ(app().frmAway().lblID.Caption, "");
    EXPECT_EQ(app().frmHome().lstSkaters.ListCount(), 0);
    EXPECT_EQ(app().frmHome().lblName(17).Caption, " ");
}

TEST_F(RosterStoreTest, PressingCloseOfAnAbsentStoreLeavesNothing) {
    app().dispatch([&] { app().frmHome().cmdClose.press(); });
    EXPECT_FALSE(app().isLoaded<FrmHome>());
    EXPECT_EQ(app().frmHome().lblID.Caption, "");
}

}  // namespace
