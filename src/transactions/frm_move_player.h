#pragma once
// "Move Player": a player of any team moved into the first free slot of the loaded team,
// whose first empty slot goes to his former team in exchange. The main menu does not offer
// it (its item is hidden). Opened from the main menu, which it hides; closing it shows the
// main menu again and drops the away store.
#include "transactions/add_player_tool.h"

class FrmMovePlayer : public AddPlayerTool {
public:
    explicit FrmMovePlayer(Program& app);

    // The last moved player's former ID and TEAM; never shown.
    ui::TextBox txtOldID{this, "txtOldID"};
    ui::TextBox txtOldTeam{this, "txtOldTeam"};

private:
    void movePlayer(rows::Kind kind);
};
