// The automatic line draw's work sheets are not part of this program yet: no draw has
// chosen a line, and there is nothing to drop.
#include "game/flow/neighbours.h"

std::string NextForwardLine(Program&, Side) { return ""; }
void ReloadAutoLineSheets(Program&) {}
void CloseAutoLineSheets(Program&) {}
