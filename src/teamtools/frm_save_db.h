#pragma once
// Copying a data file or giving it a new name. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSaveDB : public ui::Form {
public:
    explicit FrmSaveDB(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
