#pragma once
// Placeholder until the roster store is built.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmAway : public ui::Form {
public:
    explicit FrmAway(Program& app);
    ui::CommandButton cmdClose{this, "cmdClose"};

private:
    Program& app;
};
