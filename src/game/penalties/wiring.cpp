// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/penalties/penalties.h"

void penalties::Wire(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        t.lblPenBox.Click = [&app, s](int k) { OpenNameList(app, s, k); };
        t.lblPenTime.Click = [&app, s](int k) { OpenTimeList(app, s, k); };
        t.cboPen.Click = [&app, s](int) { PickName(app, s); };
        t.cboPenTimer.Click = [&app, s](int) { PickTime(app, s); };
        t.cboPen(0).Dismiss = [&app, s] { CloseList(app, s, true); };
        t.cboPenTimer(0).Dismiss = [&app, s] { CloseList(app, s, false); };
        t.lblPenBox.MouseMove = [&app, s](int k, int, int, double, double) { WaitingTip(app, s, k); };

        t.lblPen.Click = [&app, s](int p) { PenaltyCheck(app, s, p); };
        t.lblGoaliePen.Click = [&app, s](int) { GoaliePenaltyCheck(app, s); };
        t.lblMin.Click = [&app, s](int p) { MinorPenalty(app, s, p); };
        t.lblMaj.Click = [&app, s](int p) { MajorPenalty(app, s, p); };
        t.lblMis.Click = [&app, s](int p) { Misconduct(app, s, p); };
        // A misconduct waits for a major that asks for it: the labels start disabled.
        for (int p = t.lblMis.LBound(); p <= t.lblMis.UBound(); ++p) t.lblMis(p).Enabled = false;
    }
}
