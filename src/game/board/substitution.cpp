// A pick in a position's drop-down: the position takes the entry, a vacant skater position
// is marked, "PULL THE GOALIE" takes the goalie out for an extra skater and "Remove Extra
// Skater" puts him back; the team's cards follow its unit cells, and while its goalie is
// out both teams' cards follow a count of the skaters on the ice. Last, the headers of
// penalised players turn red.
#include "app/program.h"
#include "game/board/board.h"
#include "game/board/data_source.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/board_pick.h"
#include "game/flow/frm_game.h"
#include "game/flow/strength.h"

namespace board {
namespace {

using SideCells = FrmGame::SideCells;

// Cards by the team's own unit cells; with both set the short-handed cards are drawn last.
void CardsByUnits(Program& app, Side s) {
    GameState::SideState st = app.state().side(s);
    if (st.PPUnit == 0 && st.PKUnit == 0) RatingCards(app, s, Strength::Even);
    if (st.onPowerPlay()) RatingCards(app, s, Strength::PowerPlay);
    if (st.shortHanded()) RatingCards(app, s, Strength::ShortHanded);
}

// The skaters of a team on the ice as the board counts them: each name at positions 1 to
// 5 counts once for each kind of penalty slot (the box's, the waiting box's) that does not
// hold it, so two full teams without penalties stand at 10 and 10.
int SkaterCount(FrmGame& game, Side s) {
    SideCells t = game.side(s);
    const std::array<std::string, 3> waiting = DataSourceOf(game).waitingSlots(s);
    int count = 0;
    for (int p = 1; p <= 5; ++p) {
        const std::string& name = t.lblName(p).Caption;
        if (name.empty()) continue;
        bool inBox = false, waits = false;
        for (int k = 1; k <= 3; ++k) {
            inBox = inBox || t.lblPenBox(k).Caption == name;
            waits = waits || waiting[k - 1] == name;
        }
        count += (inBox ? 0 : 1) + (waits ? 0 : 1);
    }
    return count;
}

// While the side's goalie is out: both teams' cards, and the strength captions, by the
// count. The side's own procedure goes first.
void CardsByCount(Program& app, Side s) {
    FrmGame& game = app.frmGame();
    // A player off for a misconduct leaves no gap on the ice.
    ::SkaterCount n{SkaterCount(game, Side::Away), SkaterCount(game, Side::Home)};
    MisconductAdjustment(app.state(), n);
    const int away = n.away, home = n.home;
    // Until the extra skater is chosen the cards stay as the unit cells drew them.
    if (game.side(s).lblName(0).Caption == kSelectExtraSkater) return;

    const Side o = Other(s);
    if (away == home) {
        RatingCards(app, s, Strength::Even);
        RatingCards(app, o, Strength::Even);
        return;
    }
    const Side stronger = away > home ? Side::Away : Side::Home;
    const Side weaker = Other(stronger);
    RatingCards(app, s, s == stronger ? Strength::PowerPlay : Strength::ShortHanded);
    RatingCards(app, o, o == stronger ? Strength::PowerPlay : Strength::ShortHanded);
    SideCells up = game.side(stronger), down = game.side(weaker);
    for (int p = 0; p <= 5; ++p) {
        up.lblEven(p).Caption = "PP";
        down.lblIce(p).Enabled = true;
        down.lblEven(p).Caption = "SH";
    }
}

// The extra skater's row emptied, cell by cell.
const BoardPick kExtraSkaterRow[] = {
    RK_PICK(lblName),      RK_PICK(lblInj),       RK_PICK(lblPos),       RK_PICK(lblTeam),      RK_PICK(lblShiftRate),
    RK_PICK(lblAst5),      RK_PICK(lblAst4),      RK_PICK(lblAst3),      RK_PICK(lblAst2),      RK_PICK(lblAst1),
    RK_PICK(lblAst0),      RK_PICK(lblFO),        RK_PICK(lblShot5),     RK_PICK(lblShot4),     RK_PICK(lblShot3),
    RK_PICK(lblShot2),     RK_PICK(lblShot1),     RK_PICK(lblShot0),     RK_PICK(lblGiveRange), RK_PICK(lblPassRange),
    RK_PICK(lblAstRange),  RK_PICK(lblIceRate),   RK_PICK(lblLPRate),    RK_PICK(lblDefRate),   RK_PICK(lblTakeRate),
    RK_PICK(lblHitRate),   RK_PICK(lblBlkRate),   RK_PICK(lblBrkRate),   RK_PICK(lblAstRate),   RK_PICK(lblPenRate),
    RK_PICK(lblMajRate),   RK_PICK(lblMinRate),   RK_PICK(lblMisRate),
};

void EmptyExtraSkaterRow(SideCells& t) {
    for (BoardPick cell : kExtraSkaterRow) cell(t)(0).Caption = "";
}

// Positions 1 to 5 in the order LW, LD, C, RD, RW.
constexpr int kSkaterPositions[] = {1, 2, 3, 4, 5};

}  // namespace

void Substitute(Program& app, Side s, int p) {
    FrmGame& game = app.frmGame();
    SideCells t = game.side(s);
    GameState::SideState st = app.state().side(s);
    const std::string entry = t.cboName(p).Text;

    // The goalie to put back after an extra skater: never the marker of an empty net, or
    // the goalie who was pulled would be lost.
    if (p == 6 && t.lblName(6).Caption != kPullTheGoalie) st.PrevGoalie = t.lblName(6).Caption;
    t.lblName(p).Caption = entry;
    t.cboName(p).Visible = false;

    if (p >= 1 && p <= 5) {
        const bool vacant = entry.empty();
        t.ImgSH(p).Visible = vacant;
        for (ui::Label* l : {&t.lblInj(p), &t.lblLP(p), &t.lblMis(p)}) l->Visible = !vacant;
    }
    game.modePosCol(s);
    for (int q : kSkaterPositions)
        if (t.lblName(q).Caption.empty()) t.header(q).BackColor = AlertColor;

    if (t.cboName(6).Text == kPullTheGoalie && !t.fraExtraSkater.Visible) {
        st.PulledGoalie = st.PrevGoalie;
        t.cboName(6).Text = "";
        t.lblName(0).Caption = kSelectExtraSkater;
        game.MsgBox(kSelectExtraSkater, ui::vbInformation | ui::vbOKOnly, "Remove Goalie");
        t.fraExtraSkater.Visible = true;
    }

    CardsByUnits(app, s);
    if (t.fraExtraSkater.Visible) CardsByCount(app, s);

    if (t.lblName(0).Caption == kRemoveExtraSkater) {
        t.fraExtraSkater.Visible = false;
        // A goalie the user put in net meanwhile stays there.
        if (t.lblName(6).Caption == kPullTheGoalie) t.lblName(6).Caption = st.PrevGoalie;
        // The net is no longer empty: no later goal may charge the goalie taken out then.
        st.PulledGoalie.clear();
        ClearExtraSkater(app, s);
    }

    // The headers of players serving a penalty, in the box or waiting for a slot. A vacant
    // position matches a free slot, so its red header gets the yellow text as well.
    const std::array<std::string, 3> waiting = DataSourceOf(game).waitingSlots(s);
    for (int k = 1; k <= 3; ++k)
        for (int q : kSkaterPositions) {
            const std::string& name = t.lblName(q).Caption;
            const std::string& inBox = t.lblPenBox(k).Caption;
            for (const std::string* slot : {&inBox, &waiting[k - 1]})
                if (name == *slot) boardlayout::AlertHeader(t.header(q));
        }
}

void ClearExtraSkater(Program& app, Side s) {
    FrmGame& game = app.frmGame();
    for (int p = 1; p <= 5; ++p)
        for (Side side : {Side::Away, Side::Home}) {
            SideCells c = game.side(side);
            c.lblIce(p).Enabled = false;
            c.lblIceRate(p).Caption = "";
        }
    // Each team plays on at the strength its own unit cells give: the other team's cells
    // may say otherwise than the mirror of this one's.
    for (Side side : {Side::Away, Side::Home}) {
        SideCells c = game.side(side);
        GameState::SideState st = app.state().side(side);
        auto caption = [&](const char* text, bool mayIce) {
            for (int p = 0; p <= 5; ++p) {
                c.lblEven(p).Caption = text;
                c.lblIce(p).Enabled = mayIce;
            }
        };
        if (st.PPUnit == 0 && st.PKUnit == 0) {
            RatingCards(app, side, Strength::Even);
            caption("EVEN", false);
        }
        if (st.onPowerPlay()) {
            RatingCards(app, side, Strength::PowerPlay);
            caption("PP", false);
        }
        if (st.shortHanded()) {
            RatingCards(app, side, Strength::ShortHanded);
            caption("SH", true);
        }
    }
    SideCells t = game.side(s);
    EmptyExtraSkaterRow(t);
}

void ResetBoard(Program& app) {
    FrmGame& game = app.frmGame();
    GameState& gs = app.state();
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = game.side(s);
        GameState::SideState st = gs.side(s);
        if (t.lblName(6).Caption == kPullTheGoalie && !st.PrevGoalie.empty()) t.lblName(6).Caption = st.PrevGoalie;
        // With a goalie in net the extra skater leaves; a net nobody can be put back into
        // keeps its frame, from which the user removes the extra skater.
        if (t.fraExtraSkater.Visible && t.lblName(6).Caption != kPullTheGoalie) {
            t.fraExtraSkater.Visible = false;
            EmptyExtraSkaterRow(t);
        }
        // A pull of a game before, or one just undone, is no goalie of this game's record.
        if (t.lblName(6).Caption != kPullTheGoalie) st.PulledGoalie.clear();
        t.cboName(0).Visible = false;
        t.cboName(0).DroppedDown = false;
        for (std::string* m : st.misconducts()) m->clear();
        DataSourceOf(game).clearWaitingSlots(s);
    }
    gs.LateClock = 0;
}

}  // namespace board

void FrmGame::modeClearExtraSkaterA() { board::ClearExtraSkater(app, Side::Away); }
void FrmGame::modeClearExtraSkaterH() { board::ClearExtraSkater(app, Side::Home); }
