// The automatic line draw's work sheets as the game flow needs them. The draw itself comes
// with the lines and special teams: until then it has chosen no line.
#include "app/program.h"
#include "game/flow/neighbours.h"
#include "lineups/auto_line_sheet.h"

std::string NextForwardLine(Program&, Side) { return ""; }

void CloseAutoLineSheets(Program& app) {
    if (FrmAutoLineA* a = app.peek<FrmAutoLineA>()) a->cmdClose.press();
    if (FrmAutoLineH* h = app.peek<FrmAutoLineH>()) h->cmdClose.press();
}

// Made again from the lineup sheets by their load, and kept out of sight.
void ReloadAutoLineSheets(Program& app) {
    CloseAutoLineSheets(app);
    app.frmAutoLineA().Hide();
    app.frmAutoLineH().Hide();
}
