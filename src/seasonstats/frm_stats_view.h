#pragma once
// The season statistics of one team of a data file. Opened from the main menu, which it
// hides; closing it shows the main menu again. Its File > Exit unloads it; it has no
// Close box.
#include "league/tool_window.h"

class FrmStatsView : public ToolWindow {
public:
    explicit FrmStatsView(Program& app);

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};
    // The HTML report its save command prepares for the report writer; never shown.
    ui::TextBox txtCom{this, "txtCom"};
};
