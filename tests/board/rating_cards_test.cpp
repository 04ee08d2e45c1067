// The rating cards by strength: each board player's card as his roster store holds it, at
// the strength's columns, for both teams; the cells that show a zero as "0"; the goalie's
// card with its DRW zeros blanked; the team's colours; the extra skater's row and captions.
#include "board_test.h"

#include "game/flow/board_pick.h"
#include "league/roster_store.h"

namespace {

using namespace board_test;
using board::Strength;

// A skater card cell and the data-file column it shows at EVEN, PP and SH (nullptr: not
// written at that strength).
struct CardCell {
    BoardPick cell;
    const char* column[3];
};
#define SAME(c) {c, c, c}
const CardCell kCard[] = {
    {RK_PICK(lblTeam), SAME("TEAM")},      {RK_PICK(lblShiftRate), SAME("SHFT")},
    {RK_PICK(lblFO), SAME("FO")},          {RK_PICK(lblAst0), SAME("AST0")},
    {RK_PICK(lblAst1), SAME("AST1")},      {RK_PICK(lblAst2), SAME("AST2")},
    {RK_PICK(lblAst3), SAME("AST3")},      {RK_PICK(lblAst4), SAME("AST4")},
    {RK_PICK(lblAst5), SAME("AST5")},      {RK_PICK(lblShot0), {"EVEN0", "PP0", "SH0"}},
    {RK_PICK(lblShot1), {"EVEN1", "PP1", "SH1"}}, {RK_PICK(lblShot2), {"EVEN2", "PP2", "SH2"}},
    {RK_PICK(lblShot3), {"EVEN3", "PP3", "SH3"}}, {RK_PICK(lblShot4), {"EVEN4", "PP4", "SH4"}},
    {RK_PICK(lblShot5), {"EVEN5", "PP5", "SH5"}}, {RK_PICK(lblGiveRange), {"EVENG", "PPG", "SHG"}},
    {RK_PICK(lblPassRange), {"EVENP", "PPP", "SHP"}}, {RK_PICK(lblAstRange), {"EVENA", "PPA", "SHA"}},
    {RK_PICK(lblIceRate), {nullptr, nullptr, "ICE"}},
    {RK_PICK(lblLPRate), SAME("LP")},      {RK_PICK(lblDefRate), SAME("DEF")},
    {RK_PICK(lblTakeRate), SAME("TAKE")},  {RK_PICK(lblHitRate), SAME("HIT")},
    {RK_PICK(lblBlkRate), SAME("BLK")},    {RK_PICK(lblBrkRate), SAME("BRK")},
    {RK_PICK(lblAstRate), SAME("AST")},    {RK_PICK(lblPenRate), SAME("PEN")},
    {RK_PICK(lblMajRate), SAME("MAJ")},    {RK_PICK(lblMinRate), SAME("MIN")},
    {RK_PICK(lblMisRate), SAME("MIS")},    {RK_PICK(lblInj), SAME("INJ")},
};
#undef SAME

const BoardPick kGoalieRows[] = {RK_PICK(lblGoalRate), RK_PICK(lblRebRate), RK_PICK(lblHeldRate),
                                 RK_PICK(lblDLDRate),  RK_PICK(lblDRDRate), RK_PICK(lblDLWRate),
                                 RK_PICK(lblDRWRate),  RK_PICK(lblDCRate),  RK_PICK(lblOOPRate)};
const char* const kGoalieColumns[] = {"GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"};

using Entry = void (FrmGame::*)();
struct Call {
    Side side;
    Strength strength;
    Entry entry;
};
const Call kCalls[] = {
    {kAway, Strength::Even, &FrmGame::modeRatingsEvenA},      {kHome, Strength::Even, &FrmGame::modeRatingsEvenH},
    {kAway, Strength::PowerPlay, &FrmGame::modeRatingsPPA},   {kHome, Strength::PowerPlay, &FrmGame::modeRatingsPPH},
    {kAway, Strength::ShortHanded, &FrmGame::modeRatingsSHA}, {kHome, Strength::ShortHanded, &FrmGame::modeRatingsSHH},
};

// Every caption and colour of a team's half of the board.
std::vector<std::string> Half(FrmGame::SideCells t) {
    std::vector<std::string> v;
    for (const CardCell& c : kCard)
        c.cell(t).each([&](int, ui::Label& l) { v.push_back(l.Caption + "|" + std::to_string(l.BackColor)); });
    for (BoardPick r : kGoalieRows) r(t).each([&](int, ui::Label& l) { v.push_back(l.Caption); });
    t.lblName.each([&](int, ui::Label& l) { v.push_back(l.Caption + "|" + std::to_string(l.ForeColor)); });
    t.lblEven.each([&](int, ui::Label& l) { v.push_back(l.Caption); });
    return v;
}

class RatingCardsTest : public BoardTest {};

TEST_F(RatingCardsTest, EachProcedureCopiesItsTeamsCardsAtItsStrengthAndLeavesTheOtherTeamAlone) {
    overrides["Northfield"] = {{"COL1", "&H80000008"}, {"COL2", "255"}, {"COL3", ""}, {"COL4", "no colour"}};
    startGame();
    for (const Call& call : kCalls) {
        SCOPED_TRACE(std::to_string(I(call.side)) + " " + std::to_string(static_cast<int>(call.strength)));
        FrmGame::SideCells t = cells(call.side);
        for (int p = 1; p <= 5; ++p) t.lblIceRate(p).Caption = "ice before";
        const std::vector<std::string> other = Half(cells(Other(call.side)));

        (game().*call.entry)();

        const std::array<std::string, 7> names = StartingBoard(call.side);
        const int at = static_cast<int>(call.strength);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(t.lblName(p).Caption, names[p]);
            for (const CardCell& c : kCard) {
                const std::string want = c.column[at] ? names[p] + "." + c.column[at] : "ice before";
                EXPECT_EQ(c.cell(t)(p).Caption, want) << p << " " << (c.column[2] ? c.column[2] : "");
            }
        }
        const std::string g = names[6];
        for (size_t r = 0; r < std::size(kGoalieRows); ++r)
            for (int k = 0; k <= 5; ++k)
                EXPECT_EQ(kGoalieRows[r](t)(k).Caption, g + "." + kGoalieColumns[r] + std::to_string(k));
        EXPECT_EQ(t.lblPos(6).Caption, g + ".POS");
        EXPECT_EQ(t.lblTeam(6).Caption, g + ".TEAM");
        EXPECT_EQ(t.lblGoaliePen(1).Caption, g + ".PEN");
        EXPECT_EQ(t.lblInj(6).Caption, g + ".INJ");
        EXPECT_EQ(t.lblAstRate(6).Caption, g + ".AST");

        // The colours: the away team's from its hexadecimal literals; the home team's a
        // system colour, a decimal number and two texts without a number (black).
        const bool away = call.side == kAway;
        const ui::Color col1 = away ? 0xFF0000 : ui::sys::WindowText, col2 = away ? 0x00FFFF : 0x0000FF;
        const ui::Color col3 = away ? 0xC0C0C0 : 0, col4 = 0;
        for (int p = 0; p <= 6; ++p)
            for (ui::Label* l : {&t.lblName(p), &t.lblPos(p), &t.lblInj(p)}) {
                EXPECT_EQ(l->BackColor, col1) << l->displayName();
                EXPECT_EQ(l->ForeColor, col2) << l->displayName();
            }
        std::vector<ui::Label*> second = {&t.lblTeam(6), &t.lblAstCredit(6), &t.lblAstRate(6)};
        for (int p = 0; p <= 5; ++p)
            for (ui::Label* l : {&t.lblTeam(p), &t.lblShift(p), &t.lblShiftRate(p)}) second.push_back(l);
        for (ui::Label* l : second) {
            EXPECT_EQ(l->BackColor, col3) << l->displayName();
            EXPECT_EQ(l->ForeColor, col4) << l->displayName();
        }
        EXPECT_EQ(Half(cells(Other(call.side))), other);
    }
}

TEST_F(RatingCardsTest, ZeroRatingsShowAsTheirCellsWantThem) {
    // modeZero blanks the "0"s of the store except INJ, the goalie's AST and his DRW row.
    overrides["H. Lind"] = {{"LP", "0"},  {"DEF", ""},  {"TAKE", "0"}, {"HIT", "0"},   {"BLK", "0"},
                            {"BRK", "0"}, {"AST", "0"}, {"PEN", "0"},  {"MAJ", "0"},   {"MIN", ""},
                            {"MIS", "0"}, {"INJ", "0"}, {"FO", "0"},   {"EVEN3", "0"}, {"ICE", "0"}};
    overrides["H. Halloran"] = {{"DRW3", "0"}, {"DRW2", "5"}, {"DLW3", "0"}, {"GOAL1", "0"},
                                {"AST", "0"},  {"PEN", "0"},  {"INJ", "0"}};
    startGame();
    game().modeRatingsSHA();
    FrmGame::SideCells t = cells(kAway);
    struct Want {
        ui::Label& cell;
        const char* shows;
    };
    for (const Want& w : {Want{t.lblLPRate(1), "0"}, Want{t.lblDefRate(1), "0"}, Want{t.lblTakeRate(1), "0"},
                          Want{t.lblHitRate(1), "0"}, Want{t.lblBlkRate(1), "0"}, Want{t.lblBrkRate(1), "0"},
                          Want{t.lblAstRate(1), "0"}, Want{t.lblPenRate(1), "0"}, Want{t.lblMajRate(1), ""},
                          Want{t.lblMinRate(1), ""}, Want{t.lblMisRate(1), ""}, Want{t.lblInj(1), "0"},
                          Want{t.lblFO(1), ""}, Want{t.lblShot3(1), "H. Lind.SH3"}, Want{t.lblIceRate(1), ""},
                          Want{t.lblDRWRate(3), ""}, Want{t.lblDRWRate(2), "5"}, Want{t.lblDLWRate(3), ""},
                          Want{t.lblGoalRate(1), ""}, Want{t.lblAstRate(6), "0"}, Want{t.lblGoaliePen(1), ""},
                          Want{t.lblInj(6), "0"}})
        EXPECT_EQ(w.cell.Caption, w.shows) << w.cell.displayName();
    EXPECT_EQ(app().roster(kAway).lblDRW3(1).Caption, "0");  // the store keeps its "0"
}

TEST_F(RatingCardsTest, ANameIsFoundExactlyAndTheLastOfSeveralSlotsWins) {
    extraSkaters[I(kAway)] = {{"H. Lind", {{"EVEN5", "second Lind"}}}};
    // The home team fills all 24 slots.
    for (int k = 1; k <= 12; ++k) extraSkaters[I(kHome)].push_back({"N. Spare " + std::to_string(k), {}});
    startGame();
    FrmGame::SideCells away = cells(kAway), home = cells(kHome);
    EXPECT_EQ(away.lblShot5(1).Caption, "second Lind");
    EXPECT_EQ(away.lblShot4(1).Caption, "H. Lind.EVEN4");

    // Letter case and a trailing blank count: no slot matches and the card stays.
    away.lblName(2).Caption = "h. varga";
    away.lblName(4).Caption = "H. Brandt ";
    away.lblShot0(2).Caption = away.lblShot0(4).Caption = "kept";
    game().modeRatingsPPA();
    EXPECT_EQ(away.lblShot0(2).Caption, "kept");
    EXPECT_EQ(away.lblShot0(4).Caption, "kept");
    EXPECT_EQ(away.lblShot0(1).Caption, "H. Lind.PP0");

    // A vacant position matches the empty slots of a team of fewer than 24: it gets their
    // empty cells, with "0" in the eight cells that show zeros. A full team has no such slot.
    away.lblName(3).Caption = "";
    home.lblName(3).Caption = "";
    game().modeRatingsEvenA();
    game().modeRatingsEvenH();
    for (const CardCell& c : kCard) {
        if (!c.column[0]) continue;
        const std::string col = c.column[0];
        const bool zero = col == "LP" || col == "DEF" || col == "TAKE" || col == "HIT" || col == "BLK" ||
                          col == "BRK" || col == "AST" || col == "PEN";
        EXPECT_EQ(c.cell(away)(3).Caption, zero ? "0" : "") << col;
        EXPECT_EQ(c.cell(home)(3).Caption, "N. Cole." + col) << col;
    }
}

TEST_F(RatingCardsTest, WhileTheExtraSkaterPlaysHisRowAndTheStrengthCaptionsFollowTheStrength) {
    startGame();
    FrmGame::SideCells t = cells(kHome);
    for (int p = 0; p <= 5; ++p) {
        t.lblEven(p).Caption = "before";
        t.lblIce(p).Enabled = false;
    }
    t.lblName(0).Caption = "N. Okafor";
    t.cboName(0).Visible = true;

    // The frame hidden: position 0, the captions, the ICE labels and the drop-down stay.
    game().modeRatingsSHH();
    EXPECT_EQ(t.lblShot2(0).Caption, "");
    EXPECT_EQ(t.lblEven(0).Caption, "before");
    EXPECT_FALSE(t.lblIce(0).Enabled);
    EXPECT_TRUE(t.cboName(0).Visible);

    t.fraExtraSkater.Visible = true;
    game().modeRatingsSHH();
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(t.lblEven(p).Caption, "SH") << p;
        EXPECT_TRUE(t.lblIce(p).Enabled) << p;
    }
    EXPECT_FALSE(t.cboName(0).Visible);
    EXPECT_EQ(t.lblShot2(0).Caption, "N. Okafor.SH2");
    EXPECT_EQ(t.lblIceRate(0).Caption, "N. Okafor.ICE");
    EXPECT_EQ(t.lblPenRate(0).Caption, "N. Okafor.PEN");

    // Even strength: the captions change, the ICE labels and ICE cells stay as SH left them.
    game().modeRatingsEvenH();
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(t.lblEven(p).Caption, "EVEN") << p;
        EXPECT_TRUE(t.lblIce(p).Enabled) << p;
    }
    EXPECT_EQ(t.lblShot2(0).Caption, "N. Okafor.EVEN2");
    EXPECT_EQ(t.lblIceRate(0).Caption, "N. Okafor.ICE");
    EXPECT_EQ(t.lblIceRate(1).Caption, "N. Lind.ICE");

    // No extra skater chosen yet: his row keeps its cells, the captions are written.
    t.lblName(0).Caption = board::kSelectExtraSkater;
    game().modeRatingsPPH();
    EXPECT_EQ(t.lblShot2(0).Caption, "N. Okafor.EVEN2");
    EXPECT_EQ(t.lblEven(0).Caption, "PP");
}

TEST_F(RatingCardsTest, AGoalieNoSlotCarriesKeepsTheCardOfTheOneWhoLeftButItsZerosAndColoursAreRedone) {
    startGame();
    FrmGame::SideCells t = cells(kAway);
    t.lblName(6).Caption = board::kPullTheGoalie;
    t.lblDRWRate(4).Caption = "0";
    t.lblName(6).BackColor = ui::vbGreen;
    game().modeRatingsEvenA();
    EXPECT_EQ(t.lblGoalRate(2).Caption, "H. Halloran.GOAL2");
    EXPECT_EQ(t.lblDRWRate(4).Caption, "");
    EXPECT_EQ(t.lblName(6).BackColor, 0xFF0000u);
}

// A literal past 32 bits (decimal or hexadecimal) paints black like a text without a
// number, rather than stopping the game.
TEST_F(RatingCardsTest, AColourLiteralPastThirtyTwoBitsPaintsBlack) {
    overrides["Northfield"] = {{"COL1", "3000000000"}, {"COL2", "&H100000000"}, {"COL3", "99999999999"}, {"COL4", "1e309"}};
    startGame();
    game().modeRatingsEvenH();
    FrmGame::SideCells t = cells(kHome);
    for (ui::Label* l : {&t.lblName(1), &t.lblTeam(1), &t.lblName(6), &t.lblAstRate(6)}) {
        EXPECT_EQ(l->BackColor, 0u) << l->displayName();
        EXPECT_EQ(l->ForeColor, 0u) << l->displayName();
    }
}

}  // namespace
