#pragma once
// The skater card, "Player Card-Skater": a skater's whole rating card over the picture of a
// blank card, name and team rows in the team's colours. The lineup sheets fill and show it
// while the pointer is over a skater's name; it only shows what the roster store holds.
#include <vector>

#include "app/program.h"
#include "lineups/card_design.h"
#include "platform/ui/ui.h"

class FrmPlayerCard : public ui::Form {
public:
    using Cells = ui::Array<ui::Label>;

    explicit FrmPlayerCard(Program& app);

    // The card's cells, as data (lineups/card_design.h).
    using Cell = card::Cell<FrmPlayerCard>;
    static const std::vector<Cell>& cells();

    // Writes every value cell from skater slot s of a store, and the name and team rows
    // in the team's colours 1 and 2, 3 and 4.
    void fill(RosterStore& store, int s);

    ui::Image Image1{this, "Image1"};
    Cells lblName{this, "lblName"}, lblInj{this, "lblInj"}, lblPos{this, "lblPos"};
    Cells lblTeam{this, "lblTeam"}, lblSO{this, "lblSO"}, lblShift{this, "lblShift"}, lblShiftRate{this, "lblShiftRate"};
    Cells lblFO{this, "lblFO"}, lblLP{this, "lblLP"};
    Cells lblAst5{this, "lblAst5"}, lblAst4{this, "lblAst4"}, lblAst3{this, "lblAst3"};
    Cells lblAst2{this, "lblAst2"}, lblAst1{this, "lblAst1"}, lblAst0{this, "lblAst0"};
    Cells lblEShot5{this, "lblEShot5"}, lblEShot4{this, "lblEShot4"}, lblEShot3{this, "lblEShot3"};
    Cells lblEShot2{this, "lblEShot2"}, lblEShot1{this, "lblEShot1"}, lblEShot0{this, "lblEShot0"};
    Cells lblPPShot5{this, "lblPPShot5"}, lblPPShot4{this, "lblPPShot4"}, lblPPShot3{this, "lblPPShot3"};
    Cells lblPPShot2{this, "lblPPShot2"}, lblPPShot1{this, "lblPPShot1"}, lblPPShot0{this, "lblPPShot0"};
    Cells lblSHShot5{this, "lblSHShot5"}, lblSHShot4{this, "lblSHShot4"}, lblSHShot3{this, "lblSHShot3"};
    Cells lblSHShot2{this, "lblSHShot2"}, lblSHShot1{this, "lblSHShot1"}, lblSHShot0{this, "lblSHShot0"};
    Cells lblEGive{this, "lblEGive"}, lblEPass{this, "lblEPass"}, lblEAst{this, "lblEAst"};
    Cells lblPPGive{this, "lblPPGive"}, lblPPPass{this, "lblPPPass"}, lblPPAst{this, "lblPPAst"};
    Cells lblSHGive{this, "lblSHGive"}, lblSHPass{this, "lblSHPass"}, lblSHAst{this, "lblSHAst"};
    Cells lblIce{this, "lblIce"};
    Cells lblDefRate{this, "lblDefRate"}, lblTakeRate{this, "lblTakeRate"}, lblHitRate{this, "lblHitRate"};
    Cells lblBlkRate{this, "lblBlkRate"}, lblBrkRate{this, "lblBrkRate"}, lblAstRate{this, "lblAstRate"};
    Cells lblPenRate{this, "lblPenRate"}, lblMajRate{this, "lblMajRate"}, lblMinRate{this, "lblMinRate"};
    Cells lblMisRate{this, "lblMisRate"};
    Cells lblStats{this, "lblStats"};
    // Hidden, below the client area: never the user's; other windows press it to close
    // the card.
    ui::CommandButton cmdClose{this, "cmdClose"};

private:
    Program& app;
};
