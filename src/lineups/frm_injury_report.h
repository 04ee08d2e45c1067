#pragma once
// "Injury Report": the players of a team whom the data file still records as injured, one
// line each ("name - games Games"), filled by a lineup sheet's "View Injury Report".
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmInjuryReport : public ui::Form {
public:
    explicit FrmInjuryReport(Program& app);
    void Form_Resize() override;

    ui::ListBox lstInjuries{this, "lstInjuries"};
};
