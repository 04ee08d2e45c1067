#include "game/flow/frm_pen_sum.h"

FrmPenSum::FrmPenSum(Program& a) : SummaryWindow(a, "Penalty Summary", "PENALTY SUMMARY"), app(a) {}
