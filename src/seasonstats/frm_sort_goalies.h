#pragma once
// A sortable grid of goalie statistics. Opened from the main menu, which it hides;
// closing it shows the main menu again. Closed by its Close box.
#include "league/tool_window.h"

class FrmSortGoalies : public ToolWindow {
public:
    explicit FrmSortGoalies(Program& app);
};
