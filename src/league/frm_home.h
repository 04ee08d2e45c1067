#pragma once
// The home roster store, "Home Ratings": never shown. Unlike the away store it keeps
// the team's anthem code, played when the game starts.
#include "league/roster_store.h"

class FrmHome : public RosterStore {
public:
    explicit FrmHome(Program& app);

    ui::Label lblSong{this, "lblSong"};
    ui::Label* songCell() override { return &lblSong; }
};
