// Built only by the test beside it, with the rules' include path: a rule that includes a
// window must stop at the rules' guard.
#include "game/flow/frm_game.h"
