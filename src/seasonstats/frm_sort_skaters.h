#pragma once
// The sortable grid of skater statistics (see SortGrid). Opened from the main menu, which
// it hides; closing it shows the main menu again.
#include "seasonstats/sort_grid.h"

class FrmSortSkaters : public SortGrid {
public:
    explicit FrmSortSkaters(Program& app);
};
