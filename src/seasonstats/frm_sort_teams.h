#pragma once
// A sortable grid of team statistics. Opened from the main menu, which it hides; closing
// it shows the main menu again. Closed by its Close box.
#include "league/tool_window.h"

class FrmSortTeams : public ToolWindow {
public:
    explicit FrmSortTeams(Program& app);
};
