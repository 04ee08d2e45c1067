// The substitution lists: who each position's drop-down offers, from the lineup sheet as
// it stands at the click; the goalie's list late in the third period; the drop-down opened
// over the name and closed again without a change.
#include <set>

#include "board_test.h"
#include "game/flow/frm_fac.h"

namespace {

using namespace board_test;
using Entries = std::vector<std::string>;

class SubstitutionListTest : public BoardTest {};

TEST_F(SubstitutionListTest, EachSkaterPositionOffersTheCodesThatSuitIt) {
    startGame();
    // One lineup row per position code, each with an even-strength line.
    struct Code {
        const char* code;
        std::set<int> at;  // the positions 1..5 that offer it
    };
    const Code codes[] = {
        {"LW", {1}},           {"RW", {5}},           {"C", {1, 3, 5}},      {"FOR", {1, 3, 5}},
        {"WNG", {1, 5}},       {"LW W", {1, 5}},      {"RW W", {1, 5}},      {"LW F", {1, 3, 5}},
        {"RW F", {1, 3, 5}},   {"LD", {2, 4}},        {"RD", {2, 4}},        {"D", {2, 4}},
        {"DEF", {2, 4}},       {"DEF F", {1, 2, 3, 4, 5}}, {"lw", {}},        {"c", {}},
        {"G", {}},             {"XLWX", {}},
    };
    std::vector<board::LineupRow>& rows = source().rows[I(kAway)];
    rows.clear();
    for (const Code& c : codes) rows.push_back({std::string("code ") + c.code, c.code, {"", "", "", "", "1"}});
    for (int p = 1; p <= 5; ++p) {
        Entries want = {""};
        for (const Code& c : codes)
            if (c.at.count(p)) want.push_back(std::string("code ") + c.code);
        EXPECT_EQ(open(kAway, p), want) << p;
    }
    // The extra skater's list asks for no position code at all.
    Entries want = {board::kRemoveExtraSkater, ""};
    for (const Code& c : codes) want.push_back(std::string("code ") + c.code);
    EXPECT_EQ(open(kAway, 0), want);
}

TEST_F(SubstitutionListTest, OnlyRowsWithAPositionCodeAndAnEvenStrengthLineAreOffered) {
    startGame();
    struct Row {
        const char* name;
        const char* pos;
        std::array<std::string, 5> even;
        bool offered;
    };
    const Row table[] = {
        {"no line", "C", {"", "", "", "", ""}, false},    {"zeros", "C", {"0", "0", "0", "0", "0"}, false},
        {"words", "C", {"x", "", "y", "", ""}, false},     {"in the RD box", "C", {"", "", "", "1", ""}, true},
        {"leading number", "C", {"", "", "2x", "", ""}, true}, {"blank first", "C", {"", " 3", "", "", ""}, true},
        {"no code", "", {"1", "", "", "", ""}, false},
    };
    std::vector<board::LineupRow>& rows = source().rows[I(kHome)];
    rows.clear();
    Entries atC = {""}, extra = {board::kRemoveExtraSkater, ""};
    for (const Row& r : table) {
        rows.push_back({r.name, r.pos, r.even});
        if (r.offered) {
            atC.push_back(r.name);
            extra.push_back(r.name);
        }
    }
    EXPECT_EQ(open(kHome, 3), atC);
    EXPECT_EQ(open(kHome, 0), extra);
    // An empty lineup leaves the fixed entries alone.
    rows.clear();
    source().goalies[I(kHome)].clear();
    EXPECT_EQ(open(kHome, 2), Entries{""});
    EXPECT_EQ(open(kHome, 0), (Entries{board::kRemoveExtraSkater, ""}));
    EXPECT_EQ(open(kHome, 6), Entries{});
}

TEST_F(SubstitutionListTest, SkaterPositionsOfferWhoeverSuitsThemWhereverHeStands) {
    startGame();
    cells(kAway).lblPenBox(1).Caption = "H. Lind";
    // LW: the LW at his position, the centre at C, and the LW-coded and C-coded players.
    EXPECT_EQ(open(kAway, 1), (Entries{"", "H. Lind", "H. Cole", "H. Okafor", "H. Sato", "H. Quinn", "H. Stone"}));
    // Fischer ("DEF F") has no even-strength line: offered nowhere, though his code fits
    // everywhere.
    EXPECT_EQ(open(kAway, 3), (Entries{"", "H. Cole", "H. Sato", "H. Quinn", "H. Stone"}));
    EXPECT_EQ(open(kAway, 4), (Entries{"", "H. Varga", "H. Brandt", "H. Moreau", "H. Novak"}));
}

TEST_F(SubstitutionListTest, TheExtraSkaterIsNeitherOnTheIceNorServingAPenalty) {
    startGame();
    FrmGame::SideCells t = cells(kAway);
    t.lblPenBox(2).Caption = "H. Okafor";
    source().waiting[I(kAway)] = {"", "", "H. Sato"};
    // A home player of the same name in the home box changes nothing for the away team.
    cells(kHome).lblPenBox(1).Caption = "H. Quinn";
    t.lblName(0).Caption = "H. Quinn";  // the extra skater already on is offered again
    EXPECT_EQ(open(kAway, 0), (Entries{board::kRemoveExtraSkater, "", "H. Quinn", "H. Moreau", "H. Novak", "H. Stone"}));
    // Moreau on the ice for Ruiz, Okafor out of the box: the next list follows.
    t.lblName(5).Caption = "H. Moreau";
    t.lblPenBox(2).Caption = "";
    EXPECT_EQ(open(kAway, 0),
              (Entries{board::kRemoveExtraSkater, "", "H. Ruiz", "H. Okafor", "H. Quinn", "H. Novak", "H. Stone"}));
}

TEST_F(SubstitutionListTest, TheGoalieMayBePulledInTheThirdPeriodsLastEightySecondsOnly) {
    startGame();
    const Entries goalies[2] = {{"H. Halloran", "H. Ostrowski"}, {"N. Halloran", "N. Ostrowski"}};
    struct Case {
        const char* period;
        int secondsLeft;
        bool offered;
    };
    for (const Case& c : {Case{"3", 60, true}, Case{"3", 80, true}, Case{"3", 0, true}, Case{"3", 100, false},
                          Case{"3", 1180, false}, Case{"2", 60, false}, Case{"1", 20, false},
                          Case{"OT", 60, false}, Case{"SO", 60, false}}) {
        SCOPED_TRACE(std::string(c.period) + " " + std::to_string(c.secondsLeft));
        clock(c.period, c.secondsLeft);
        EXPECT_EQ(app().state().LateClock, c.secondsLeft <= 80 ? 1 : 0);
        for (Side s : {kAway, kHome}) {
            Entries want = goalies[I(s)];
            if (c.offered) want.insert(want.begin(), board::kPullTheGoalie);
            EXPECT_EQ(open(s, 6), want);
        }
    }
}

TEST_F(SubstitutionListTest, ALateClockLeftFromBeforeTheThirdPeriodOrAGameBeforeOffersNoPull) {
    startGame();
    // The second period ran out: its last clock flip left the late-clock flag set, and
    // NEXT PERIOD leaves it so until the first clock flip of the third.
    clock("2", 0);
    app().frmFAC().cmdReset.press();
    game().lblPeriod(0).Caption = "3";
    ASSERT_EQ(app().state().LateClock, 1);
    EXPECT_EQ(open(kAway, 6), (Entries{"H. Halloran", "H. Ostrowski"}));
    // A game before left it set; this game's deck has not dealt yet.
    app().frmFAC().cmdClose.press();
    EXPECT_EQ(open(kHome, 6), (Entries{"N. Halloran", "N. Ostrowski"}));
    // Once pulled, the goalie is not offered to be pulled again.
    pullGoalie(kAway);
    EXPECT_EQ(open(kAway, 6), (Entries{"H. Halloran", "H. Ostrowski"}));
    EXPECT_EQ(open(kHome, 6), (Entries{board::kPullTheGoalie, "N. Halloran", "N. Ostrowski"}));
}

TEST_F(SubstitutionListTest, AClickOpensTheDropDownOverTheNameAfreshAndItClosesWithoutAChange) {
    startGame();
    FrmGame::SideCells t = cells(kHome);
    ui::ComboBox& list = t.cboName(2);
    EXPECT_FALSE(list.Visible);
    open(kHome, 2);
    EXPECT_TRUE(list.Visible);
    EXPECT_TRUE(list.DroppedDown);
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(list.Text, "");
    EXPECT_EQ(list.Left, t.lblName(2).Left);
    EXPECT_EQ(list.Top, t.lblName(2).Top);
    // Dismissed: the drop-down goes, the position keeps its player and card.
    list.userDismiss();
    EXPECT_FALSE(list.Visible);
    EXPECT_FALSE(list.DroppedDown);
    EXPECT_EQ(t.lblName(2).Caption, "N. Varga");

    // The list is built afresh at every click, from the sheet as it stands then.
    source().rows[I(kHome)][5].even = {"", "1", "", "", ""};  // N. Okafor, "LW W", now a defender too
    source().rows[I(kHome)][3].even = {};                       // N. Varga lost his pair
    EXPECT_EQ(open(kHome, 2), (Entries{"", "N. Brandt", "N. Moreau", "N. Novak"}));
    // A second name's drop-down opens beside the first, which stays.
    open(kHome, 4);
    EXPECT_TRUE(list.Visible);
    EXPECT_TRUE(t.cboName(4).Visible);
    t.cboName(4).userSelect(0);
    EXPECT_FALSE(t.cboName(4).Visible);
    EXPECT_FALSE(t.cboName(4).DroppedDown);
    EXPECT_TRUE(list.Visible);
}

}  // namespace
