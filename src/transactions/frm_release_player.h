#pragma once
// Releasing one player or a whole team to the free-agent pool. Opened from the main
// menu, which it hides; closing it shows the main menu again. Closed by its Close box.
// Closing it drops the away roster store.
#include "league/tool_window.h"

class FrmReleasePlayer : public ToolWindow {
public:
    explicit FrmReleasePlayer(Program& app);
};
