// The waiting penalty box is not part of this program yet: nobody waits in it.
#include "game/flow/neighbours.h"

void ClearWaitingPenaltyBox(Program&) {}
