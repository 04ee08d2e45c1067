#pragma once
// A sortable grid of goalie statistics. Opened from the main menu, which it hides;
// closing it shows the main menu again. Closed by its Close box.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSortGoalies : public ui::Form {
public:
    explicit FrmSortGoalies(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
