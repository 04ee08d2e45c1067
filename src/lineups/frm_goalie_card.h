#pragma once
// The goalie card, "Player Card-Goalie": a goalie's rating card over the picture of a blank
// goalie card, the save grid by shot column, name and team rows in the team's colours.
// The lineup sheets fill and show it while the pointer is over a goalie's name.
#include <vector>

#include "app/program.h"
#include "platform/ui/ui.h"

class RosterStore;

class FrmGoalieCard : public ui::Form {
public:
    using Cells = ui::Array<ui::Label>;

    explicit FrmGoalieCard(Program& app);

    // A single field of the card: where it stands and which store array fills it (none for
    // the fixed "AST   " text); colours: 0 design, 1 the name row's pair, 2 the team row's.
    struct Field {
        Cells FrmGoalieCard::*card;
        Cells RosterStore::*store;
        ui::Rect at;
        int align;
        int colours;
    };
    static const std::vector<Field>& fields();
    // A row of the save grid: cell c shows the store array of shot column c.
    struct SaveRow {
        Cells FrmGoalieCard::*card;
        Cells RosterStore::*store[6];  // by shot column 0..5
        double top;
    };
    static const std::vector<SaveRow>& saveRows();
    // Where each shot column's cell starts; 5 is the leftmost.
    static double columnLeft(int c);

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
