// The selectors: the user puts one group of a team on by hand, an even-strength forward
// line or defence pair, or the forwards or defence of a special-teams unit. A pick is
// carried out whatever the state of the game and changes only the picking team.
#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/lines/board_steps.h"

namespace lines {
namespace {

ui::Array<ui::Label>& Selectors(FrmGame::SideCells& t, Group group) {
    return group == Group::Forwards ? t.lblFor : t.lblDefPair;
}

ui::Array<ui::Label>& UnitSelectors(FrmGame::SideCells& t, Unit unit, Group group) {
    const bool forwards = group == Group::Forwards;
    if (unit == Unit::PowerPlay) return forwards ? t.lblPPFor : t.lblPPDef;
    return forwards ? t.lblPKFor : t.lblPKDef;
}

}  // namespace

void PickLine(Program& app, Side side, Group group, int n) {
    CountBeforeChange(app);
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(side);
    GameState::SideState own = app.state().side(side);
    g.imgLines.Visible = false;
    own.PPUnit = own.PKUnit = 0;
    (group == Group::Forwards ? own.ForLine : own.DefPair) = static_cast<int16_t>(n);
    SetStrength(t, Strength::Even);
    g.modePosCol(side);
    const std::span<const Slot> slots = SlotsOf(Strength::Even, group);
    Place(app, side, slots, n, false);
    // The new players' headers rest; the other group's keep the row's look.
    for (const Slot& s : slots) boardlayout::RestHeader(t.header(s.position));
    MarkPenalised(app, side, slots);
    ShowRatings(app, side, Strength::Even);
    PutOnIce(t, group, Selectors(t, group)(n));
}

void PickUnit(Program& app, Side side, Unit unit, Group group, int n) {
    CountBeforeChange(app);
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(side);
    GameState::SideState own = app.state().side(side);
    const bool powerPlay = unit == Unit::PowerPlay;
    app.state().LineOnIce = 0;
    g.imgLines.Visible = false;

    // A pick by hand starts the team's alternation again at 1, whichever unit it picks:
    // the next "Auto Line" press puts unit 2 on.
    own.PPUnit = powerPlay ? 1 : 0;
    own.PKUnit = powerPlay ? 0 : 1;
    if (group == Group::Forwards) own.ForLine = static_cast<int16_t>(n + (powerPlay ? 4 : 6));
    else own.DefPair = static_cast<int16_t>(n + (powerPlay ? 3 : 5));

    const Strength strength = powerPlay ? Strength::PowerPlay : Strength::ShortHanded;
    // The centre a penalty kill leaves empty; its caption and text stay.
    if (!powerPlay) t.header(3).BackColor = AlertColor;
    SetStrength(t, strength);
    if (!powerPlay) VacateCentre(t);
    // Both teams' power-play picks treat their own header row as the automatic power-play
    // unit does: the team with the puck keeps it, captions come back and every position is
    // tested against the penalty slots. The other team's headers are never touched.
    if (powerPlay) g.modePosCol(side);
    const std::span<const Slot> slots = SlotsOf(strength, group);
    Place(app, side, slots, n, !powerPlay);
    if (powerPlay) {
        RestoreCaptions(t);
        MarkPenalised(app, side, kAllPositions);
    }
    ShowRatings(app, side, strength);
    PutOnIce(t, group, UnitSelectors(t, unit, group)(n));
    if (!powerPlay) {
        for (const Slot& s : slots) boardlayout::RestHeader(t.header(s.position));
        MarkPenalised(app, side, slots);
    }
}

}  // namespace lines
