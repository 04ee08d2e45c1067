/*
 * Builds the away roster store, passing RosterStore the name "Away Ratings".
 */
#include "league/frm_away.h"

#include "app/program.h"


FrmAway::FrmAway(Program& a) : RosterStore(a, "Away Ratings") {}
