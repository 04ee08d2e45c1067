#pragma once
// "Stars of the Game": the three stars of the game just ended, best first, each with his
// team and his line of the game, between strips of one, two and three stars. The end of
// the game fills it and shows it; its "Close" is the only way out and opens the end-of-game
// window.
#include "app/program.h"
#include "platform/ui/ui.h"

class FrmStars : public ui::Form {
public:
    explicit FrmStars(Program& app);

    ui::Label Label1{this, "Label1"};
    // 1..3: the star's name and team (bold), and under it his figures of the game.
    ui::Array<ui::Label> lblStar{this, "lblStar"};
    ui::Array<ui::Label> lblStats{this, "lblStats"};
    // The strips beside the name lines: 3 and 5 one star, 2 and 4 two, 0 and 1 three.
    ui::Array<ui::Image> Image1{this, "Image1"};
    ui::CommandButton cmdClose{this, "cmdClose"};

private:
    Program& app;
};
