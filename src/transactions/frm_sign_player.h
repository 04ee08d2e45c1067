#pragma once
// Signing free agents into empty roster slots. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box. Closing it drops
// the away roster store.
#include "league/tool_window.h"

class FrmSignPlayer : public ToolWindow {
public:
    explicit FrmSignPlayer(Program& app);
};
