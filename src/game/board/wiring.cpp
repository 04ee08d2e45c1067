// The board's handlers on the game screen's cells: a click on a name opens its drop-down,
// a pick there substitutes, and the pointer over a name, INJ or POS cell sets its hover
// text. Only the user raises them.
#include "game/board/board.h"
#include "game/board/data_source.h"
#include "game/flow/frm_game.h"

void FrmGame::wireBoard() {
    boardSource = board::WindowDataSource(app);
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        t.lblName.Click = [this, s](int p) { board::ShowSubstitutionList(app, s, p); };
        t.cboName.Click = [this, s](int p) { board::Substitute(app, s, p); };
        for (int p = t.cboName.LBound(); p <= t.cboName.UBound(); ++p)
            t.cboName(p).Dismiss = [this, s, p] { board::DismissSubstitutionList(app, s, p); };
        t.lblName.MouseMove = [this, s](int p, int, int, double, double) { board::NameHover(app, s, p); };
        t.lblInj.MouseMove = [this, s](int p, int, int, double, double) { board::OwnTextHover(app, s, p, true); };
        t.lblPos.MouseMove = [this, s](int p, int, int, double, double) { board::OwnTextHover(app, s, p, false); };
    }
}
