#pragma once
// A roster store: one team of a league data file held as label captions in a window
// that is never shown. frmAway and frmHome are the two stores; both have exactly these
// arrays (frmHome one cell more, lblSong). Every cell is text, converted by its readers.
//
// Skater slots are the elements 1..24 of the skater arrays, goalie slots 1..3 of the
// goalie arrays. lblTeam(0) is the team name chosen in a team list; lblTeamName and the
// colour arrays have the single element 1; lblID has no index.
#include <string>
#include <vector>

#include "league/roster_loader.h"
#include "platform/ui/ui.h"

class Program;

class RosterStore : public ui::Form {
public:
    using Cells = ui::Array<ui::Label>;

    static constexpr int kSkaterSlots = kTeamSkaters;
    static constexpr int kGoalieSlots = kTeamGoalies;

    // One data-file column and the store array it fills, in the order the loader reads
    // them. blanked: modeZero turns an exact "0" of the array into "".
    struct Column {
        std::string name;
        Cells RosterStore::*cells;
        bool blanked;
    };
    // The 55 columns of SKATERS other than ID.
    static const std::vector<Column>& skaterColumns();
    // The 63 columns of GOALIES other than ID: NAME .. PEN, the nine result families
    // shot column by shot column from 5 down to 0, then START, INJ, AST, STATS.
    static const std::vector<Column>& goalieColumns();
    // Both lists' column names, as the loader reads them.
    static const RosterColumns& columnNames();

    // Blanking: every cell of the blanked arrays, in every slot, that reads exactly "0"
    // becomes "". Team cells, lblInj, lblStats, lblInjury, lblDRW0..5, lblInjG, lblAstG,
    // lblStatsG, lblInjuryG and lstSkaters are not examined.
    void modeZero();
    // Puts every cell and the list back to the design values, as a newly created store
    // holds them, so that a load into a store that held a team keeps nothing of it.
    void resetToDesign();

    // The anthem cell; only the home store has one.
    virtual ui::Label* songCell() { return nullptr; }

    // Team cells.
    ui::Label lblID{this, "lblID"};
    Cells lblTeam{this, "lblTeam"};  // 0: the chosen name; 1..24: the skaters' TEAM
    Cells lblTeamName{this, "lblTeamName"};
    Cells lblCol1{this, "lblCol1"}, lblCol2{this, "lblCol2"}, lblCol3{this, "lblCol3"}, lblCol4{this, "lblCol4"};

    // Skater arrays, 1..24.
    Cells lblName{this, "lblName"}, lblPos{this, "lblPos"}, lblShft{this, "lblShft"};
    Cells lblSO{this, "lblSO"}, lblFO{this, "lblFO"};
    Cells lblAst5{this, "lblAst5"}, lblAst4{this, "lblAst4"}, lblAst3{this, "lblAst3"};
    Cells lblAst2{this, "lblAst2"}, lblAst1{this, "lblAst1"}, lblAst0{this, "lblAst0"};
    Cells lblEven5{this, "lblEven5"}, lblEven4{this, "lblEven4"}, lblEven3{this, "lblEven3"};
    Cells lblEven2{this, "lblEven2"}, lblEven1{this, "lblEven1"}, lblEven0{this, "lblEven0"};
    Cells lblEvenG{this, "lblEvenG"}, lblEvenP{this, "lblEvenP"}, lblEvenA{this, "lblEvenA"};
    Cells lblPP5{this, "lblPP5"}, lblPP4{this, "lblPP4"}, lblPP3{this, "lblPP3"};
    Cells lblPP2{this, "lblPP2"}, lblPP1{this, "lblPP1"}, lblPP0{this, "lblPP0"};
    Cells lblPPG{this, "lblPPG"}, lblPPP{this, "lblPPP"}, lblPPA{this, "lblPPA"};
    Cells lblSH5{this, "lblSH5"}, lblSH4{this, "lblSH4"}, lblSH3{this, "lblSH3"};
    Cells lblSH2{this, "lblSH2"}, lblSH1{this, "lblSH1"}, lblSH0{this, "lblSH0"};
    Cells lblSHG{this, "lblSHG"}, lblSHP{this, "lblSHP"}, lblSHA{this, "lblSHA"};
    Cells lblIce{this, "lblIce"}, lblLP{this, "lblLP"}, lblDef{this, "lblDef"}, lblTake{this, "lblTake"};
    Cells lblHit{this, "lblHit"}, lblBlk{this, "lblBlk"}, lblBrk{this, "lblBrk"}, lblAst{this, "lblAst"};
    Cells lblPen{this, "lblPen"}, lblMaj{this, "lblMaj"}, lblMin{this, "lblMin"}, lblMis{this, "lblMis"};
    Cells lblPPRank{this, "lblPPRank"}, lblSHRank{this, "lblSHRank"};
    Cells lblInj{this, "lblInj"}, lblStats{this, "lblStats"};
    Cells lblInjury{this, "lblInjury"};  // SKATERSTATS GAMESINJ: games still to miss

    // Goalie arrays, 1..3.
    Cells lblNameG{this, "lblNameG"}, lblTeamG{this, "lblTeamG"}, lblPosG{this, "lblPosG"};
    Cells lblSOG{this, "lblSOG"}, lblPenG{this, "lblPenG"};
    Cells lblGoal5{this, "lblGoal5"}, lblGoal4{this, "lblGoal4"}, lblGoal3{this, "lblGoal3"};
    Cells lblGoal2{this, "lblGoal2"}, lblGoal1{this, "lblGoal1"}, lblGoal0{this, "lblGoal0"};
    Cells lblReb5{this, "lblReb5"}, lblReb4{this, "lblReb4"}, lblReb3{this, "lblReb3"};
    Cells lblReb2{this, "lblReb2"}, lblReb1{this, "lblReb1"}, lblReb0{this, "lblReb0"};
    Cells lblHeld5{this, "lblHeld5"}, lblHeld4{this, "lblHeld4"}, lblHeld3{this, "lblHeld3"};
    Cells lblHeld2{this, "lblHeld2"}, lblHeld1{this, "lblHeld1"}, lblHeld0{this, "lblHeld0"};
    Cells lblDLD5{this, "lblDLD5"}, lblDLD4{this, "lblDLD4"}, lblDLD3{this, "lblDLD3"};
    Cells lblDLD2{this, "lblDLD2"}, lblDLD1{this, "lblDLD1"}, lblDLD0{this, "lblDLD0"};
    Cells lblDRD5{this, "lblDRD5"}, lblDRD4{this, "lblDRD4"}, lblDRD3{this, "lblDRD3"};
    Cells lblDRD2{this, "lblDRD2"}, lblDRD1{this, "lblDRD1"}, lblDRD0{this, "lblDRD0"};
    Cells lblDLW5{this, "lblDLW5"}, lblDLW4{this, "lblDLW4"}, lblDLW3{this, "lblDLW3"};
    Cells lblDLW2{this, "lblDLW2"}, lblDLW1{this, "lblDLW1"}, lblDLW0{this, "lblDLW0"};
    Cells lblDRW5{this, "lblDRW5"}, lblDRW4{this, "lblDRW4"}, lblDRW3{this, "lblDRW3"};
    Cells lblDRW2{this, "lblDRW2"}, lblDRW1{this, "lblDRW1"}, lblDRW0{this, "lblDRW0"};
    Cells lblDC5{this, "lblDC5"}, lblDC4{this, "lblDC4"}, lblDC3{this, "lblDC3"};
    Cells lblDC2{this, "lblDC2"}, lblDC1{this, "lblDC1"}, lblDC0{this, "lblDC0"};
    Cells lblOOP5{this, "lblOOP5"}, lblOOP4{this, "lblOOP4"}, lblOOP3{this, "lblOOP3"};
    Cells lblOOP2{this, "lblOOP2"}, lblOOP1{this, "lblOOP1"}, lblOOP0{this, "lblOOP0"};
    Cells lblStart{this, "lblStart"}, lblInjG{this, "lblInjG"}, lblAstG{this, "lblAstG"}, lblStatsG{this, "lblStatsG"};
    Cells lblInjuryG{this, "lblInjuryG"};  // GOALIESTATS GAMESINJ

    // Scratch list of the lineup seeding; keeps its items in the order added.
    ui::ListBox lstSkaters{this, "lstSkaters"};

    // Never seen: other windows press it to drop the store.
    ui::CommandButton cmdClose{this, "cmdClose"};

protected:
    RosterStore(Program& app, const std::string& caption);
    void cmdClose_Click();
};

// Writes a team into a store: the store first returns to its design values, so nothing of
// a team it held before survives; then lblTeam(0), the team cells, the skater slots with
// their injury counts and the goalie slots with theirs. It does not blank the "0"s: that
// is modeZero, which the caller runs as the last step of its load.
void WriteRoster(const RosterData& roster, RosterStore& store);
