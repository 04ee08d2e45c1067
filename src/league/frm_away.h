#pragma once
// The away roster store, "Away Ratings": never shown.
#include "league/roster_store.h"

class FrmAway : public RosterStore {
public:
    explicit FrmAway(Program& app);
};
