#pragma once
// The sortable grid of goalie statistics (see SortGrid). Opened from the main menu, which
// it hides; closing it shows the main menu again.
#include "seasonstats/sort_grid.h"

class FrmSortGoalies : public SortGrid {
public:
    explicit FrmSortGoalies(Program& app);
};
