/*
 * Ties each SKATERS and GOALIES column of the data file to the store array it fills, and uses
 * those tables in both directions. The constructor makes the slots of every listed array,
 * columnNames gives the loader the names to read, WriteRoster copies a read team into the cells by
 * position, and modeZero blanks the "0"s of the flagged arrays. Both tables are function-local
 * statics built once, so the order the loader reads is the order WriteRoster indexes. WriteRoster
 * resets the store first, so a team with fewer rows leaves no earlier players in the later slots.
 */
#include "league/roster_store.h"

#include "app/program.h"

namespace {

using S = RosterStore;

// Skater slot 17's name is created as one blank, not "": the readers of the store, which
// take every name that is not "" for a player, see it so in a team of 16 or fewer.
constexpr int kBlankNameSlot = 17;

}  // namespace

// Position in this list is position in every RosterData::skaters row: value c of a row lands in
// the array of entry c.
const std::vector<RosterStore::Column>& RosterStore::skaterColumns() {
    static const std::vector<Column> columns = {
        {"NAME", &S::lblName, true},   {"TEAM", &S::lblTeam, true},   {"POS", &S::lblPos, true},
        {"SHFT", &S::lblShft, true},   {"SO", &S::lblSO, true},       {"FO", &S::lblFO, true},
        {"AST5", &S::lblAst5, true},   {"AST4", &S::lblAst4, true},   {"AST3", &S::lblAst3, true},
        {"AST2", &S::lblAst2, true},   {"AST1", &S::lblAst1, true},   {"AST0", &S::lblAst0, true},
        {"EVEN5", &S::lblEven5, true}, {"EVEN4", &S::lblEven4, true}, {"EVEN3", &S::lblEven3, true},
        {"EVEN2", &S::lblEven2, true}, {"EVEN1", &S::lblEven1, true}, {"EVEN0", &S::lblEven0, true},
        {"EVENG", &S::lblEvenG, true}, {"EVENP", &S::lblEvenP, true}, {"EVENA", &S::lblEvenA, true},
        {"PP5", &S::lblPP5, true},     {"PP4", &S::lblPP4, true},     {"PP3", &S::lblPP3, true},
        {"PP2", &S::lblPP2, true},     {"PP1", &S::lblPP1, true},     {"PP0", &S::lblPP0, true},
        {"PPG", &S::lblPPG, true},     {"PPP", &S::lblPPP, true},     {"PPA", &S::lblPPA, true},
        {"SH5", &S::lblSH5, true},     {"SH4", &S::lblSH4, true},     {"SH3", &S::lblSH3, true},
        {"SH2", &S::lblSH2, true},     {"SH1", &S::lblSH1, true},     {"SH0", &S::lblSH0, true},
        {"SHG", &S::lblSHG, true},     {"SHP", &S::lblSHP, true},     {"SHA", &S::lblSHA, true},
        {"ICE", &S::lblIce, true},     {"LP", &S::lblLP, true},       {"DEF", &S::lblDef, true},
        {"TAKE", &S::lblTake, true},   {"HIT", &S::lblHit, true},     {"BLK", &S::lblBlk, true},
        {"BRK", &S::lblBrk, true},     {"AST", &S::lblAst, true},     {"PEN", &S::lblPen, true},
        {"MAJ", &S::lblMaj, true},     {"MIN", &S::lblMin, true},     {"MIS", &S::lblMis, true},
        {"PPRANK", &S::lblPPRank, true}, {"SHRANK", &S::lblSHRank, true},
        {"INJ", &S::lblInj, false},    {"STATS", &S::lblStats, false},
    };
    return columns;
}

const std::vector<RosterStore::Column>& RosterStore::goalieColumns() {
    static const std::vector<Column> columns = [] {
        // The five fixed columns come first; the result families follow, then START, INJ, AST and
        // STATS, which makes 5 + 54 + 4 cells per goalie.
        std::vector<Column> c = {
            {"NAME", &S::lblNameG, true}, {"TEAM", &S::lblTeamG, true}, {"POS", &S::lblPosG, true},
            {"SO", &S::lblSOG, true},     {"PEN", &S::lblPenG, true},
        };
        // Result families by shot column; index 0 is column 5. The DRW family keeps its
        // "0"s: the board and the goalie card blank their own copies of it.
        struct Family {
            const char* prefix;
            // The family's arrays for shot columns 5, 4, 3, 2, 1, 0, in that order.
            Cells RosterStore::*cells[6];
            bool blanked;
        };
        static const Family families[] = {
            {"GOAL", {&S::lblGoal5, &S::lblGoal4, &S::lblGoal3, &S::lblGoal2, &S::lblGoal1, &S::lblGoal0}, true},
            {"REB", {&S::lblReb5, &S::lblReb4, &S::lblReb3, &S::lblReb2, &S::lblReb1, &S::lblReb0}, true},
            {"HELD", {&S::lblHeld5, &S::lblHeld4, &S::lblHeld3, &S::lblHeld2, &S::lblHeld1, &S::lblHeld0}, true},
            {"DLD", {&S::lblDLD5, &S::lblDLD4, &S::lblDLD3, &S::lblDLD2, &S::lblDLD1, &S::lblDLD0}, true},
            {"DRD", {&S::lblDRD5, &S::lblDRD4, &S::lblDRD3, &S::lblDRD2, &S::lblDRD1, &S::lblDRD0}, true},
            {"DLW", {&S::lblDLW5, &S::lblDLW4, &S::lblDLW3, &S::lblDLW2, &S::lblDLW1, &S::lblDLW0}, true},
            {"DRW", {&S::lblDRW5, &S::lblDRW4, &S::lblDRW3, &S::lblDRW2, &S::lblDRW1, &S::lblDRW0}, false},
            {"DC", {&S::lblDC5, &S::lblDC4, &S::lblDC3, &S::lblDC2, &S::lblDC1, &S::lblDC0}, true},
            {"OOP", {&S::lblOOP5, &S::lblOOP4, &S::lblOOP3, &S::lblOOP2, &S::lblOOP1, &S::lblOOP0}, true},
        };
        // Shot column is the outer loop and family the inner one: k = 0 pushes GOAL5, REB5, ...
        // OOP5, and k = 5 pushes GOAL0 ... OOP0. That gives 9 families by 6 columns, 54 entries
        // between PEN and START.
        for (int k = 0; k < 6; ++k)
            for (const Family& f : families) c.push_back({f.prefix + std::to_string(5 - k), f.cells[k], f.blanked});
        c.push_back({"START", &S::lblStart, true});
        c.push_back({"INJ", &S::lblInjG, false});
        c.push_back({"AST", &S::lblAstG, false});
        c.push_back({"STATS", &S::lblStatsG, false});
        return c;
    }();
    return columns;
}

// Built from the two column tables, so the names the loader reads match WriteRoster's positions
// one for one.
const RosterColumns& RosterStore::columnNames() {
    static const RosterColumns names = [] {
        RosterColumns n;
        for (const Column& c : skaterColumns()) n.skaters.push_back(c.name);
        for (const Column& c : goalieColumns()) n.goalies.push_back(c.name);
        return n;
    }();
    return names;
}

RosterStore::RosterStore(Program& app, const std::string& caption) : ui::Form(app) {
    Caption = caption;
    // lblTeam gets its element 0 here; the TEAM entry of the skater loop below adds its elements
    // 1..24.
    lblTeam.add(0);
    for (Cells* a : {&lblTeamName, &lblCol1, &lblCol2, &lblCol3, &lblCol4}) a->add(1);
    // Every listed array gets elements 1..24 (1..3 for goalies); the injury arrays are not in the
    // tables and get theirs separately.
    for (const Column& c : skaterColumns()) (this->*c.cells).addRange(1, kSkaterSlots);
    lblInjury.addRange(1, kSkaterSlots);
    for (const Column& c : goalieColumns()) (this->*c.cells).addRange(1, kGoalieSlots);
    lblInjuryG.addRange(1, kGoalieSlots);
    // The blank that the readers of the store take for a name in a team of 16 or fewer.
    lblName(kBlankNameSlot).Caption = " ";
    cmdClose.Caption = "Close";
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void RosterStore::cmdClose_Click() { Unload(); }

void RosterStore::modeZero() {
    auto blank = [](ui::Label& cell) {
        // Only an exact "0" is blanked: "00" or " 0" stay as they are.
        if (cell.Caption == "0") cell.Caption = "";
    };
    // Every slot is checked, including slots this load left empty, whose "" is untouched.
    for (int i = 1; i <= kSkaterSlots; ++i)
        for (const Column& c : skaterColumns())
            if (c.blanked) blank((this->*c.cells)(i));
    for (int j = 1; j <= kGoalieSlots; ++j)
        for (const Column& c : goalieColumns())
            if (c.blanked) blank((this->*c.cells)(j));
}

void RosterStore::resetToDesign() {
    // Elements are cleared, not removed, so the slots made by the constructor stay.
    auto clear = [](Cells& a) { a.each([](int, ui::Label& l) { l.Caption.clear(); }); };
    lblID.Caption.clear();
    for (Cells* a : {&lblTeam, &lblTeamName, &lblCol1, &lblCol2, &lblCol3, &lblCol4, &lblInjury, &lblInjuryG}) clear(*a);
    for (const Column& c : skaterColumns()) clear(this->*c.cells);
    for (const Column& c : goalieColumns()) clear(this->*c.cells);
    // Restores the design value of slot 17, which the clear above turned into "".
    lblName(kBlankNameSlot).Caption = " ";
    // Only a store whose songCell returns a label has an anthem to clear.
    if (ui::Label* song = songCell()) song->Caption.clear();
    // The lineup seeding's scratch list is emptied too, so it starts from nothing for the new
    // team.
    lstSkaters.Clear();
}

void WriteRoster(const RosterData& r, RosterStore& store) {
    // Without this reset a team of 20 skaters would keep slots 21..24 of the team held before.
    store.resetToDesign();
    store.lblTeam(0).Caption = r.chosenName;
    store.lblID.Caption = r.id;
    store.lblTeamName(1).Caption = r.teamName;
    store.lblCol1(1).Caption = r.col1;
    store.lblCol2(1).Caption = r.col2;
    store.lblCol3(1).Caption = r.col3;
    store.lblCol4(1).Caption = r.col4;
    if (ui::Label* song = store.songCell()) song->Caption = r.song;

    const auto& skaterColumns = RosterStore::skaterColumns();
    // Only the read rows are written. Each row must hold one value per entry of skaterColumns,
    // which holds when the loader read columnNames().skaters.
    for (size_t k = 0; k < r.skaters.size(); ++k)
        for (size_t c = 0; c < skaterColumns.size(); ++c) (store.*skaterColumns[c].cells)(int(k) + 1).Caption = r.skaters[k][c];
    // Injury counts come from their own SKATERSTATS pass and are written in table order to slots
    // 1, 2, ..., independent of the SKATERS rows.
    for (size_t k = 0; k < r.skaterInjuries.size(); ++k) store.lblInjury(int(k) + 1).Caption = r.skaterInjuries[k];

    const auto& goalieColumns = RosterStore::goalieColumns();
    // The same copy for goalies: row k goes to slot k + 1, at most three rows as the loader
    // allows.
    for (size_t k = 0; k < r.goalies.size(); ++k)
        for (size_t c = 0; c < goalieColumns.size(); ++c) (store.*goalieColumns[c].cells)(int(k) + 1).Caption = r.goalies[k][c];
    for (size_t k = 0; k < r.goalieInjuries.size(); ++k) store.lblInjuryG(int(k) + 1).Caption = r.goalieInjuries[k];
}
