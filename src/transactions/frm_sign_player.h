#pragma once
// Signing free agents into empty roster slots. Opened from the main menu, which it
// hides; closing it shows the main menu again. Closed by its Close box. Closing it drops
// the away roster store.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmSignPlayer : public ui::Form {
public:
    explicit FrmSignPlayer(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
