#pragma once
// Trading a player of one team for a player of another. Opened from the main menu, which
// it hides; closing it shows the main menu again. Closed by its Close box. Closing it
// drops both roster stores.
#include "league/tool_window.h"

class FrmTradePlayers : public ToolWindow {
public:
    explicit FrmTradePlayers(Program& app);
};
