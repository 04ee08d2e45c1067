// The special-teams figures are not part of this program yet.
#include "game/flow/neighbours.h"

void SpecialTeamsPercentages(Program&) {}
