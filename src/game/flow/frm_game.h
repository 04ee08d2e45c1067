#pragma once
// The game screen. For now it holds what the team selection touches before a game: the
// strength and "ICE" cells the roster loaders reset, the name cells of the players on
// the ice, the fourth forward-line selectors and the option menus; its load step resets
// the game's module variables.
#include "app/program.h"
#include "app/side.h"
#include "platform/ui/ui.h"

class FrmGame : public ui::Form {
public:
    explicit FrmGame(Program& app);
    void Form_Load() override;

    // Cells by board position: 0 extra skater, 1 LW, 2 LD, 3 C, 4 RD, 5 RW, 6 goalie.
    ui::Array<ui::Label> lblNameAway{this, "lblNameAway"}, lblNameHome{this, "lblNameHome"};  // 0..6
    ui::Array<ui::Label> lblEvenAway{this, "lblEvenAway"}, lblEvenHome{this, "lblEvenHome"};  // 0..5
    ui::Array<ui::Label> lblIceAway{this, "lblIceAway"}, lblIceHome{this, "lblIceHome"};      // 0..5

    // Fourth forward-line selectors.
    ui::Array<ui::Label> lblForA{this, "lblForA"}, lblForH{this, "lblForH"};

    // Options menu: the game reads its options from these check marks.
    ui::MenuItem mnuOptions{this, "mnuOptions"};
    ui::MenuItem mnuLines{this, "mnuLines", &mnuOptions};
    ui::MenuItem mnu43{this, "mnu43", &mnuLines};
    ui::MenuItem mnu33{this, "mnu33", &mnuLines};
    ui::MenuItem mnuOvertime{this, "mnuOvertime", &mnuOptions};
    ui::MenuItem mnuOT{this, "mnuOT", &mnuOvertime};
    ui::MenuItem mnuOT5{this, "mnuOT5", &mnuOvertime};
    ui::MenuItem mnuSO{this, "mnuSO", &mnuOvertime};
    ui::MenuItem mnuNoOT{this, "mnuNoOT", &mnuOvertime};
    ui::MenuItem mnuOptInj{this, "mnuOptInj", &mnuOptions};
    ui::MenuItem mnuSound{this, "mnuSound", &mnuOptions};

    // One team's half of the board, so a procedure is written once for both.
    struct SideCells {
        ui::Array<ui::Label>& lblName;
        ui::Array<ui::Label>& lblEven;
        ui::Array<ui::Label>& lblIce;
        ui::Array<ui::Label>& lblFor;
    };
    SideCells side(Side s) {
        if (s == Side::Away) return {lblNameAway, lblEvenAway, lblIceAway, lblForA};
        return {lblNameHome, lblEvenHome, lblIceHome, lblForH};
    }

private:
    Program& app;
};
