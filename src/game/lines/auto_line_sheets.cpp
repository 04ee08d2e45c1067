// The automatic line draw's work sheets as the game flow needs them.
#include "app/program.h"
#include "game/lines/auto_line_draw.h"
#include "lineups/auto_line_sheet.h"

namespace lines {

void CloseAutoLineSheets(Program& app) {
    for (Side s : {Side::Away, Side::Home})
        if (AutoLineSheet* sheet = app.peek<AutoLineSheet>(s)) sheet->cmdClose.press();
}

// Made again from the lineup sheets by their load, and kept out of sight.
void ReloadAutoLineSheets(Program& app) {
    CloseAutoLineSheets(app);
    for (Side s : {Side::Away, Side::Home}) app.autoLines(s).Hide();
}

}  // namespace lines
