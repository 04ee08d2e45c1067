/*
 * Builds the home roster store, passing RosterStore the name "Home Ratings".
 */
#include "league/frm_home.h"

#include "app/program.h"


FrmHome::FrmHome(Program& a) : RosterStore(a, "Home Ratings") {}
