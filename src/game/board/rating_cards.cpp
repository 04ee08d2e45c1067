// The rating cards: each board player's card copied, as text, from his team's roster store
// by his name, at the strength's columns; then the card's identity cells painted in the
// team's colours. A name is found by exact comparison, case and blanks counting; every
// slot that carries it is copied in turn, so the last one stands, and a name no slot
// carries leaves the position's card as it was.

#include "app/program.h"
#include "game/board/board.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_game.h"
#include "league/roster_store.h"
#include "league/team_colour.h"

namespace board {
namespace {

using S = RosterStore;
using Column = RosterStore::Cells RosterStore::*;

// A skater card cell and the store column it shows at EVEN, PP and SH (nullptr: not
// written at that strength). zeroWhenEmpty: the store gives a zero rating as "", which
// these cells show as "0".
struct SkaterField {
    BoardPick cell;
    Column column[3];
    bool zeroWhenEmpty;
};
#define RK_SAME(c) {&S::c, &S::c, &S::c}
const SkaterField kSkaterCard[] = {
    {RK_PICK(lblPos), RK_SAME(lblPos), false},
    {RK_PICK(lblTeam), RK_SAME(lblTeam), false},
    {RK_PICK(lblShiftRate), RK_SAME(lblShft), false},
    {RK_PICK(lblFO), RK_SAME(lblFO), false},
    {RK_PICK(lblAst5), RK_SAME(lblAst5), false},
    {RK_PICK(lblAst4), RK_SAME(lblAst4), false},
    {RK_PICK(lblAst3), RK_SAME(lblAst3), false},
    {RK_PICK(lblAst2), RK_SAME(lblAst2), false},
    {RK_PICK(lblAst1), RK_SAME(lblAst1), false},
    {RK_PICK(lblAst0), RK_SAME(lblAst0), false},
    {RK_PICK(lblShot5), {&S::lblEven5, &S::lblPP5, &S::lblSH5}, false},
    {RK_PICK(lblShot4), {&S::lblEven4, &S::lblPP4, &S::lblSH4}, false},
    {RK_PICK(lblShot3), {&S::lblEven3, &S::lblPP3, &S::lblSH3}, false},
    {RK_PICK(lblShot2), {&S::lblEven2, &S::lblPP2, &S::lblSH2}, false},
    {RK_PICK(lblShot1), {&S::lblEven1, &S::lblPP1, &S::lblSH1}, false},
    {RK_PICK(lblShot0), {&S::lblEven0, &S::lblPP0, &S::lblSH0}, false},
    {RK_PICK(lblGiveRange), {&S::lblEvenG, &S::lblPPG, &S::lblSHG}, false},
    {RK_PICK(lblPassRange), {&S::lblEvenP, &S::lblPPP, &S::lblSHP}, false},
    {RK_PICK(lblAstRange), {&S::lblEvenA, &S::lblPPA, &S::lblSHA}, false},
    {RK_PICK(lblIceRate), {nullptr, nullptr, &S::lblIce}, false},
    {RK_PICK(lblLPRate), RK_SAME(lblLP), true},
    {RK_PICK(lblDefRate), RK_SAME(lblDef), true},
    {RK_PICK(lblTakeRate), RK_SAME(lblTake), true},
    {RK_PICK(lblHitRate), RK_SAME(lblHit), true},
    {RK_PICK(lblBlkRate), RK_SAME(lblBlk), true},
    {RK_PICK(lblBrkRate), RK_SAME(lblBrk), true},
    {RK_PICK(lblAstRate), RK_SAME(lblAst), true},
    {RK_PICK(lblPenRate), RK_SAME(lblPen), true},
    {RK_PICK(lblMajRate), RK_SAME(lblMaj), false},
    {RK_PICK(lblMinRate), RK_SAME(lblMin), false},
    {RK_PICK(lblMisRate), RK_SAME(lblMis), false},
    {RK_PICK(lblInj), RK_SAME(lblInj), false},
};
#undef RK_SAME

// The goalie card's single cells (board element, store column) ...
struct GoalieCell {
    BoardPick cell;
    int element;
    Column column;
};
const GoalieCell kGoalieCells[] = {
    {RK_PICK(lblPos), 6, &S::lblPosG},     {RK_PICK(lblTeam), 6, &S::lblTeamG},
    {RK_PICK(lblGoaliePen), 1, &S::lblPenG}, {RK_PICK(lblInj), 6, &S::lblInjG},
    {RK_PICK(lblAstRate), 6, &S::lblAstG},
};
// ... and its nine result rows, by shot column 0..5.
struct GoalieRow {
    BoardPick cells;
    Column column[6];
};
const GoalieRow kGoalieRows[] = {
    {RK_PICK(lblGoalRate), {&S::lblGoal0, &S::lblGoal1, &S::lblGoal2, &S::lblGoal3, &S::lblGoal4, &S::lblGoal5}},
    {RK_PICK(lblRebRate), {&S::lblReb0, &S::lblReb1, &S::lblReb2, &S::lblReb3, &S::lblReb4, &S::lblReb5}},
    {RK_PICK(lblHeldRate), {&S::lblHeld0, &S::lblHeld1, &S::lblHeld2, &S::lblHeld3, &S::lblHeld4, &S::lblHeld5}},
    {RK_PICK(lblDLDRate), {&S::lblDLD0, &S::lblDLD1, &S::lblDLD2, &S::lblDLD3, &S::lblDLD4, &S::lblDLD5}},
    {RK_PICK(lblDRDRate), {&S::lblDRD0, &S::lblDRD1, &S::lblDRD2, &S::lblDRD3, &S::lblDRD4, &S::lblDRD5}},
    {RK_PICK(lblDLWRate), {&S::lblDLW0, &S::lblDLW1, &S::lblDLW2, &S::lblDLW3, &S::lblDLW4, &S::lblDLW5}},
    {RK_PICK(lblDRWRate), {&S::lblDRW0, &S::lblDRW1, &S::lblDRW2, &S::lblDRW3, &S::lblDRW4, &S::lblDRW5}},
    {RK_PICK(lblDCRate), {&S::lblDC0, &S::lblDC1, &S::lblDC2, &S::lblDC3, &S::lblDC4, &S::lblDC5}},
    {RK_PICK(lblOOPRate), {&S::lblOOP0, &S::lblOOP1, &S::lblOOP2, &S::lblOOP3, &S::lblOOP4, &S::lblOOP5}},
};

const char* const kStrengthCaption[] = {"EVEN", "PP", "SH"};

// The skater at position p: every slot carrying his name is copied in turn.
void DrawSkater(FrmGame::SideCells& t, int p, RosterStore& store, Strength strength) {
    const int at = static_cast<int>(strength);
    const std::string& name = t.lblName(p).Caption;
    for (int j = 1; j <= RosterStore::kSkaterSlots; ++j) {
        if (store.lblName(j).Caption != name) continue;
        for (const SkaterField& f : kSkaterCard)
            if (f.column[at]) f.cell(t)(p).Caption = (store.*f.column[at])(j).Caption;
        for (const SkaterField& f : kSkaterCard) {
            ui::Label& cell = f.cell(t)(p);
            if (f.zeroWhenEmpty && cell.Caption.empty()) cell.Caption = "0";
        }
    }
}

void DrawGoalie(FrmGame::SideCells& t, RosterStore& store) {
    const std::string& name = t.lblName(6).Caption;
    for (int j = 1; j <= RosterStore::kGoalieSlots; ++j) {
        if (store.lblNameG(j).Caption != name) continue;
        for (const GoalieCell& c : kGoalieCells) c.cell(t)(c.element).Caption = (store.*c.column)(j).Caption;
        for (const GoalieRow& r : kGoalieRows)
            for (int k = 0; k <= 5; ++k) r.cells(t)(k).Caption = (store.*r.column[k])(j).Caption;
    }
}

void Paint(ui::Label& l, ui::Color back, ui::Color fore) {
    l.BackColor = back;
    l.ForeColor = fore;
}

}  // namespace

void RatingCards(Program& app, Side s, Strength strength) {
    FrmGame& game = app.frmGame();
    FrmGame::SideCells t = game.side(s);
    RosterStore& store = app.roster(s);

    for (int p = 1; p <= 5; ++p) DrawSkater(t, p, store, strength);

    // The extra skater plays only while his frame shows; then every skater position
    // carries the strength caption, and short-handed every one may ice the puck.
    if (t.fraExtraSkater.Visible) {
        for (int p = 0; p <= 5; ++p) {
            if (strength == Strength::ShortHanded) t.lblIce(p).Enabled = true;
            t.lblEven(p).Caption = kStrengthCaption[static_cast<int>(strength)];
        }
        t.cboName(0).Visible = false;
        t.cboName(0).DroppedDown = false;
        DrawSkater(t, 0, store, strength);
    }

    DrawGoalie(t, store);
    // The store keeps a zero DRW result as "0"; the card shows it empty like the others.
    for (int k = 0; k <= 5; ++k)
        if (t.lblDRWRate(k).Caption == "0") t.lblDRWRate(k).Caption = "";

    // A literal past 32 bits paints black; any other number as it reads.
    const ui::Color col1 = TeamColourOr(store.lblCol1(1).Caption, ui::vbBlack, NotAColour::AsRead);
    const ui::Color col2 = TeamColourOr(store.lblCol2(1).Caption, ui::vbBlack, NotAColour::AsRead);
    const ui::Color col3 = TeamColourOr(store.lblCol3(1).Caption, ui::vbBlack, NotAColour::AsRead);
    const ui::Color col4 = TeamColourOr(store.lblCol4(1).Caption, ui::vbBlack, NotAColour::AsRead);
    for (int p = 0; p <= 5; ++p) {
        for (ui::Label* l : {&t.lblName(p), &t.lblPos(p), &t.lblInj(p)}) Paint(*l, col1, col2);
        for (ui::Label* l : {&t.lblTeam(p), &t.lblShift(p), &t.lblShiftRate(p)}) Paint(*l, col3, col4);
    }
    for (ui::Label* l : {&t.lblName(6), &t.lblInj(6), &t.lblPos(6)}) Paint(*l, col1, col2);
    for (ui::Label* l : {&t.lblTeam(6), &t.lblAstCredit(6), &t.lblAstRate(6)}) Paint(*l, col3, col4);
}

}  // namespace board

// The six entry points the rest of the program calls.
void FrmGame::modeRatingsEvenA() { board::RatingCards(app, Side::Away, board::Strength::Even); }
void FrmGame::modeRatingsEvenH() { board::RatingCards(app, Side::Home, board::Strength::Even); }
void FrmGame::modeRatingsPPA() { board::RatingCards(app, Side::Away, board::Strength::PowerPlay); }
void FrmGame::modeRatingsPPH() { board::RatingCards(app, Side::Home, board::Strength::PowerPlay); }
void FrmGame::modeRatingsSHA() { board::RatingCards(app, Side::Away, board::Strength::ShortHanded); }
void FrmGame::modeRatingsSHH() { board::RatingCards(app, Side::Home, board::Strength::ShortHanded); }
