#pragma once
// Releasing one player or a whole team to the free-agent pool. Opened from the main
// menu, which it hides; closing it shows the main menu again. Closed by its Close box.
// Closing it drops the away roster store.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmReleasePlayer : public ui::Form {
public:
    explicit FrmReleasePlayer(Program& app);

    void Form_Unload(int& Cancel) override;

private:
    Program& app;
};
