// The skater and goalie cards as the pointer moves over the names of a lineup sheet:
// which card opens, what it is filled with from which store, where it stays, and when it
// closes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "league/frm_away.h"
#include "league/frm_home.h"
#include "lineups/frm_goalie_card.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "lineups/frm_player_card.h"
#include "sheet_driver.h"
#include "support/program_fixture.h"

namespace {

using namespace lineup;
using lineups_test::TypeValidLines;
using testing_support::ProgramTest;

// Every rating cell of a slot holds "COLUMN:tag", so a value from the wrong column or the
// wrong slot shows.
void FillSkater(RosterStore& store, int slot, const std::string& name, const std::string& tag) {
    for (const RosterStore::Column& c : RosterStore::skaterColumns()) (store.*c.cells)(slot).Caption = c.name + ":" + tag;
    store.lblName(slot).Caption = name;
}

void FillGoalie(RosterStore& store, int slot, const std::string& name, const std::string& tag) {
    for (const RosterStore::Column& c : RosterStore::goalieColumns()) (store.*c.cells)(slot).Caption = c.name + ":" + tag;
    store.lblNameG(slot).Caption = name;
}

void Colours(RosterStore& store, const char* c1, const char* c2, const char* c3, const char* c4) {
    store.lblCol1(1).Caption = c1;
    store.lblCol2(1).Caption = c2;
    store.lblCol3(1).Caption = c3;
    store.lblCol4(1).Caption = c4;
}

void Hover(ui::Label& name) { name.userMouseMove(0, 0, 60, 60); }

class CardsTest : public ProgramTest {
protected:
    CardsTest() {
        FrmAway& away = app().frmAway();
        Colours(away, "&HFF0000", "&HFFFF&", "&HC0C0C0", "&H0&");
        FillSkater(away, 3, "Ann", "a3");
        FillSkater(away, 5, "Bob", "a5");
        FillSkater(away, 7, "Ann", "a7");  // the same name in a later slot
        FillGoalie(away, 1, "Gus", "g1");
        FillGoalie(away, 2, "Hal", "g2");
        away.lblDRW2(2).Caption = "0";
        away.lblInjG(2).Caption = "0";
        FrmLineupA& s = app().frmLineupA();
        s.lblSkater(1).Caption = "Ann";
        s.lblSkater(2).Caption = "Bob";
        s.lblSkater(4).Caption = "Zed";  // in no slot of the store
        s.lblGoalie(1).Caption = "Hal";  // found by name, not by row
        s.lblGoalie(2).Caption = "Gus";
        s.Show();
    }
    FrmLineupA& sheet() { return app().frmLineupA(); }
    FrmPlayerCard* skaterCard() { return app().peek<FrmPlayerCard>(); }
    FrmGoalieCard* goalieCard() { return app().peek<FrmGoalieCard>(); }
};

TEST_F(CardsTest, ASkaterCardShowsEveryRatingOfTheLastSlotOfThatNameInTheTeamsColours) {
    Hover(sheet().lblSkater(1));
    ASSERT_NE(skaterCard(), nullptr);
    FrmPlayerCard& card = *skaterCard();
    EXPECT_TRUE(card.Visible());
    EXPECT_EQ(card.Caption, "Player Card-Skater");
    // Each store column but the special-team ranks stands in exactly one cell.
    std::multiset<std::string> shown;
    for (const FrmPlayerCard::Cell& c : FrmPlayerCard::cells())
        if (c.store) shown.insert((card.*c.cells)(c.index).Caption);
    std::multiset<std::string> expected = {"Ann"};
    for (const RosterStore::Column& c : RosterStore::skaterColumns())
        if (c.name != "NAME" && c.name != "PPRANK" && c.name != "SHRANK") expected.insert(c.name + ":a7");
    EXPECT_EQ(shown, expected);
    struct Pair {
        ui::Array<ui::Label>& cell;
        const char* value;
    };
    for (const Pair& p : {Pair{card.lblShiftRate, "SHFT:a7"}, Pair{card.lblEShot5, "EVEN5:a7"}, Pair{card.lblPPShot0, "PP0:a7"},
                          Pair{card.lblSHShot3, "SH3:a7"}, Pair{card.lblAst4, "AST4:a7"}, Pair{card.lblAstRate, "AST:a7"},
                          Pair{card.lblEGive, "EVENG:a7"}, Pair{card.lblPPPass, "PPP:a7"}, Pair{card.lblSHAst, "SHA:a7"},
                          Pair{card.lblIce, "ICE:a7"}, Pair{card.lblMinRate, "MIN:a7"}, Pair{card.lblInj, "INJ:a7"},
                          Pair{card.lblTeam, "TEAM:a7"}, Pair{card.lblStats, "STATS:a7"}})
        EXPECT_EQ(p.cell(0).Caption, p.value) << p.cell.name();
    EXPECT_EQ(card.lblShift(0).Caption, "SHIFT ");
    for (ui::Array<ui::Label>* c : {&card.lblName, &card.lblInj, &card.lblPos}) {
        EXPECT_EQ((*c)(0).BackColor, 0xFF0000u) << c->name();
        EXPECT_EQ((*c)(0).ForeColor, 0x00FFFFu) << c->name();
    }
    for (ui::Array<ui::Label>* c : {&card.lblTeam, &card.lblSO, &card.lblShift, &card.lblShiftRate}) {
        EXPECT_EQ((*c)(0).BackColor, 0xC0C0C0u) << c->name();
        EXPECT_EQ((*c)(0).ForeColor, 0u) << c->name();
    }
    EXPECT_EQ(card.lblFO(0).BackColor, ui::vbWhite);
    EXPECT_EQ(card.lblBrkRate(0).BackColor, 0xC0C0C0u);
}

TEST_F(CardsTest, HoverSequencesOpenRefillAndCloseTheCards) {
    Hover(sheet().lblSkater(1));
    FrmPlayerCard& card = *skaterCard();
    // Centred on the headless screen at its first show; the user then drags it aside.
    EXPECT_EQ(card.Left, (15360 - card.Width()) / 2);
    card.Left = 300;
    card.Top = 450;

    // Another name refills the same card where it lies.
    Hover(sheet().lblSkater(2));
    EXPECT_EQ(skaterCard(), &card);
    EXPECT_EQ(card.lblName(0).Caption, "Bob");
    EXPECT_EQ(card.lblFO(0).Caption, "FO:a5");
    EXPECT_EQ(card.Left, 300);
    EXPECT_EQ(card.Top, 450);

    // A name in no slot leaves the card as it was.
    Hover(sheet().lblSkater(4));
    EXPECT_EQ(card.lblName(0).Caption, "Bob");
    EXPECT_TRUE(card.Visible());

    // A goalie's name: the skater card goes, the goalie card shows the goalie of that name.
    Hover(sheet().lblGoalie(1));
    EXPECT_EQ(skaterCard(), nullptr);
    ASSERT_NE(goalieCard(), nullptr);
    FrmGoalieCard& g = *goalieCard();
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.lblName(0).Caption, "Hal");
    EXPECT_EQ(g.lblDRWRate(2).Caption, "");  // the store's "0" of this row shows empty
    EXPECT_EQ(g.lblDRWRate(3).Caption, "DRW3:g2");
    EXPECT_EQ(g.lblInj(0).Caption, "0");  // an injury rating of 0 shows as it is

    // Back to a skater: the goalie card goes.
    Hover(sheet().lblSkater(2));
    EXPECT_EQ(goalieCard(), nullptr);
    EXPECT_TRUE(skaterCard()->Visible());

    // An empty name closes both, and opens nothing.
    Hover(sheet().lblSkater(3));
    EXPECT_EQ(skaterCard(), nullptr);
    EXPECT_EQ(goalieCard(), nullptr);
    Hover(sheet().lblGoalie(3));
    EXPECT_EQ(goalieCard(), nullptr);

    // Closed by the user, the card opens again centred and, for a name in no slot, empty.
    Hover(sheet().lblSkater(1));
    skaterCard()->Left = 0;
    EXPECT_TRUE(skaterCard()->userClose());
    EXPECT_EQ(skaterCard(), nullptr);
    Hover(sheet().lblSkater(4));
    ASSERT_NE(skaterCard(), nullptr);
    EXPECT_EQ(skaterCard()->lblName(0).Caption, "");
    EXPECT_EQ(skaterCard()->lblName(0).BackColor, ui::vbWhite);
    EXPECT_EQ(skaterCard()->Left, (15360 - skaterCard()->Width()) / 2);
}

TEST_F(CardsTest, TheGoalieCardShowsTheGridByShotColumnAndTheHeaderInTheTeamsColours) {
    Hover(sheet().lblGoalie(2));
    FrmGoalieCard& g = *goalieCard();
    EXPECT_EQ(g.Caption, "Player Card-Goalie");
    struct SaveRow {
        ui::Array<ui::Label>& cells;
        const char* column;
    };
    for (const SaveRow& r : {SaveRow{g.lblGoalRate, "GOAL"}, SaveRow{g.lblRebRate, "REB"}, SaveRow{g.lblHeldRate, "HELD"},
                             SaveRow{g.lblDLDRate, "DLD"}, SaveRow{g.lblDRDRate, "DRD"}, SaveRow{g.lblDLWRate, "DLW"},
                             SaveRow{g.lblDRWRate, "DRW"}, SaveRow{g.lblDCRate, "DC"}, SaveRow{g.lblOOPRate, "OOP"}})
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(r.cells(c).Caption, std::string(r.column) + std::to_string(c) + ":g1");
    EXPECT_LT(g.lblGoalRate(5).Left, g.lblGoalRate(0).Left);  // shot column 5 on the left
    EXPECT_EQ(g.lblPen(0).Caption, "PEN:g1");
    EXPECT_EQ(g.lblAstRate(0).Caption, "AST:g1");
    EXPECT_EQ(g.lblStats(0).Caption, "STATS:g1");
    EXPECT_EQ(g.lblAst(0).Caption, "AST   ");
    EXPECT_EQ(g.lblName(0).BackColor, 0xFF0000u);
    EXPECT_EQ(g.lblPos(0).ForeColor, 0x00FFFFu);
    EXPECT_EQ(g.lblAst(0).BackColor, 0xC0C0C0u);
    EXPECT_EQ(g.lblSO(0).ForeColor, 0u);
    EXPECT_EQ(g.lblPen(0).BackColor, ui::vbWhite);
}

// A colour literal no 32-bit number holds gives the card's own colours, as one that is no
// colour does, instead of stopping the sheet.
TEST_F(CardsTest, AColourLiteralPastThirtyTwoBitsLeavesTheCardsOwnColours) {
    Colours(app().frmAway(), "99999999999", "&H100000000", "3000000000", "&HFF&");
    Hover(sheet().lblSkater(1));
    ASSERT_NE(skaterCard(), nullptr);
    EXPECT_EQ(skaterCard()->lblName(0).BackColor, ui::vbWhite);
    EXPECT_EQ(skaterCard()->lblName(0).ForeColor, ui::sys::WindowText);
    EXPECT_EQ(skaterCard()->lblTeam(0).BackColor, ui::vbWhite);
    EXPECT_EQ(skaterCard()->lblTeam(0).ForeColor, 0xFFu);
    Hover(sheet().lblGoalie(1));
    ASSERT_NE(goalieCard(), nullptr);
    EXPECT_EQ(goalieCard()->lblName(0).BackColor, ui::vbWhite);
    EXPECT_EQ(goalieCard()->lblTeam(0).BackColor, ui::vbWhite);
}

TEST_F(CardsTest, EachSheetReadsItsOwnStore) {
    FrmHome& home = app().frmHome();
    Colours(home, "&HFF&", "", "&H80000008", "&HFFFFFF");
    FillSkater(home, 1, "Ann", "h1");
    FillGoalie(home, 3, "Gus", "h3");
    FrmLineupH& h = app().frmLineupH();
    h.lblSkater(6).Caption = "Ann";
    h.lblGoalie(1).Caption = "Gus";
    Hover(h.lblSkater(6));
    EXPECT_EQ(skaterCard()->lblPos(0).Caption, "POS:h1");
    EXPECT_EQ(skaterCard()->lblName(0).BackColor, 0x0000FFu);
    EXPECT_EQ(skaterCard()->lblName(0).ForeColor, 0u);  // no number: black
    EXPECT_EQ(skaterCard()->lblTeam(0).BackColor, ui::sys::WindowText);
    Hover(h.lblGoalie(1));
    EXPECT_EQ(goalieCard()->lblSO(0).Caption, "SO:h3");
    Hover(sheet().lblGoalie(2));
    EXPECT_EQ(goalieCard()->lblSO(0).Caption, "SO:g1");
}

TEST_F(CardsTest, HomeLineupClosesAnOpenCardBeforeTheHomeSheetShows) {
    TypeValidLines(sheet());
    Hover(sheet().lblSkater(1));
    ASSERT_TRUE(skaterCard()->Visible());
    sheet().cmdClose.userClick();
    EXPECT_TRUE(app().frmLineupH().Visible());
    EXPECT_EQ(skaterCard(), nullptr);
}

}  // namespace
