// Penalty time passes only with the clock: every clock flip takes 20 seconds off each
// time in the board slots and the waiting box, both teams, board before waiting, away
// before home. Any time of minutes and seconds runs, whatever the raises made of it, and
// a slot in use whose time cannot be read (a name without a time) ends at the next flip,
// so nobody is boxed for the rest of the game.
#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/strength.h"
#include "game/penalties/penalties.h"

namespace penalties {
namespace {

constexpr int kFlipSeconds = 20;

// One slot's flip; true when its penalty ended.
bool Flip(Program& app, const Slot& slot) {
    if (slot.name.Caption.empty() && slot.time.Caption.empty()) return false;
    const int left = TimeSeconds(slot.time.Caption);
    if (left > kFlipSeconds) {
        slot.time.Caption = TimeText(left - kFlipSeconds);
        return false;
    }
    slot.time.Caption = "";
    slot.name.Caption = "";
    app.frmGame().MsgBox("Penalty Over", ui::vbOKOnly, "Penalty Over");
    return true;
}

// One kind of slot of a team; the change-lines picture once all its times are blank.
void FlipAll(Program& app, Side s, Slot (*slotOf)(Program&, Side, int)) {
    for (int k = 1; k <= kSlots; ++k) {
        if (!Flip(app, slotOf(app, s, k))) continue;
        bool allBlank = true;
        for (int j = 1; j <= kSlots; ++j) allBlank = allBlank && slotOf(app, s, j).time.Caption.empty();
        if (allBlank) app.frmGame().imgLines.Visible = true;
    }
}

}  // namespace

void CountDown(Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FlipAll(app, s, BoardSlot);
        // A waiting player's time runs while he waits.
        FlipAll(app, s, WaitingSlot);
        BoxRefill(app, s);
    }
    ClearMisconductsIfBoxEmpty(app, Side::Away);
    ClearMisconductsIfBoxEmpty(app, Side::Home);
    const SkaterCount c = StrengthCount(app, CountForm::Slots);
    if (c.away == c.home) app.state().clearCounted();
}

}  // namespace penalties

void FrmGame::modePenTimer() { penalties::CountDown(app); }
