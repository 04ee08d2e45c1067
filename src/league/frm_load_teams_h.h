#pragma once
// Placeholder until the team selection is built.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmLoadTeamsH : public ui::Form {
public:
    explicit FrmLoadTeamsH(Program& app);

private:
    Program& app;
};
