#pragma once
// The player ratings viewer. Opened from the main menu, which it hides; closing it shows
// the main menu again. Closed by its Close box. Closing it drops the away roster store.
#include "league/tool_window.h"

class FrmRatings : public ToolWindow {
public:
    explicit FrmRatings(Program& app);
};
