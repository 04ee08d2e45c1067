#pragma once
// The away lineup sheet, "Lineups Away"; its way on is "Home Lineup".
#include "lineups/lineup_sheet.h"

class FrmLineupA : public LineupSheet {
public:
    explicit FrmLineupA(Program& app);

protected:
    void goOn() override;
};
