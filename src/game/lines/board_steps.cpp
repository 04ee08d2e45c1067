/*
 * Carries out the shared steps of a line change: the power-play count, the strength shown at a
 * team's five positions, placing players from its lineup sheet, the marks on its position headers
 * and the colours of its selectors. Each Slot table pairs a board position (1 LW, 2 LD, 3 C, 4 RD,
 * 5 RW) with a pointer to the LineupSheet column that names its player. SlotsOf picks the table
 * for a strength and group, and Place and the Slot overload of MarkPenalised walk that table.
 */
#include "game/lines/board_steps.h"

#include "app/program.h"
#include "game/board/board.h"
#include "game/flow/board_layout.h"
#include "game/flow/strength.h"
#include "game/penalties/frm_pen_box.h"
#include "platform/runtime/basic.h"

namespace lines {
namespace {

using L = LineupSheet;

// Forwards take the odd positions 1, 3 and 5; the defence takes 2 and 4, matching kHeaderCaptions.
constexpr Slot kEvenForwards[] = {{1, &L::txtLWEven}, {3, &L::txtCEven}, {5, &L::txtRWEven}};
constexpr Slot kEvenDefence[] = {{2, &L::txtLDEven}, {4, &L::txtRDEven}};
constexpr Slot kPPForwards[] = {{1, &L::txtLWPP}, {3, &L::txtCPP}, {5, &L::txtRWPP}};
constexpr Slot kPPDefence[] = {{2, &L::txtLDPP}, {4, &L::txtRDPP}};
// No centre column: a penalty kill plays four skaters.
constexpr Slot kPKForwards[] = {{1, &L::txtLWSH}, {5, &L::txtRWSH}};
constexpr Slot kPKDefence[] = {{2, &L::txtLDSH}, {4, &L::txtRDSH}};

// Index 0 is blank, so a position number indexes the table directly: header(3) gets "C".
constexpr const char* kHeaderCaptions[] = {"", "LW", "LD", "C", "RD", "RW"};

}  // namespace

void CountBeforeChange(Program& app) {
    CountPowerPlay(app, PowerPlayTrigger::Pending);
    CountPowerPlay(app, PowerPlayTrigger::Uncounted);
}

void SetStrength(FrmGame::SideCells& t, Strength strength) {
    // The enum's underlying value indexes this table, so its order must stay Even 0, PowerPlay 1,
    // ShortHanded 2.
    static constexpr const char* kCaption[] = {"EVEN", "PP", "SH"};
    const bool shortHanded = strength == Strength::ShortHanded;
    for (int p = 1; p <= 5; ++p) {
        t.lblEven(p).Caption = kCaption[static_cast<int>(strength)];
        t.lblIce(p).Enabled = shortHanded;
        t.ImgSH(p).Visible = false;
        for (ui::Label* l : {&t.lblInj(p), &t.lblLP(p), &t.lblMis(p)}) l->Visible = true;
        // The MIS label is shown on the line above but stays disabled.
        t.lblMis(p).Enabled = false;
        if (!shortHanded) t.lblIceRate(p).Caption = "";
    }
}

void VacateCentre(FrmGame::SideCells& t) {
    // Only position 3 is changed here; the next SetStrength hides the marker again at all five
    // positions.
    t.ImgSH(3).Visible = true;
    t.lblName(3).Caption = "";
    for (ui::Label* l : {&t.lblInj(3), &t.lblLP(3), &t.lblMis(3)}) l->Visible = false;
}

void ShowRatings(Program& app, Side side, Strength strength) {
    // This is indexed like kCaption: PowerPlay (1) selects board::Strength::PowerPlay.
    static constexpr board::Strength kCards[] = {board::Strength::Even, board::Strength::PowerPlay,
                                                 board::Strength::ShortHanded};
    board::RatingCards(app, side, kCards[static_cast<int>(strength)]);
}

std::span<const Slot> SlotsOf(Strength strength, Group group) {
    const bool forwards = group == Group::Forwards;
    // ShortHanded breaks out so the penalty-kill tables come last; a value outside the enum gets
    // them too.
    switch (strength) {
        // One arm is wrapped in an explicit span because Slot[3] and Slot[2] are different array
        // types and the conditional needs a common type.
        case Strength::Even: return forwards ? std::span<const Slot>(kEvenForwards) : kEvenDefence;
        case Strength::PowerPlay: return forwards ? std::span<const Slot>(kPPForwards) : kPPDefence;
        case Strength::ShortHanded: break;
    }
    return forwards ? std::span<const Slot>(kPKForwards) : kPKDefence;
}

void Place(Program& app, Side side, std::span<const Slot> slots, int n, bool positionText) {
    LineupSheet& sheet = app.lineup(side);
    FrmGame::SideCells t = app.frmGame().side(side);
    for (const Slot& slot : slots) {
        // The pointer to member picks this slot's column of boxes from the side's sheet.
        LineupSheet::Boxes& column = sheet.*slot.column;
        for (int i = 1; i <= lineup::kRows; ++i) {
            // The box is read as a number, as the lineup's validation reads it: " 1" and
            // "01" name unit 1 too.
            if (rt::Val(column(i).Text) != n) continue;
            // There is no break, so a later matching row overwrites an earlier one.
            t.lblName(slot.position).Caption = sheet.lblSkater(i).Caption;
            if (positionText) t.lblPos(slot.position).Caption = sheet.lblPos(i).Caption;
        }
    }
}

void RestoreCaptions(FrmGame::SideCells& t) {
    for (int p = 1; p <= 5; ++p) t.header(p).Caption = kHeaderCaptions[p];
}

void MarkPenalised(Program& app, Side side, std::span<const int> positions) {
    FrmGame::SideCells t = app.frmGame().side(side);
    FrmPenBox::SideCells waiting = app.frmPenBox().side(side);
    // k runs over the team's three penalty slots, both on the board and on the pen box's waiting
    // list.
    for (int k = 1; k <= 3; ++k)
        for (int p : positions) {
            const std::string& name = t.lblName(p).Caption;
            if (name == t.lblPenBox(k).Caption || name == waiting.lblPenBox(k).Caption) boardlayout::AlertHeader(t.header(p));
        }
}

void MarkPenalised(Program& app, Side side, std::span<const Slot> slots) {
    // The slot tables hold at most three entries; the n < 5 guard keeps writes inside the
    // five-element buffer.
    int positions[5];
    size_t n = 0;
    for (const Slot& slot : slots)
        if (n < 5) positions[n++] = slot.position;
    MarkPenalised(app, side, std::span<const int>(positions, n));
}

void PutOnIce(FrmGame::SideCells& t, Group group, ui::Label& onIce) {
    // The group chooses which selector set is put to rest before `onIce` is lit.
    boardlayout::PutOnIce(t, group == Group::Forwards ? boardlayout::ForwardSelectors() : boardlayout::DefenceSelectors(),
                          onIce);
}

}  // namespace lines
