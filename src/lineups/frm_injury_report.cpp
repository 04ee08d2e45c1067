/*
 * Shows a team's injury list in a list box that fills a sizable window at any size.
 */
#include "lineups/frm_injury_report.h"

FrmInjuryReport::FrmInjuryReport(Program& a) : ui::Form(a) {
    SetFrame({.caption = "Injury Report",
              .border = ui::vbSizable,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 4680,
              .height = 3165});
    Design(lstInjuries, {.at = {0, 0, 4680, 3165}});
}

// The list covers the window at any size.
void FrmInjuryReport::Form_Resize() { lstInjuries.Move(0, 0, ScaleWidth, ScaleHeight); }
