#pragma once
// The goalie card, "Player Card-Goalie": a goalie's rating card over the picture of a blank
// goalie card, the save grid by shot column, name and team rows in the team's colours.
// The lineup sheets fill and show it while the pointer is over a goalie's name.
#include <vector>

#include "app/program.h"
#include "lineups/card_design.h"
#include "platform/ui/ui.h"

class FrmGoalieCard : public ui::Form {
public:
    using Cells = ui::Array<ui::Label>;

    explicit FrmGoalieCard(Program& app);

    // The card's cells, as data (lineups/card_design.h).
    using Cell = card::Cell<FrmGoalieCard>;
    static const std::vector<Cell>& cells();

    // Writes the card from goalie slot g of a store, the header rows in the team's colours.
    void fill(RosterStore& store, int g);

    ui::Image Image1{this, "Image1"};
    Cells lblName{this, "lblName"}, lblInj{this, "lblInj"}, lblPos{this, "lblPos"};
    Cells lblTeam{this, "lblTeam"}, lblSO{this, "lblSO"}, lblAst{this, "lblAst"}, lblAstRate{this, "lblAstRate"};
    Cells lblPen{this, "lblPen"}, lblStats{this, "lblStats"};
    Cells lblGoalRate{this, "lblGoalRate"}, lblRebRate{this, "lblRebRate"}, lblHeldRate{this, "lblHeldRate"};
    Cells lblDLDRate{this, "lblDLDRate"}, lblDRDRate{this, "lblDRDRate"}, lblDLWRate{this, "lblDLWRate"};
    Cells lblDRWRate{this, "lblDRWRate"}, lblDCRate{this, "lblDCRate"}, lblOOPRate{this, "lblOOPRate"};
    // Hidden, below the client area: never the user's; other windows press it to close
    // the card.
    ui::CommandButton cmdClose{this, "cmdClose"};

private:
    Program& app;
};
