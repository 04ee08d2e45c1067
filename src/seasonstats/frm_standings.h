#pragma once
// The division standings of a data file. Opened from the main menu, which it hides;
// closing it shows the main menu again. Its Close box and its File > Exit unload it.
#include "league/tool_window.h"

class FrmStandings : public ToolWindow {
public:
    explicit FrmStandings(Program& app);

    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};
    // The HTML report its save command prepares for the report writer; never shown.
    ui::TextBox txtCom{this, "txtCom"};
};
