// The automatic line draw on a lineup of the test's own, with the random numbers scripted:
// every cell of the work sheet, the next draw, the rounding of halves, the empty rows and
// the three-line option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/lines/auto_line_draw.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/lineup_sheet.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// The fraction that draws r (1..100).
double For(int r) { return (r - 1) / 100.0 + 0.005; }

std::vector<std::string> Cells(AutoLineSheet::Cells& c, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(c(i).Caption);
    return out;
}
using Texts = std::vector<std::string>;

struct Member {
    int row;
    LineupSheet::Boxes LineupSheet::*box;
    int line;
    int shift;
};

class DrawTest : public ProgramTest, public ::testing::WithParamInterface<Side> {
protected:
    Side side() const { return GetParam(); }
    LineupSheet& lineup() { return app().lineup(side()); }
    AutoLineSheet& sheet() { return app().autoLines(side()); }
    FrmGame::SideCells board() { return app().frmGame().side(side()); }

    void fill(const std::vector<Member>& members) {
        LineupSheet& s = lineup();
        for (const Member& m : members) {
            s.lblSkater(m.row).Caption = "Player " + std::to_string(m.row);
            s.lblShft(m.row).Caption = std::to_string(m.shift);
            (s.*m.box)(m.row).Text = std::to_string(m.line);
        }
        // Nobody of the lineup on the ice unless a test puts him there.
        for (int p = 1; p <= 5; ++p) board().lblName(p).Caption = "Elsewhere " + std::to_string(p);
    }
    void onIce(int position, int row) { board().lblName(position).Caption = "Player " + std::to_string(row); }
    void codes(int16_t forLine, int16_t defPair, int16_t lineOnIce) {
        GameState& st = app().state();
        st.side(side()).ForLine = forLine;
        st.side(side()).DefPair = defPair;
        st.LineOnIce = lineOnIce;
    }
    void draw(int r1, int r2) {
        app().random().script({For(r1), For(r2)});
        lines::Draw(app(), side());
    }

    // Four lines weighing 272, 200, 144, 144 and three pairs 216, 160, 160 at full time.
    void fillFourLines() {
        using L = LineupSheet;
        const int lw[] = {12, 9, 6, 6}, c[] = {11, 8, 6, 6}, rw[] = {11, 8, 6, 6};
        const int ld[] = {14, 10, 10}, rd[] = {13, 10, 10};
        std::vector<Member> m;
        for (int k = 1; k <= 4; ++k) {
            m.push_back({k, &L::txtLWEven, k, lw[k - 1]});
            m.push_back({4 + k, &L::txtCEven, k, c[k - 1]});
            m.push_back({8 + k, &L::txtRWEven, k, rw[k - 1]});
        }
        for (int k = 1; k <= 3; ++k) {
            m.push_back({12 + k, &L::txtLDEven, k, ld[k - 1]});
            m.push_back({15 + k, &L::txtRDEven, k, rd[k - 1]});
        }
        fill(m);
    }
};

TEST_P(DrawTest, AWorkedDrawThenTheNextOneCellByCell) {
    fillFourLines();
    onIce(1, 2);  // line 2's left wing has played one flip
    codes(1, 1, 1);
    draw(26, 84);

    AutoLineSheet& s = sheet();
    EXPECT_EQ(s.lblShft8(1).Caption, "96");
    EXPECT_EQ(s.lblFacFlip(2).Caption, "1");
    EXPECT_EQ(s.lblShftToi(2).Caption, "71");
    EXPECT_EQ(s.lblShftToi(1).Caption, "96");
    EXPECT_EQ(s.lblFor2(2).Caption, "71");
    EXPECT_EQ(s.lblFor1(2).Caption, "0");
    EXPECT_EQ(s.lblFor1(5).Caption, "88");
    // The empty rows are in no line and were not on the ice.
    EXPECT_EQ(s.lblShftToi(24).Caption, "0");
    EXPECT_EQ(s.lblFacFlip(24).Caption, "0");

    EXPECT_EQ((Texts{s.lblFor1(0).Caption, s.lblFor2(0).Caption, s.lblFor3(0).Caption, s.lblFor4(0).Caption}),
              (Texts{"272", "199", "144", "144"}));
    EXPECT_EQ((Texts{s.lblDef1(0).Caption, s.lblDef2(0).Caption, s.lblDef3(0).Caption}), (Texts{"216", "160", "160"}));
    EXPECT_EQ(Cells(s.lblRemToiF, 2, 6), (Texts{"615", "615", "560", "487", "759"}));
    EXPECT_EQ(Cells(s.lblRemToiD, 3, 6), (Texts{"376", "376", "320", "536"}));
    EXPECT_EQ(s.lblForLine(0).Caption, "1");
    EXPECT_EQ(s.lblDefLine(0).Caption, "1");

    EXPECT_EQ(Cells(s.lblLineF1, 1, 5), (Texts{"1", "36", "62", "81", "100"}));
    EXPECT_EQ(Cells(s.lblLineF2, 2, 5), (Texts{"1", "42", "72", "100"}));
    EXPECT_EQ(Cells(s.lblLineF3, 1, 5), (Texts{"1", "49", "49", "75", "100"}));
    EXPECT_EQ(Cells(s.lblLineF4, 1, 5), (Texts{"1", "44", "76", "76", "100"}));
    EXPECT_EQ(Cells(s.lblLineF5, 1, 5), (Texts{"1", "44", "76", "100", "100"}));
    EXPECT_EQ(Cells(s.lblLineD1, 1, 4), (Texts{"1", "41", "71", "100"}));
    EXPECT_EQ(Cells(s.lblLineD2, 1, 4), (Texts{"0", "1", "51", "100"}));
    EXPECT_EQ(Cells(s.lblLineD3, 1, 4), (Texts{"1", "58", "58", "100"}));
    EXPECT_EQ(Cells(s.lblLineD4, 1, 4), (Texts{"1", "58", "100", "100"}));

    EXPECT_EQ(Cells(s.lblRand, 1, 2), (Texts{"26", "84"}));
    EXPECT_EQ(Cells(s.lblFor, 1, 5), (Texts{"1", "2", "1", "1", "1"}));
    EXPECT_EQ(Cells(s.lblDef, 1, 4), (Texts{"3", "3", "3", "2"}));
    EXPECT_EQ(s.lblNextFor(0).Caption, "2");
    EXPECT_EQ(s.lblNextDef(0).Caption, "3");

    // The draw wrote only this team's sheet.
    if (side() == Side::Away) EXPECT_EQ(app().peek<FrmAutoLineH>(), nullptr);
    else EXPECT_EQ(app().peek<FrmAutoLineA>(), nullptr);

    // Line 2 goes on: its left wing plays a second flip, his linemates their first; the
    // row of line 2 decides, and a number equal to a bound takes the band ending there.
    onIce(1, 2);
    onIce(3, 6);
    onIce(5, 10);
    codes(2, 1, 1);
    draw(50, 51);
    EXPECT_EQ(s.lblFacFlip(2).Caption, "2");
    EXPECT_EQ(s.lblShftToi(2).Caption, "70");
    EXPECT_EQ(s.lblShftToi(6).Caption, "63");
    EXPECT_EQ(s.lblFor2(0).Caption, "196");
    EXPECT_EQ(Cells(s.lblLineF3, 1, 5), (Texts{"1", "49", "49", "75", "100"}));
    EXPECT_EQ(s.lblFor(3).Caption, "3");
    EXPECT_EQ(s.lblNextFor(0).Caption, "3");
    EXPECT_EQ(s.lblDef(2).Caption, "2");
    EXPECT_EQ(s.lblNextDef(0).Caption, "2");

    // Off the ice a player counts with his whole allotment again; his flips stay.
    onIce(1, 1);
    draw(1, 1);
    EXPECT_EQ(s.lblFacFlip(2).Caption, "2");
    EXPECT_EQ(s.lblShftToi(2).Caption, "72");
}

TEST_P(DrawTest, AnExactHalfRoundsToTheEvenShareAndThatDecidesTheLine) {
    using L = LineupSheet;
    // Line 1 weighs 8 of 64: 12.5 %, rounded to 12, so 13 falls in line 2's band.
    fill({{1, &L::txtLWEven, 1, 1}, {2, &L::txtLWEven, 2, 7}, {13, &L::txtLDEven, 1, 1}});
    codes(1, 1, 0);
    draw(13, 50);
    EXPECT_EQ(Cells(sheet().lblLineF1, 1, 5), (Texts{"1", "12", "100", "100", "100"}));
    EXPECT_EQ(sheet().lblNextFor(0).Caption, "2");
    EXPECT_EQ(sheet().lblNextDef(0).Caption, "1");
}

TEST_P(DrawTest, ARowWithNothingToWeighKeepsTheLineOnTheIce) {
    using L = LineupSheet;
    // One forward line and one pair: the rows of line 1 and pair 1 have a total of 0.
    fill({{1, &L::txtLWEven, 1, 10}, {2, &L::txtCEven, 1, 10}, {3, &L::txtRWEven, 1, 10},
          {13, &L::txtLDEven, 1, 10}, {14, &L::txtRDEven, 1, 10}});
    codes(1, 1, 1);
    draw(100, 100);
    AutoLineSheet& s = sheet();
    EXPECT_EQ(s.lblRemToiF(5).Caption, "0");
    EXPECT_EQ(Cells(s.lblLineF2, 2, 5), (Texts{"1", "1", "1", "100"}));
    EXPECT_EQ(Cells(s.lblLineD2, 1, 4), (Texts{"0", "1", "1", "100"}));
    EXPECT_EQ(s.lblNextFor(0).Caption, "1");
    EXPECT_EQ(s.lblNextDef(0).Caption, "1");
}

TEST_P(DrawTest, AUnitOnTheIceLeavesTheLastResultStanding) {
    fillFourLines();
    codes(1, 1, 1);
    draw(26, 84);
    codes(5, 4, 1);
    draw(100, 1);
    EXPECT_EQ(sheet().lblForLine(0).Caption, "5");
    EXPECT_EQ(sheet().lblFor(1).Caption, "4");
    EXPECT_EQ(sheet().lblNextFor(0).Caption, "2");
    EXPECT_EQ(sheet().lblNextDef(0).Caption, "3");
}

TEST_P(DrawTest, ThreeForwardLinesNeverLeaveLineFourDrawn) {
    using L = LineupSheet;
    std::vector<Member> m;
    for (int k = 1; k <= 3; ++k) m.push_back({k, &L::txtLWEven, k, 10});
    m.push_back({13, &L::txtLDEven, 1, 10});
    fill(m);
    app().frmGame().mnu33.Checked = true;

    // The game start draws once: three equal lines leave 100 to line 4, which gives way.
    codes(1, 1, 0);
    app().random().script(std::vector<double>(4, For(100)));
    lines::DrawBoth(app(), false);
    EXPECT_EQ(sheet().lblLineF1(4).Caption, "99");
    EXPECT_EQ(sheet().lblFor(1).Caption, "4");
    EXPECT_EQ(sheet().lblNextFor(0).Caption, "1");

    // The plays draw again while 4 comes out, but not for ever.
    app().random().script(std::vector<double>(1000, For(100)));
    lines::DrawBoth(app(), true);
    EXPECT_NE(sheet().lblNextFor(0).Caption, "4");
}

INSTANTIATE_TEST_SUITE_P(BothTeams, DrawTest, ::testing::Values(Side::Away, Side::Home),
                         [](const auto& info) { return info.param == Side::Away ? "Away" : "Home"; });

}  // namespace
