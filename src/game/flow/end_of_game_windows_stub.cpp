// The end-of-game and three-stars windows are not part of this program yet.
#include "game/flow/neighbours.h"

void ShowEndOfGameWindows(Program&, const std::string&) {}
