#pragma once
// "Player Ratings": the rating cards of a team's players. The user picks a data file and a
// team; the team loads into frmAway with its "0" ratings blanked, its name shows in its
// colours beside the names of its skaters and goalies, and a click on a name fills that
// player's card from the store: the skater card above, the goalie card below. It only reads
// the file. Opened from the main menu, which it hides; closing it shows the main menu again
// and drops the away roster store.
//
// Several arrays are shared by the lists and the cards: lblName holds the skater card's
// name (0), the skater names (1..24) and the goalie card's name (25); lblTeam the skater
// card's team (0), the team label (1) and the goalie card's team (2); lblPos, lblSO, lblInj,
// lblStats and lblAstRate the skater card's cell at 0 and the goalie card's at 1.
#include <vector>

#include "league/league_tool.h"
#include "league/roster_store.h"
#include "lineups/card_design.h"

class FrmRatings : public LeagueTool {
public:
    using Cells = ui::Array<ui::Label>;

    explicit FrmRatings(Program& app);

    // The two cards' indexes of the shared name array.
    static constexpr int kSkaterCardName = 0, kGoalieCardName = 25;

    // The cells of the two cards, as data (lineups/card_design.h).
    using CardCell = card::Cell<FrmRatings>;
    static const std::vector<CardCell>& skaterCard();
    static const std::vector<CardCell>& goalieCard();

    ui::Array<ui::Image> Image1{this, "Image1"};  // 0: the team panel; 1, 2: the two blank cards
    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Label Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    Cells Label1{this, "Label1"};  // 0: the "TEAM" heading; 1: the hint
    Cells lblTeam{this, "lblTeam"};
    Cells lblName{this, "lblName"};
    Cells lblNameG{this, "lblNameG"};

    // The skater card (index 0) and, where the array is shared, the goalie card (1).
    Cells lblPos{this, "lblPos"}, lblSO{this, "lblSO"}, lblInj{this, "lblInj"}, lblStats{this, "lblStats"};
    Cells lblShift{this, "lblShift"}, lblShiftRate{this, "lblShiftRate"}, lblFO{this, "lblFO"};
    Cells lblAst5{this, "lblAst5"}, lblAst4{this, "lblAst4"}, lblAst3{this, "lblAst3"};
    Cells lblAst2{this, "lblAst2"}, lblAst1{this, "lblAst1"}, lblAst0{this, "lblAst0"};
    Cells lblEShot5{this, "lblEShot5"}, lblEShot4{this, "lblEShot4"}, lblEShot3{this, "lblEShot3"};
    Cells lblEShot2{this, "lblEShot2"}, lblEShot1{this, "lblEShot1"}, lblEShot0{this, "lblEShot0"};
    Cells lblEGive{this, "lblEGive"}, lblEPass{this, "lblEPass"}, lblEAst{this, "lblEAst"};
    Cells lblPPShot5{this, "lblPPShot5"}, lblPPShot4{this, "lblPPShot4"}, lblPPShot3{this, "lblPPShot3"};
    Cells lblPPShot2{this, "lblPPShot2"}, lblPPShot1{this, "lblPPShot1"}, lblPPShot0{this, "lblPPShot0"};
    Cells lblPPGive{this, "lblPPGive"}, lblPPPass{this, "lblPPPass"}, lblPPAst{this, "lblPPAst"};
    Cells lblSHShot5{this, "lblSHShot5"}, lblSHShot4{this, "lblSHShot4"}, lblSHShot3{this, "lblSHShot3"};
    Cells lblSHShot2{this, "lblSHShot2"}, lblSHShot1{this, "lblSHShot1"}, lblSHShot0{this, "lblSHShot0"};
    Cells lblSHGive{this, "lblSHGive"}, lblSHPass{this, "lblSHPass"}, lblSHAst{this, "lblSHAst"};
    Cells lblIce{this, "lblIce"}, lblLP{this, "lblLP"};
    Cells lblDefRate{this, "lblDefRate"}, lblTakeRate{this, "lblTakeRate"}, lblHitRate{this, "lblHitRate"};
    Cells lblBlkRate{this, "lblBlkRate"}, lblBrkRate{this, "lblBrkRate"}, lblAstRate{this, "lblAstRate"};
    Cells lblPenRate{this, "lblPenRate"}, lblMajRate{this, "lblMajRate"}, lblMinRate{this, "lblMinRate"};
    Cells lblMisRate{this, "lblMisRate"};

    // The goalie card's own arrays; the save results by shot column 0..5.
    Cells lblAst{this, "lblAst"}, lblPen{this, "lblPen"};
    Cells lblGoalRate{this, "lblGoalRate"}, lblRebRate{this, "lblRebRate"}, lblHeldRate{this, "lblHeldRate"};
    Cells lblDLDRate{this, "lblDLDRate"}, lblDRDRate{this, "lblDRDRate"}, lblDLWRate{this, "lblDLWRate"};
    Cells lblDRWRate{this, "lblDRWRate"}, lblDCRate{this, "lblDCRate"}, lblOOPRate{this, "lblOOPRate"};

private:
    // Three columns: the file and team lists, the team's panel on its picture, the two cards
    // one above the other.
    static constexpr double kListLeft = 120, kListWidth = 2400;
    static constexpr double kPanelLeft = 2640;
    static constexpr double kCardLeft = kPanelLeft + 2520 + 120;
    static constexpr double kSkaterCardTop = 120;
    static constexpr double kGoalieCardTop = kSkaterCardTop + card::kHeight + 120;
    static constexpr double kWidth = kCardLeft + card::kSkaterWidth + 120, kHeight = kGoalieCardTop + card::kHeight + 120;

    enum class Kind { Skater, Goalie };

    void teamChosen(Side side) override;
    void fileChosen() override;
    // Both cards empty, their coloured rows white on the button-text colour.
    void modeClear();
    // A click on a name of a list (or on a card's name, which belongs to the skater list).
    void nameClicked(Kind kind, ui::Label& clicked);
    void fill(Kind kind, int slot);
};
