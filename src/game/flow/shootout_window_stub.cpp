// The shootout window is not part of this program yet.
#include "game/flow/neighbours.h"

void ShowShootout(Program&) {}
