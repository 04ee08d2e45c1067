#pragma once
// A sortable grid of team statistics. Opened from the main menu, which it hides; closing
// it shows the main menu again. Closed by its Close box.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSortTeams : public ui::Form {
public:
    explicit FrmSortTeams(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
