#pragma once
// Placeholder until the team selection is built.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmLoadTeamsA : public ui::Form {
public:
    explicit FrmLoadTeamsA(Program& app);

private:
    Program& app;
};
