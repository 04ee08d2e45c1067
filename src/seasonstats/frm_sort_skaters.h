#pragma once
// A sortable grid of skater statistics. Opened from the main menu, which it hides;
// closing it shows the main menu again. Closed by its Close box.
#include "league/tool_window.h"

class FrmSortSkaters : public ToolWindow {
public:
    explicit FrmSortSkaters(Program& app);
};
