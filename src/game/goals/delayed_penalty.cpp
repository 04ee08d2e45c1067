// The delayed-penalty marker: a click on a position header shows, on the board and in the
// announcement pop-up, that a penalty stands against the player there once his team has
// the puck. The faceoff takes the marker off.
#include "app/program.h"
#include "game/flow/board_colors.h"
#include "game/flow/frm_game.h"
#include "game/goals/frm_pen.h"
#include "game/goals/goals.h"

namespace goals {

void MarkDelayedPenalty(Program& app, Side s, int position) {
    FrmGame::SideCells t = app.frmGame().side(s);
    ui::Label& header = t.header(position);
    header.BackColor = AlertColor;
    header.ForeColor = ButtonTextColor;
    header.Caption = "DELAYED PENALTY";
    FrmPen& pen = app.frmPen();
    pen.announce(t.lblTeamName(1).Caption + " Delayed Penalty", "Delayed Penalty - " + t.lblName(position).Caption,
                 pen.imgDelay);
}

}  // namespace goals
