#pragma once
// Placeholder until the roster store is built.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmHome : public ui::Form {
public:
    explicit FrmHome(Program& app);
    ui::CommandButton cmdClose{this, "cmdClose"};

private:
    Program& app;
};
