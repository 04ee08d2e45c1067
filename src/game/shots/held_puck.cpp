// The saves that stop play for a faceoff: the goalie holds the puck, or it goes out of
// play. Neither deals a card; the faceoff comes next.
#include <string>

#include "app/program.h"
#include "game/flow/play_handler.h"
#include "game/shots/plays.h"
#include "game/shots/save_accounting.h"

namespace shots {
namespace {

void StopForFaceoff(Program& app, Side saving, const play::Shape& shape, BoardPick row, const std::string& eventText,
                    const char* action) {
    if (!AnswersShot(app, saving, row)) return;
    play::Play p;
    p.side = saving;
    p.eventText = eventText;
    p.count = [&app, saving] { SaveAccounting(app, saving); };
    p.readCard = [&app, action] {
        FrmGame& g = app.frmGame();
        g.lblCom(1).Caption = "FACE OFF";
        g.lblCom(2).Caption = "";
        g.lblCom(3).Caption = "";
        g.lblAction(1).Caption = action;
        g.lblAction(2).Caption = "";
    };
    play::Run(app, shape, p);
}

}  // namespace

void HeldPuck(Program& app, Side saving) {
    FrmGame::SideCells own = app.frmGame().side(saving);
    StopForFaceoff(app, saving, play::kHeld, RK_PICK(lblHeldRate),
                   own.lblTeamName(1).Caption + ": SAVE - " + own.lblName(6).Caption + " SHOT HELD", "SHOT HELD");
}

void PuckOutOfPlay(Program& app, Side saving) {
    StopForFaceoff(app, saving, play::kOutOfPlay, RK_PICK(lblOOPRate), "Shot OUT-OF-PLAY (fo)", "OUT-OF-PLAY (fo)");
}

}  // namespace shots
