#pragma once
// The home lineup sheet, "Lineups Home"; its way on is "Drop the Puck!".
#include "lineups/lineup_sheet.h"

class FrmLineupH : public LineupSheet {
public:
    explicit FrmLineupH(Program& app);

protected:
    void goOn() override;
};
