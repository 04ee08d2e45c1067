// The referee's signal for a minor or a major call. Not built yet: the pop-up shows with
// the picture it had.
#include "game/flow/frm_game.h"
#include "game/goals/frm_pen.h"

void FrmGame::modeMinorPic() { app.frmPen().Show(); }
void FrmGame::modeMajorPic() { app.frmPen().Show(); }
