#pragma once
// Trading a player of one team for a player of another. Opened from the main menu, which
// it hides; closing it shows the main menu again. Closed by its Close box. Closing it
// drops both roster stores.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmTradePlayers : public ui::Form {
public:
    explicit FrmTradePlayers(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
