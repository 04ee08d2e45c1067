#pragma once
// "Sign Free Agent": a player of the free-agent pool signed into the first free slot of a
// team of a data file. The user picks a file, a team (loaded into frmAway, its "0" cells
// blanked) and a name in the list of free-agent skaters or goalies. Opened from the main
// menu, which it hides; closing it shows the main menu again and drops the away store.
#include "transactions/add_player_tool.h"

class FrmSignPlayer : public AddPlayerTool {
public:
    explicit FrmSignPlayer(Program& app);

    // The season line of the player signed last, carried from the pool; never shown.
    ui::Array<ui::Label> lblStat{this, "lblStat"};

private:
    void signPlayer(rows::Kind kind);
};
