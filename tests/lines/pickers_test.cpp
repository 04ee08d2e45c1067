// The line and unit selectors clicked by hand, both teams alike: who goes on, the codes and
// unit cells, the strength shown, the headers and the selector groups; the power-play count
// every pick makes first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "league/roster_store.h"
#include "line_fixture.h"
#include "lineups/lineup_sheet.h"
#include "support/program_fixture.h"

namespace {

using namespace lines_test;

class PickerTest : public testing_support::ProgramTest, public ::testing::WithParamInterface<Side> {
protected:
    PickerTest() { lines_test::FillTeams(app()); }

    Side own() const { return GetParam(); }
    Side other() const { return Other(GetParam()); }
    FrmGame& game() { return app().frmGame(); }
    GameState& st() { return app().state(); }
    FrmGame::SideCells board(Side s) { return game().side(s); }
    FrmGame::SideCells t() { return board(own()); }
    std::string name(const std::string& role) { return role.empty() ? "" : Name(own(), role); }
    // The selector's name as the side spells it: "lblPPFor(2)" is lblPPForA(2) away.
    std::string sel(std::string n) const { return n.insert(n.find('('), own() == Side::Away ? "A" : "H"); }

    Texts names(Side s) { return NamesOf(app(), s); }
    Texts roles(const Texts& r) { return Roles(own(), r); }
    Headers headers(Side s) { return HeadersOf(app(), s); }
    Texts onIce(Side s) { return OnIce(app(), s); }
    Texts strengths() { return StrengthsOf(app(), own()); }
    // Line codes and unit cells of a side: forward line, defence pair, PP unit, PK unit.
    std::vector<int> codes(Side s) {
        const GameState::SideState t = st().side(s);
        return {t.ForLine, t.DefPair, t.PPUnit, t.PKUnit};
    }
    void setUnits(Side s, int16_t pp, int16_t pk) {
        st().side(s).PPUnit = pp;
        st().side(s).PKUnit = pk;
    }
    std::string rating(const std::string& role, RosterStore::Cells RosterStore::*column) {
        return (app().roster(own()).*column)(RowOf(role)).Caption;
    }
    FrmStats& box() { return app().frmStats(); }
    Texts counts() { return {box().lblPPA.Caption, box().lblSHA.Caption, box().lblPPH.Caption, box().lblSHH.Caption}; }
};

INSTANTIATE_TEST_SUITE_P(BothTeams, PickerTest, ::testing::Values(Side::Away, Side::Home),
                         [](const auto& info) { return info.param == Side::Away ? "Away" : "Home"; });

TEST_P(PickerTest, AForwardLinePickPutsTheLineOnAtEvenStrengthWithRestingHeaders) {
    // Short-handed with the puck, the centre left empty by a penalty kill, one player of
    // the line waiting for a box slot.
    t().lblPKFor(1).userClick();
    setUnits(other(), 1, 0);
    game().modePos(own());
    app().lineup(own()).txtCEven(7).Text = "";  // line 3 has no centre
    app().frmPenBox().side(own()).lblPenBox(1).Caption = name("RW3");
    game().imgLines.Visible = true;

    t().lblFor(3).userClick();
    EXPECT_EQ(names(own()), roles({"LW3", "LD1", "", "RD1", "RW3"}));
    EXPECT_EQ(strengths(), Texts(5, "EVEN"));
    // The placed group rests, the empty centre and the waiting player are red, the
    // defence keeps the row's green.
    EXPECT_EQ(headers(own()), (Headers{Rest("LW"), Puck("LD"), Red("C"), Puck("RD"), Red("RW")}));
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FALSE(t().ImgSH(p).Visible) << p;
        EXPECT_FALSE(t().lblIce(p).Enabled) << p;
        EXPECT_EQ(t().lblIceRate(p).Caption, "") << p;
    }
    EXPECT_EQ(t().lblShot0(1).Caption, rating("LW3", &RosterStore::lblEven0));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblFor(3)"), sel("lblDef(1)")}));
    EXPECT_EQ(codes(own()), (std::vector<int>{3, 1, 0, 0}));
    EXPECT_EQ(codes(other())[2], 1);  // the other team's cells stay
    EXPECT_FALSE(game().imgLines.Visible);
}

TEST_P(PickerTest, ADefencePairPickPlacesTheLastRowOfThePairAndOnlyItsGroup) {
    // Two rows with pair 2 at LD: the lower one stands.
    app().lineup(own()).txtLDEven(15).Text = " 2";
    t().lblPPFor(1).userClick();
    t().lblDefPair(2).userClick();
    EXPECT_EQ(names(own()), roles({"LW2", "LD3", "C2", "RD2", "RW2"}));
    EXPECT_EQ(strengths(), Texts(5, "EVEN"));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblDef(2)"), sel("lblPPFor(1)")}));
    EXPECT_EQ(codes(own()), (std::vector<int>{5, 2, 0, 0}));
    // Clicking it again does the whole pick again, with the same board.
    const Texts before = names(own());
    t().lblDefPair(2).userClick();
    EXPECT_EQ(names(own()), before);
}

TEST_P(PickerTest, PowerPlayPicksWriteUnitOneAndTheCodesAndTreatOnlyTheirOwnHeaders) {
    // The other team has the puck and a delayed penalty on its LD; its row must not move.
    game().modePos(other());
    board(other()).header(2).Caption = "DELAYED PENALTY";
    board(other()).header(2).BackColor = AlertColor;
    const Headers otherRow = headers(other());
    const std::vector<int> otherCodes = codes(other());
    // A penalty kill left this team's centre empty; a waiting player of PP2 at RW.
    t().lblPKDef(1).userClick();
    app().frmPenBox().side(own()).lblPenBox(2).Caption = name("RW3");
    st().LineOnIce = 1;

    t().lblPPFor(2).userClick();
    EXPECT_EQ(names(own()), roles({"LW3", "LD3", "C3", "RD3", "RW3"}));
    EXPECT_EQ(codes(own()), (std::vector<int>{6, 6, 1, 0}));
    EXPECT_EQ(st().LineOnIce, 0);
    EXPECT_EQ(strengths(), Texts(5, "PP"));
    EXPECT_FALSE(t().ImgSH(3).Visible);
    EXPECT_EQ(t().lblShot0(3).Caption, rating("C3", &RosterStore::lblPP0));
    // No green in the row: all rest but the waiting player.
    EXPECT_EQ(headers(own()), (Headers{Rest("LW"), Rest("LD"), Rest("C"), Rest("RD"), Red("RW")}));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblPPFor(2)"), sel("lblPKDef(1)")}));
    EXPECT_EQ(headers(other()), otherRow);
    EXPECT_EQ(codes(other()), otherCodes);

    // The team gets the puck; the defence pick keeps the row's green.
    game().modePos(own());
    t().lblPPDef(2).userClick();
    EXPECT_EQ(codes(own()), (std::vector<int>{6, 5, 1, 0}));
    EXPECT_EQ(headers(own()), (Headers{Puck("LW"), Puck("LD"), Puck("C"), Puck("RD"), Red("RW")}));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblPPFor(2)"), sel("lblPPDef(2)")}));
}

TEST_P(PickerTest, PenaltyKillPicksLeaveTheCentreVacantAndMarkThePlacedPositions) {
    game().modePos(own());
    app().frmPenBox().side(own()).lblPenBox(1).Caption = name("LD1");
    t().lblPKDef(2).userClick();
    EXPECT_EQ(names(own()), roles({"LW1", "LD1", "", "RD1", "RW1"}));
    EXPECT_EQ(codes(own()), (std::vector<int>{1, 7, 0, 1}));
    EXPECT_EQ(st().LineOnIce, 0);
    EXPECT_EQ(strengths(), Texts(5, "SH"));
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(t().lblIce(p).Enabled) << p;
    EXPECT_TRUE(t().ImgSH(3).Visible);
    EXPECT_FALSE(t().lblInj(3).Visible);
    // LW and RW keep the row's green; the centre turns red and keeps its text colour.
    EXPECT_EQ(headers(own()), (Headers{Puck("LW"), Red("LD"), {AlertColor, ButtonTextColor, "C"}, Rest("RD"), Puck("RW")}));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblFor(1)"), sel("lblPKDef(2)")}));
    EXPECT_EQ(t().lblIceRate(2).Caption, rating("LD1", &RosterStore::lblIce));

    // The forwards of unit 1 with their position texts; nobody of it at RW leaves the
    // player there.
    app().lineup(own()).txtRWSH(12).Text = "";
    t().lblPKFor(1).userClick();
    EXPECT_EQ(names(own()), roles({"LW4", "LD1", "", "RD1", "RW1"}));
    EXPECT_EQ(t().lblPos(1).Caption, "LW");
    EXPECT_EQ(codes(own()), (std::vector<int>{7, 7, 0, 1}));
    EXPECT_EQ(onIce(own()), (Texts{sel("lblPKFor(1)"), sel("lblPKDef(2)")}));
}

// The power-play count before a pick, by the flags and the pending call.
struct CountCase {
    const char* what;
    int16_t pending;
    bool counted;          // the current advantage is already counted
    int homeShort;         // home players in the box
    bool misconduct;       // the away team one short while serving a misconduct
    Texts expected;        // PPA, SHA, PPH, SHH after the first pick
    int16_t flagsAfter;    // AwayPPCounted after the first pick
};

class CountTest : public PickerTest {};
INSTANTIATE_TEST_SUITE_P(Cases, CountTest, ::testing::Values(Side::Away));

TEST_P(CountTest, EveryPickCountsAtMostOneOpportunity) {
    const CountCase cases[] = {
        {"a call pending counts even when the advantage is counted", 1, true, 1, false, {"1", "0", "0", "1"}, 1},
        {"an uncounted advantage counts", 0, false, 1, false, {"1", "0", "0", "1"}, 1},
        {"a counted advantage does not count again", 0, true, 1, false, {"0", "0", "0", "0"}, 1},
        {"equal strength counts nothing", 0, false, 0, false, {"0", "0", "0", "0"}, 0},
        {"a misconduct makes one short level", 1, false, 0, true, {"0", "0", "0", "0"}, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (ui::Label* l : {&box().lblPPA, &box().lblSHA, &box().lblPPH, &box().lblSHH}) l->Caption = "0";
        for (int k = 1; k <= 3; ++k) game().lblPenBoxH(k).Caption = game().lblPenBoxA(k).Caption = "";
        for (int k = 1; k <= c.homeShort; ++k) game().lblPenBoxH(k).Caption = Name(Side::Home, "C1");
        st().AwayMisconduct1 = "";
        if (c.misconduct) {
            game().lblPenBoxA(1).Caption = Name(Side::Away, "C1");
            st().AwayMisconduct1 = Name(Side::Away, "C1");
        }
        st().PenaltyPending = c.pending;
        st().AwayPPCounted = st().HomeSHCounted = c.counted ? 1 : 0;
        st().HomePPCounted = st().AwaySHCounted = 0;

        game().lblForA(2).userClick();
        EXPECT_EQ(counts(), c.expected);
        EXPECT_EQ(st().PenaltyPending, 0);
        EXPECT_EQ(st().AwayPPCounted, c.flagsAfter);
        // A second pick right after counts nothing more.
        game().lblPKDefH(1).userClick();
        EXPECT_EQ(counts(), c.expected);
    }
}

}  // namespace
