#pragma once
// The team editor: name, colours, division, anthem. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmEditTeam : public ui::Form {
public:
    explicit FrmEditTeam(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
