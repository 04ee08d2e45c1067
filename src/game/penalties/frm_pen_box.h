#pragma once
// The waiting penalty box, "Penalty Box", never shown: each team's three waiting slots,
// where a player penalised while his team's three slots on the game screen are full waits
// with his time running. The game counts a waiting player off the ice like a boxed one.
// The window is never unloaded, so what waits carries over into the next game.
#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmPenBox : public ui::Form {
public:
    explicit FrmPenBox(Program& app);

    static constexpr int kSlots = 3;

    // The waiting players' names and times, slots 1..3; "" for a free slot.
    ui::Array<ui::Label> lblPenBoxA{this, "lblPenBoxA"}, lblPenBoxH{this, "lblPenBoxH"};
    ui::Array<ui::Label> lblPenTimeA{this, "lblPenTimeA"}, lblPenTimeH{this, "lblPenTimeH"};

    // One team's slots, so a procedure is written once for both.
    struct SideCells {
        ui::Array<ui::Label>& lblPenBox;
        ui::Array<ui::Label>& lblPenTime;
    };
    SideCells side(Side s) {
        if (s == Side::Away) return {lblPenBoxA, lblPenTimeA};
        return {lblPenBoxH, lblPenTimeH};
    }
};

// The waiting penalty box emptied, with the misconduct cells: no penalised player of a game
// waits into the next.
void ClearWaitingPenaltyBox(Program& app);
