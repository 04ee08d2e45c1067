#pragma once
// Copying a data file or giving it a new name. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box.
#include "league/tool_window.h"

class FrmSaveDB : public ToolWindow {
public:
    explicit FrmSaveDB(Program& app);
};
