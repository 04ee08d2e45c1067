// The automatic line draw's work sheets as the game flow needs them.
#include "app/program.h"
#include "game/lines/auto_line_draw.h"
#include "lineups/auto_line_sheet.h"

namespace lines {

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

}  // namespace lines
