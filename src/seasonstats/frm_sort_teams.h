#pragma once
// The sortable grid of team statistics (see SortGrid). Opened from the main menu, which
// it hides; closing it shows the main menu again.
#include "seasonstats/sort_grid.h"

class FrmSortTeams : public SortGrid {
public:
    explicit FrmSortTeams(Program& app);
};
