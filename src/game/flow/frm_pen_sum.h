#pragma once
// The penalty summary: a line for every penalty called, each period under its header.
#include "game/flow/summary_window.h"

class FrmPenSum : public SummaryWindow {
public:
    explicit FrmPenSum(Program& app);

private:
    Program& app;
};
