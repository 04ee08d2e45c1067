// The saves that drop the puck to one of the goalie's skaters: his team has the puck, the
// lines are drawn again and the receiver's PASS label is lit. No card is dealt, so the
// clock stays; the pass that follows deals.
#include <string>

#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/flow/play_handler.h"
#include "game/shots/plays.h"
#include "game/shots/save_accounting.h"

namespace shots {
namespace {

// The result row of each receiving position 1 (LW) .. 5 (RW).
BoardPick ResultRowOf(int receiver) {
    switch (receiver) {
        case 1: return RK_PICK(lblDLWRate);
        case 2: return RK_PICK(lblDLDRate);
        case 3: return RK_PICK(lblDCRate);
        case 4: return RK_PICK(lblDRDRate);
        default: return RK_PICK(lblDRWRate);
    }
}

}  // namespace

void PuckDrop(Program& app, Side saving, int receiver) {
    if (!AnswersShot(app, saving, ResultRowOf(receiver))) return;
    FrmGame::SideCells own = app.frmGame().side(saving);
    const std::string name = own.lblName(receiver).Caption;

    play::Play p;
    p.side = saving;
    p.player = name;
    p.eventText = own.lblTeamName(1).Caption + ": SAVE - " + own.lblName(6).Caption + " DROPPED TO " + name;
    p.before = [&app, saving] { app.frmGame().modePos(saving); };
    p.count = [&app, saving] { SaveAccounting(app, saving); };
    p.afterClear = [&app, saving] { app.frmGame().modePos(saving); };
    p.readCard = [&app, &name] {
        FrmGame& g = app.frmGame();
        for (int k = 1; k <= 3; ++k) g.lblCom(k).Caption = "";
        g.lblAction(1).Caption = "DROPPED TO";
        g.lblAction(2).Caption = name;
    };
    p.highlight = [&app, saving, receiver, &name] {
        FrmGame::SideCells own = app.frmGame().side(saving);
        if (!name.empty()) {
            own.lblPass(receiver).BackColor = ClickNextColor;
            return;
        }
        // Nobody stands where the puck was dropped (a skater short): any skater of the
        // team on the ice may take it.
        for (int k = 1; k <= 5; ++k)
            if (!own.lblName(k).Caption.empty()) own.lblPass(k).BackColor = ClickNextColor;
    };
    play::Run(app, play::kPuckDrop, p);
}

}  // namespace shots
