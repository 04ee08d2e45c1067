// "Auto Line" and the change-lines picture on two teams of the test's own: the drawn line
// at equal strength, a whole penalty spell with its counts and the alternation of units,
// the units' placement on the board, a press after Reset Game, the sounds and tool tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/lines/line_changes.h"
#include "game/penalties/frm_pen_box.h"
#include "league/roster_store.h"
#include "line_fixture.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/lineup_sheet.h"
#include "support/program_fixture.h"

namespace {

using namespace lines_test;

class LineChangeTest : public testing_support::ProgramTest {
protected:
    LineChangeTest() { lines_test::FillTeams(app()); }

    FrmGame& game() { return app().frmGame(); }
    GameState& st() { return app().state(); }
    FrmGame::SideCells board(Side s) { return game().side(s); }
    FrmStats& box() { return app().frmStats(); }
    Texts names(Side s) { return NamesOf(app(), s); }
    Texts roles(Side s, const Texts& r) { return Roles(s, r); }
    Headers headers(Side s) { return HeadersOf(app(), s); }
    Texts onIce(Side s) { return OnIce(app(), s); }
    Texts strengths(Side s) { return StrengthsOf(app(), s); }

    void drawn(Side s, const std::string& line, const std::string& pair) {
        AutoLineSheet& sheet = app().autoLines(s);
        sheet.lblNextFor(0).Caption = line;
        sheet.lblNextDef(0).Caption = pair;
    }
    void press(Side s) { board(s).cmdAL.userClick(); }
    // A minor to the player: the board's first free slot of his team, and the call pending.
    void penalise(Side s, const std::string& name) {
        FrmGame::SideCells t = board(s);
        for (int k = 1; k <= 3; ++k)
            if (t.lblPenBox(k).Caption.empty()) {
                t.lblPenBox(k).Caption = name;
                t.lblPenTime(k).Caption = "2:00";
                break;
            }
        st().PenaltyPending = 1;
    }
    void freeSlots() {
        for (Side s : {Side::Away, Side::Home})
            for (int k = 1; k <= 3; ++k) board(s).lblPenBox(k).Caption = board(s).lblPenTime(k).Caption = "";
    }
    Texts counts() {
        return {box().lblPPA.Caption, box().lblSHA.Caption, box().lblPPH.Caption, box().lblSHH.Caption};
    }
    std::vector<int> units() { return {st().AwayPPUnit, st().AwayPKUnit, st().HomePPUnit, st().HomePKUnit}; }
    // The card shown at a position: shot column 0.
    std::string card(Side s, int p) { return board(s).lblShot0(p).Caption; }
    std::string rating(Side s, const std::string& role, RosterStore::Cells RosterStore::*column) {
        return (app().roster(s).*column)(RowOf(role)).Caption;
    }
};

class AutoLineTest : public LineChangeTest, public ::testing::WithParamInterface<Side> {
protected:
    Side own() const { return GetParam(); }
    Side other() const { return Other(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(BothTeams, AutoLineTest, ::testing::Values(Side::Away, Side::Home),
                         [](const auto& info) { return info.param == Side::Away ? "Away" : "Home"; });

TEST_P(AutoLineTest, AtEqualStrengthTheDrawnLineAndPairGoOnAndPenalisedPlayersAreMarked) {
    const Side s = own();
    st().LineOnIce = 1;
    // The team has the puck; the drawn pair's right defenceman waits for a box slot (and
    // so does a player of the other team: the strengths are equal), and the other team's
    // row is left as it stands.
    game().modePos(s);
    app().frmPenBox().side(s).lblPenBox(2).Caption = Name(s, "RD2");
    app().frmPenBox().side(other()).lblPenBox(1).Caption = Name(other(), "LW4");
    board(other()).header(2).Caption = "DELAYED PENALTY";
    const Headers otherRow = headers(other());
    game().imgLines.Visible = true;
    drawn(s, "3", "2");

    press(s);

    EXPECT_EQ(names(s), roles(s, {"LW3", "LD2", "C3", "RD2", "RW3"}));
    EXPECT_EQ(strengths(s), Texts(5, "EVEN"));
    EXPECT_EQ(headers(s), (Headers{Puck("LW"), Puck("LD"), Puck("C"), Red("RD"), Puck("RW")}));
    EXPECT_EQ(headers(other()), otherRow);
    const Texts sel = s == Side::Away ? Texts{"lblForA(3)", "lblDefA(2)"} : Texts{"lblForH(3)", "lblDefH(2)"};
    EXPECT_EQ(onIce(s), sel);
    EXPECT_EQ(card(s, 1), rating(s, "LW3", &RosterStore::lblEven0));
    EXPECT_EQ(card(s, 4), rating(s, "RD2", &RosterStore::lblEven0));
    EXPECT_EQ(st().side(s).ForLine, 3);
    EXPECT_EQ(st().side(s).DefPair, 2);
    EXPECT_EQ(units(), std::vector<int>(4, 0));
    EXPECT_EQ(st().LineOnIce, 1);
    EXPECT_FALSE(game().imgLines.Visible);
    EXPECT_EQ(counts(), Texts(4, "0"));
}

TEST_P(AutoLineTest, APenaltySpellCountsOnceAlternatesTheUnitsAndEndsWithTheDrawnLine) {
    const Side s = own(), o = other();
    const bool away = s == Side::Away;
    auto sel = [away](const char* a) { std::string n = a; n.insert(n.find('('), away ? "A" : "H"); return n; };
    auto otherSel = [away](const char* a) { std::string n = a; n.insert(n.find('('), away ? "H" : "A"); return n; };
    int16_t& ownPP = st().side(s).PPUnit;
    int16_t& otherPK = st().side(o).PKUnit;
    // The other team takes a minor: this team has the man more.
    penalise(o, Name(o, "RW1"));
    const Texts otherBoard = names(o);

    press(s);
    const Texts oneCounted = away ? Texts{"1", "0", "0", "1"} : Texts{"0", "1", "1", "0"};
    EXPECT_EQ(counts(), oneCounted);
    EXPECT_EQ(st().PenaltyPending, 0);
    EXPECT_EQ(ownPP, 1);
    EXPECT_EQ(otherPK, 2);  // set for the other team's first press, its board untouched
    EXPECT_EQ(names(o), otherBoard);
    EXPECT_EQ(names(s), roles(s, {"LW2", "LD2", "C2", "RD2", "RW2"}));
    EXPECT_EQ(strengths(s), Texts(5, "PP"));
    EXPECT_EQ(onIce(s), (Texts{sel("lblPPFor(1)"), sel("lblPPDef(1)")}));
    EXPECT_EQ(card(s, 3), rating(s, "C2", &RosterStore::lblPP0));
    EXPECT_EQ(st().LineOnIce, 0);

    // The other team's first press puts its penalty-kill unit 1 on, without a centre.
    press(o);
    EXPECT_EQ(names(o), roles(o, {"LW4", "LD3", "", "RD3", "RW4"}));
    EXPECT_EQ(strengths(o), Texts(5, "SH"));
    EXPECT_TRUE(board(o).ImgSH(3).Visible);
    EXPECT_FALSE(board(o).lblLP(3).Visible);
    EXPECT_EQ(headers(o), (Headers{Rest("LW"), Rest("LD"), Red("C"), Rest("RD"), Rest("RW")}));
    EXPECT_EQ(board(o).lblPos(1).Caption, "LW");
    EXPECT_EQ(board(o).lblPos(2).Caption, "LD");
    EXPECT_EQ(board(o).lblIceRate(1).Caption, rating(o, "LW4", &RosterStore::lblIce));
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(board(o).lblIce(p).Enabled) << p;
    EXPECT_EQ(onIce(o), (Texts{otherSel("lblPKFor(1)"), otherSel("lblPKDef(1)")}));
    EXPECT_EQ(counts(), oneCounted);

    // Units 2, 1: the line codes keep the even-strength line throughout.
    press(s);
    EXPECT_EQ(names(s), roles(s, {"LW3", "LD3", "C3", "RD3", "RW3"}));
    EXPECT_EQ(onIce(s), (Texts{sel("lblPPFor(2)"), sel("lblPPDef(2)")}));
    press(s);
    EXPECT_EQ(names(s), roles(s, {"LW2", "LD2", "C2", "RD2", "RW2"}));
    EXPECT_EQ(st().side(s).ForLine, 1);
    EXPECT_EQ(st().side(s).DefPair, 1);
    EXPECT_EQ(counts(), oneCounted);

    // A second minor in the same spell counts another opportunity and the alternation
    // goes on where it was.
    penalise(o, Name(o, "LD1"));
    press(s);
    EXPECT_EQ(counts(), away ? (Texts{"2", "0", "0", "2"}) : (Texts{"0", "2", "2", "0"}));
    EXPECT_EQ(ownPP, 2);

    // The penalties end (the penalty timer clears the flags at equal strength): the
    // drawn line goes on again and every unit cell is 0.
    freeSlots();
    st().AwayPPCounted = st().HomePPCounted = st().AwaySHCounted = st().HomeSHCounted = 0;
    drawn(s, "2", "3");
    drawn(o, "4", "2");
    press(o);
    EXPECT_EQ(units(), std::vector<int>(4, 0));
    EXPECT_EQ(names(o), roles(o, {"LW4", "LD2", "C4", "RD2", "RW4"}));
    EXPECT_EQ(strengths(o), Texts(5, "EVEN"));
    EXPECT_FALSE(board(o).ImgSH(3).Visible);
    EXPECT_TRUE(board(o).lblLP(3).Visible);
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(board(o).lblIce(p).Enabled) << p;
    EXPECT_EQ(board(o).lblIceRate(1).Caption, "");
    press(s);
    EXPECT_EQ(names(s), roles(s, {"LW2", "LD3", "C2", "RD3", "RW2"}));
    EXPECT_EQ(onIce(s), (Texts{sel("lblFor(2)"), sel("lblDef(3)")}));
    EXPECT_EQ(counts(), away ? (Texts{"2", "0", "0", "2"}) : (Texts{"0", "2", "2", "0"}));
}

TEST_F(LineChangeTest, CoincidentMinorsAndAMisconductCountNothingAndPutTheDrawnLineOn) {
    // Both teams one skater short: nothing counted, every flag and unit 0, and the drawn
    // line's penalised player stands at his position with a red header.
    penalise(Side::Away, Name(Side::Away, "C2"));
    penalise(Side::Home, Name(Side::Home, "LW1"));
    st().HomePKUnit = 1;
    drawn(Side::Away, "2", "1");
    press(Side::Away);
    EXPECT_EQ(counts(), Texts(4, "0"));
    EXPECT_EQ(st().PenaltyPending, 0);
    EXPECT_EQ(units(), std::vector<int>(4, 0));
    EXPECT_EQ(names(Side::Away), roles(Side::Away, {"LW2", "LD1", "C2", "RD1", "RW2"}));
    EXPECT_EQ(headers(Side::Away)[2], Red("C"));

    // The away team one short while it serves a misconduct counts as level.
    freeSlots();
    penalise(Side::Away, Name(Side::Away, "RW4"));
    st().AwayMisconduct1 = Name(Side::Away, "RW4");
    press(Side::Away);
    EXPECT_EQ(counts(), Texts(4, "0"));
    EXPECT_EQ(units(), std::vector<int>(4, 0));
    EXPECT_EQ(strengths(Side::Away), Texts(5, "EVEN"));
}

TEST_F(LineChangeTest, AManualUnitPickRestartsTheAlternationAtOne) {
    // The rule: a pick by hand writes 1 whichever unit it picks, so the press after "PP2"
    // puts unit 2 on.
    penalise(Side::Home, Name(Side::Home, "C1"));
    board(Side::Away).lblPPFor(2).userClick();
    EXPECT_EQ(st().AwayPPUnit, 1);
    press(Side::Away);
    EXPECT_EQ(st().AwayPPUnit, 2);
    EXPECT_EQ(names(Side::Away), roles(Side::Away, {"LW3", "LD3", "C3", "RD3", "RW3"}));
}

TEST_F(LineChangeTest, APressAfterResetGameKeepsTheLineOnTheIce) {
    copyFromProgramFolder("FAC_Data.txt");
    // A game under way: away line 3 and pair 2 on, drawn lines waiting.
    game().lblForA(3).userClick();
    game().lblDefA(2).userClick();
    drawn(Side::Away, "4", "3");
    host.expectMsgBox("Are you sure you want to Reset the game?", ui::vbYes);
    host.expectMsgBox("Reset Complete", ui::vbOK);
    game().mnuReset.userClick();
    ASSERT_EQ(app().frmAutoLineA().lblNextFor(0).Caption, "0");
    ASSERT_EQ(st().AwayForLine, 1);

    // Nothing drawn yet: the line and pair of the codes stay, and the selectors say so.
    press(Side::Away);
    EXPECT_EQ(st().AwayForLine, 1);
    EXPECT_EQ(st().AwayDefPair, 1);
    EXPECT_EQ(names(Side::Away), roles(Side::Away, {"LW1", "LD1", "C1", "RD1", "RW1"}));
    EXPECT_EQ(onIce(Side::Away), (Texts{"lblForA(1)", "lblDefA(1)"}));

    // A caption that names no line keeps the current one too.
    game().lblForA(2).userClick();
    drawn(Side::Away, "x", "3");
    press(Side::Away);
    EXPECT_EQ(st().AwayForLine, 2);
    EXPECT_EQ(st().AwayDefPair, 3);
    EXPECT_EQ(names(Side::Away), roles(Side::Away, {"LW2", "LD3", "C2", "RD3", "RW2"}));
}

TEST_F(LineChangeTest, ThePictureChangesBothTeamsThenPlaysOneOfTenSounds) {
    copyFromProgramFolder("sounds");
    drawn(Side::Away, "2", "2");
    drawn(Side::Home, "3", "3");
    game().imgLines.Visible = true;
    st().SoundOn = 1;
    app().random().script({0.65});
    game().imgLines.userClick();
    EXPECT_EQ(names(Side::Away), roles(Side::Away, {"LW2", "LD2", "C2", "RD2", "RW2"}));
    EXPECT_EQ(names(Side::Home), roles(Side::Home, {"LW3", "LD3", "C3", "RD3", "RW3"}));
    EXPECT_FALSE(game().imgLines.Visible);
    ASSERT_EQ(host.sounds().size(), 1u);
    EXPECT_EQ(host.sounds()[0], app().path("sounds/misc7.wav"));

    // Sound off: the teams change and nothing plays.
    st().SoundOn = 0;
    drawn(Side::Away, "4", "3");
    game().imgLines.userClick();
    EXPECT_EQ(names(Side::Away)[0], Name(Side::Away, "LW4"));
    EXPECT_EQ(host.sounds().size(), 1u);
}

TEST_F(LineChangeTest, TheToolTipNamesTheButtonsTeam) {
    game().cmdALHome.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(game().cmdALHome.ToolTipText, "Auto Line : Northfield");
    game().cmdALAway.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(game().cmdALAway.ToolTipText, "Auto Line : Harbor City");
}

// The units put on by the presses, both teams alike.
TEST_P(AutoLineTest, APowerPlayUnitKeepsThePuckMarksThePenalisedAndRestoresCaptions) {
    const Side s = own();
    LineupSheet& sheet = app().lineup(s);
    // Two rows with unit 1 at LW: the lower one stands. " 1" and "01" name unit 1; nobody
    // of unit 1 at C, so the centre keeps his player.
    sheet.txtLWPP(4).Text = " 1";
    sheet.txtRDPP(17).Text = "01";
    sheet.txtCPP(6).Text = "x";
    game().modePos(s);
    board(s).header(5).Caption = "DELAYED PENALTY";
    board(s).header(5).BackColor = AlertColor;
    app().frmPenBox().side(s).lblPenBox(1).Caption = Name(s, "LD2");
    st().side(s).PPUnit = 1;

    lines::modeAutoPP(app(), s);
    const Texts once = names(s);
    EXPECT_EQ(once, roles(s, {"LW4", "LD2", "C1", "RD2", "RW2"}));
    EXPECT_EQ(headers(s), (Headers{Puck("LW"), Red("LD"), Puck("C"), Puck("RD"), Puck("RW")}));
    EXPECT_EQ(card(s, 3), rating(s, "C1", &RosterStore::lblPP0));
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(board(s).lblIceRate(p).Caption, "") << p;

    // Twice is once.
    lines::modeAutoPP(app(), s);
    EXPECT_EQ(names(s), once);
    EXPECT_EQ(headers(s), (Headers{Puck("LW"), Red("LD"), Puck("C"), Puck("RD"), Puck("RW")}));
}

TEST_P(AutoLineTest, APenaltyKillUnitRestsTheHeadersAndLeavesTheCentreVacant) {
    const Side s = own();
    game().modePos(s);
    app().frmPenBox().side(s).lblPenBox(3).Caption = Name(s, "RD3");
    st().side(s).PKUnit = 1;
    lines::modeAutoPK(app(), s);
    EXPECT_EQ(names(s), roles(s, {"LW4", "LD3", "", "RD3", "RW4"}));
    EXPECT_EQ(headers(s), (Headers{Rest("LW"), Rest("LD"), Red("C"), Red("RD"), Rest("RW")}));
    EXPECT_TRUE(board(s).ImgSH(3).Visible);
    for (ui::Label* l : {&board(s).lblInj(3), &board(s).lblLP(3), &board(s).lblMis(3)}) EXPECT_FALSE(l->Visible);

    // The power-play unit that follows fills the centre and takes the marks away.
    st().side(s).PKUnit = 0;
    st().side(s).PPUnit = 2;
    app().frmPenBox().side(s).lblPenBox(3).Caption = "";
    lines::modeAutoPP(app(), s);
    EXPECT_EQ(names(s)[2], Name(s, "C3"));
    EXPECT_FALSE(board(s).ImgSH(3).Visible);
    EXPECT_TRUE(board(s).lblLP(3).Visible);
    EXPECT_EQ(headers(s), Headers({Rest("LW"), Rest("LD"), Rest("C"), Rest("RD"), Rest("RW")}));
}

}  // namespace
