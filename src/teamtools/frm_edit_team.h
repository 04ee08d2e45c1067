#pragma once
// The team editor: name, colours, division, anthem. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box.
#include "league/tool_window.h"

class FrmEditTeam : public ToolWindow {
public:
    explicit FrmEditTeam(Program& app);
};
