#pragma once
// Moving a player into another team's empty slot; the main menu does not offer it.
// Opened from the main menu, which it hides; closing it shows the main menu again.
// Closed by its Close box. Closing it drops the away roster store.
#include "league/tool_window.h"

class FrmMovePlayer : public ToolWindow {
public:
    explicit FrmMovePlayer(Program& app);
};
