// The game screen's labels and buttons that this subsystem's plays answer.
#include "game/flow/frm_game.h"
#include "game/flow/play_wiring.h"
#include "game/lines/line_changes.h"

// Each handler captures the Program by reference and the side by value, so the Program must
// outlive the game screen's controls. The array clicks pass the clicked element n on unchanged as
// the line, pair or unit number.
void lines::Wire(FrmGame& game, Program& app) {
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = game.side(s);
        t.cmdAL.Click = [&app, s] { AutoLine(app, s); };
        // The mouse coordinates and button arguments are ignored; the tool tip depends only on the
        // side.
        t.cmdAL.MouseMove = [&app, s](int, int, double, double) { AutoLineTip(app, s); };
        t.lblFor.Click = [&app, s](int n) { PickLine(app, s, Group::Forwards, n); };
        t.lblDefPair.Click = [&app, s](int n) { PickLine(app, s, Group::Defence, n); };
        t.lblPPFor.Click = [&app, s](int n) { PickUnit(app, s, Unit::PowerPlay, Group::Forwards, n); };
        t.lblPPDef.Click = [&app, s](int n) { PickUnit(app, s, Unit::PowerPlay, Group::Defence, n); };
        t.lblPKFor.Click = [&app, s](int n) { PickUnit(app, s, Unit::PenaltyKill, Group::Forwards, n); };
        t.lblPKDef.Click = [&app, s](int n) { PickUnit(app, s, Unit::PenaltyKill, Group::Defence, n); };
    }
    // A single picture serves both teams, so it is wired once, outside the side loop.
    game.imgLines.Click = [&app] { ChangeLinesPicture(app); };
}
