#include "teamtools/frm_ratings.h"

#include "platform/ui/design.h"

namespace {

using W = FrmRatings;
using S = RosterStore;
using CardRow = FrmRatings::CardRow;

constexpr ui::Color kChosen = 0xE0E0E0;     // the name clicked last in each list
constexpr ui::Color kGreyCell = 0xC0C0C0;   // the grey BRK and AST rows of the skater card
constexpr ui::Color kCellBack = ui::vbWhite, kCellFore = ui::sys::ButtonText;

// Three columns: the file and team lists, the team's panel, the two cards one above the
// other. The panel is the trade window's: its picture bands over the skater and goalie names.
constexpr double kListLeft = 120, kListWidth = 2400;
constexpr double kPanelLeft = 2640, kPanelWidth = 2520, kPanelHeight = 8400;
constexpr double kCellInset = 120, kNameWidth = kPanelWidth - 2 * kCellInset;
constexpr double kNameStep = 255, kNameHeight = 240;
constexpr double kSkatersTop = 1200, kGoaliesTop = 7680;
constexpr double kCardLeft = kPanelLeft + kPanelWidth + 120;
constexpr double kSkaterCardTop = 120, kCardHeight = 5265;
constexpr double kSkaterCardWidth = 5835, kGoalieCardWidth = 5820;
constexpr double kGoalieCardTop = kSkaterCardTop + kCardHeight + 120;
constexpr double kWidth = kCardLeft + kSkaterCardWidth + 120, kHeight = kGoalieCardTop + kCardHeight + 120;

const ui::Font kNameFont{.Name = "Arial Narrow", .Size = 9, .Bold = true};
const ui::Font kBold{.Bold = true};

// The cards' faces, as the game's cards have them: figures plain, particulars narrow, the
// season's line italic.
const ui::ControlDesign kPlain{.font = ui::Font{"Arial", 12, true}, .align = ui::vbCenter};
const ui::ControlDesign kNarrow{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbCenter};
const ui::ControlDesign kNarrowLeft{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbLeftJustify};
const ui::ControlDesign kNarrowRight{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbRightJustify};
const ui::ControlDesign kItalicLeft{.font = ui::Font{"Arial Narrow", 12, true, true}, .align = ui::vbLeftJustify};

// The cell places of the two blank-card pictures (the game's card windows stand on the
// same pictures), in twips from each card's corner.
constexpr double kCellWidth = 735, kCellHeight = 315;
constexpr double kRow[15] = {0, 345, 660, 1000, 1335, 1660, 2000, 2320, 2650, 2990, 3310, 3640, 3970, 4310, 4620};
constexpr double kAstColumn = 315, kEven = 1060, kMiddle = 1820, kPP = 2560, kSH = 3310, kRight = 4800;
ui::Rect At(double left, double top) { return {left, top, kCellWidth, kCellHeight}; }

// The save grid's columns 0..5: 5, 4, 3 on the left, the row captions, then 2, 1, 0.
constexpr double kSaveLeft[6] = {4810, 4060, 3320, 1820, 1060, 315};
constexpr double kSaveTop[9] = {1670, 2000, 2320, 2650, 2990, 3320, 3640, 3970, 4310};

// The single ratings of a skater that show "0" where the store holds nothing.
constexpr ui::Array<ui::Label> W::*kZeroShown[] = {&W::lblLP,      &W::lblDefRate, &W::lblTakeRate, &W::lblHitRate,
                                                   &W::lblBlkRate, &W::lblBrkRate, &W::lblAstRate};

// A list of names in one column of the panel, under the picture's band.
ui::Row<W> Names(ui::Array<ui::Label> W::*cells, int slots, double top) {
    return {.cells = cells,
            .first = 1,
            .last = slots,
            .at = {kPanelLeft + kCellInset, top, kNameWidth, kNameHeight},
            .step = {.y = kNameStep},
            .look = {.font = kNameFont},
            .rest = LeagueTool::kRestBack};
}
const ui::Row<W> kSkaters = Names(&W::lblName, RosterStore::kSkaterSlots, kSkatersTop);
const ui::Row<W> kGoalies = Names(&W::lblNameG, RosterStore::kGoalieSlots, kGoaliesTop);

const ui::Row<W>& NameRow(bool skaters) { return skaters ? kSkaters : kGoalies; }

}  // namespace

const std::vector<FrmRatings::CardCell>& FrmRatings::skaterCard() {
    static const std::vector<CardCell> all = [] {
        std::vector<CardCell> v = {
            {&W::lblName, kSkaterCardName, &S::lblName, {315, kRow[1], 3720, kCellHeight}, &kNarrowLeft, CardRow::Name},
            {&W::lblInj, 0, &S::lblInj, At(4050, kRow[1]), &kNarrow, CardRow::Name},
            {&W::lblPos, 0, &S::lblPos, At(4880, kRow[1]), &kNarrow, CardRow::Name},
            {&W::lblTeam, 0, &S::lblTeam, {315, kRow[2], 2220, kCellHeight}, &kNarrowLeft, CardRow::Team},
            {&W::lblSO, 0, &S::lblSO, At(2550, kRow[2]), &kNarrow, CardRow::Team},
            {&W::lblShift, 0, nullptr, {3300, kRow[2], 1455, kCellHeight}, &kNarrowRight, CardRow::Team},
            {&W::lblShiftRate, 0, &S::lblShft, At(4760, kRow[2]), &kNarrow, CardRow::Team},
            {&W::lblFO, 0, &S::lblFO, At(kMiddle, kRow[3]), &kNarrow, CardRow::Plain},
            {&W::lblLP, 0, &S::lblLP, At(kRight, kRow[3]), &kPlain, CardRow::Plain},
        };
        // Shot rows 5 down to 0: assists, then the shots at each strength.
        struct ShotRow {
            Cells W::*ast, W::*even, W::*pp, W::*sh;
            S::Cells S::*sAst, S::*sEven, S::*sPP, S::*sSH;
        };
        const ShotRow shots[6] = {
            {&W::lblAst5, &W::lblEShot5, &W::lblPPShot5, &W::lblSHShot5, &S::lblAst5, &S::lblEven5, &S::lblPP5, &S::lblSH5},
            {&W::lblAst4, &W::lblEShot4, &W::lblPPShot4, &W::lblSHShot4, &S::lblAst4, &S::lblEven4, &S::lblPP4, &S::lblSH4},
            {&W::lblAst3, &W::lblEShot3, &W::lblPPShot3, &W::lblSHShot3, &S::lblAst3, &S::lblEven3, &S::lblPP3, &S::lblSH3},
            {&W::lblAst2, &W::lblEShot2, &W::lblPPShot2, &W::lblSHShot2, &S::lblAst2, &S::lblEven2, &S::lblPP2, &S::lblSH2},
            {&W::lblAst1, &W::lblEShot1, &W::lblPPShot1, &W::lblSHShot1, &S::lblAst1, &S::lblEven1, &S::lblPP1, &S::lblSH1},
            {&W::lblAst0, &W::lblEShot0, &W::lblPPShot0, &W::lblSHShot0, &S::lblAst0, &S::lblEven0, &S::lblPP0, &S::lblSH0},
        };
        for (int k = 0; k < 6; ++k) {
            const double top = kRow[4 + k];
            v.push_back({shots[k].ast, 0, shots[k].sAst, At(kAstColumn, top), &kPlain, CardRow::Plain});
            v.push_back({shots[k].even, 0, shots[k].sEven, At(kEven, top), &kPlain, CardRow::Plain});
            v.push_back({shots[k].pp, 0, shots[k].sPP, At(kPP, top), &kPlain, CardRow::Plain});
            v.push_back({shots[k].sh, 0, shots[k].sSH, At(kSH, top), &kPlain, CardRow::Plain});
        }
        const std::vector<CardCell> rest = {
            // The single ratings on the right, rows 5 to 14.
            {&W::lblDefRate, 0, &S::lblDef, At(kRight, kRow[5]), &kPlain, CardRow::Plain},
            {&W::lblTakeRate, 0, &S::lblTake, At(kRight, kRow[6]), &kPlain, CardRow::Plain},
            {&W::lblHitRate, 0, &S::lblHit, At(kRight, kRow[7]), &kPlain, CardRow::Plain},
            {&W::lblBlkRate, 0, &S::lblBlk, At(kRight, kRow[8]), &kPlain, CardRow::Plain},
            {&W::lblBrkRate, 0, &S::lblBrk, At(kRight, kRow[9]), &kPlain, CardRow::Plain},
            {&W::lblAstRate, 0, &S::lblAst, At(kRight, kRow[10]), &kPlain, CardRow::Plain},
            {&W::lblPenRate, 0, &S::lblPen, At(kRight, kRow[11]), &kPlain, CardRow::Plain},
            {&W::lblMajRate, 0, &S::lblMaj, At(kRight, kRow[12]), &kPlain, CardRow::Plain},
            {&W::lblMinRate, 0, &S::lblMin, At(kRight, kRow[13]), &kPlain, CardRow::Plain},
            {&W::lblMisRate, 0, &S::lblMis, At(kRight, kRow[14]), &kPlain, CardRow::Plain},
            // Give, pass and assist ranges by strength; icing in the short-handed column.
            {&W::lblEGive, 0, &S::lblEvenG, At(kEven, kRow[10]), &kPlain, CardRow::Plain},
            {&W::lblPPGive, 0, &S::lblPPG, At(kPP, kRow[10]), &kPlain, CardRow::Plain},
            {&W::lblSHGive, 0, &S::lblSHG, At(kSH, kRow[10]), &kPlain, CardRow::Plain},
            {&W::lblEPass, 0, &S::lblEvenP, At(kEven, kRow[11]), &kPlain, CardRow::Plain},
            {&W::lblPPPass, 0, &S::lblPPP, At(kPP, kRow[11]), &kPlain, CardRow::Plain},
            {&W::lblSHPass, 0, &S::lblSHP, At(kSH, kRow[11]), &kPlain, CardRow::Plain},
            {&W::lblEAst, 0, &S::lblEvenA, At(kEven, kRow[12]), &kPlain, CardRow::Plain},
            {&W::lblPPAst, 0, &S::lblPPA, At(kPP, kRow[12]), &kPlain, CardRow::Plain},
            {&W::lblSHAst, 0, &S::lblSHA, At(kSH, kRow[12]), &kPlain, CardRow::Plain},
            {&W::lblIce, 0, &S::lblIce, At(kSH, kRow[13]), &kPlain, CardRow::Plain},
            {&W::lblStats, 0, &S::lblStats, {kAstColumn, kRow[14], kSH + kCellWidth - kAstColumn, kCellHeight},
             &kItalicLeft, CardRow::Plain},
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return all;
}

const std::vector<FrmRatings::CardCell>& FrmRatings::goalieCard() {
    static const std::vector<CardCell> all = [] {
        std::vector<CardCell> v = {
            {&W::lblName, kGoalieCardName, &S::lblNameG, {315, 345, 3720, kCellHeight}, &kNarrowLeft, CardRow::Name},
            {&W::lblInj, 1, &S::lblInjG, {4035, 345, 750, kCellHeight}, &kNarrow, CardRow::Name},
            {&W::lblPos, 1, &S::lblPosG, {4790, 345, 750, kCellHeight}, &kNarrow, CardRow::Name},
            {&W::lblTeam, 2, &S::lblTeamG, {315, 660, 2280, kCellHeight}, &kNarrowLeft, CardRow::Team},
            {&W::lblSO, 1, &S::lblSOG, {2600, 660, 750, kCellHeight}, &kNarrow, CardRow::Team},
            {&W::lblAst, 0, nullptr, {3350, 660, 1470, kCellHeight}, &kNarrowRight, CardRow::Team},
            {&W::lblAstRate, 1, &S::lblAstG, {4815, 660, 720, kCellHeight}, &kNarrow, CardRow::Team},
            {&W::lblPen, 0, &S::lblPenG, {315, 1005, 5220, kCellHeight}, &kNarrow, CardRow::Plain},
        };
        struct SaveRow {
            Cells W::*card;
            S::Cells S::*store[6];  // shot columns 0..5
        };
        const SaveRow rows[9] = {
            {&W::lblGoalRate, {&S::lblGoal0, &S::lblGoal1, &S::lblGoal2, &S::lblGoal3, &S::lblGoal4, &S::lblGoal5}},
            {&W::lblRebRate, {&S::lblReb0, &S::lblReb1, &S::lblReb2, &S::lblReb3, &S::lblReb4, &S::lblReb5}},
            {&W::lblHeldRate, {&S::lblHeld0, &S::lblHeld1, &S::lblHeld2, &S::lblHeld3, &S::lblHeld4, &S::lblHeld5}},
            {&W::lblDLDRate, {&S::lblDLD0, &S::lblDLD1, &S::lblDLD2, &S::lblDLD3, &S::lblDLD4, &S::lblDLD5}},
            {&W::lblDRDRate, {&S::lblDRD0, &S::lblDRD1, &S::lblDRD2, &S::lblDRD3, &S::lblDRD4, &S::lblDRD5}},
            {&W::lblDLWRate, {&S::lblDLW0, &S::lblDLW1, &S::lblDLW2, &S::lblDLW3, &S::lblDLW4, &S::lblDLW5}},
            {&W::lblDRWRate, {&S::lblDRW0, &S::lblDRW1, &S::lblDRW2, &S::lblDRW3, &S::lblDRW4, &S::lblDRW5}},
            {&W::lblDCRate, {&S::lblDC0, &S::lblDC1, &S::lblDC2, &S::lblDC3, &S::lblDC4, &S::lblDC5}},
            {&W::lblOOPRate, {&S::lblOOP0, &S::lblOOP1, &S::lblOOP2, &S::lblOOP3, &S::lblOOP4, &S::lblOOP5}},
        };
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c <= 5; ++c)
                v.push_back({rows[r].card, c, rows[r].store[c],
                             {kSaveLeft[c], kSaveTop[r], c == 0 ? 720.0 : kCellWidth, kCellHeight}, &kPlain,
                             CardRow::Plain});
        v.push_back({&W::lblStats, 1, &S::lblStatsG, {310, 4630, 5220, 300}, &kItalicLeft, CardRow::Plain});
        return v;
    }();
    return all;
}

FrmRatings::FrmRatings(Program& a) : LeagueTool(a, {}) {
    SetFrame({.caption = "Player Ratings", .border = ui::vbFixedSingle, .maxButton = false, .width = kWidth, .height = kHeight});

    // The pictures first: the panel's names and the cards' cells lie over them.
    Design(Image1.add(0), {.at = {kPanelLeft, 120, kPanelWidth, kPanelHeight},
                           .picture = app.path("pictures/tradeteam.png"), .overlay = true});
    Design(Image1.add(1), {.at = {kCardLeft, kSkaterCardTop, kSkaterCardWidth, kCardHeight},
                           .picture = app.path("pictures/skatercard.png"), .overlay = true});
    Design(Image1.add(2), {.at = {kCardLeft, kGoalieCardTop, kGoalieCardWidth, kCardHeight},
                           .picture = app.path("pictures/goaliecard.png"), .overlay = true});

    const ui::ControlDesign heading{.font = kBold, .align = ui::vbCenter, .back = 0xC0C0C0, .fore = 0xC00000};
    Design(Label26, heading, {.at = {kListLeft, 120, kListWidth, 255}, .caption = "Select Data File"});
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {kListLeft, 375, kListWidth, 3000}});
    // The chosen file's name, never shown.
    Design(txtDataFile, {.at = {kListLeft, 3120, kListWidth, 285}, .visible = false});
    Design(Label27, heading, {.at = {kListLeft, 3495, kListWidth, 255}, .caption = "Choose Team"});
    Design(lstTeams, {.at = {kListLeft, 3750, kListWidth, kHeight - 120 - 3750}});

    Label1.addRange(0, 1);
    Design(Label1(0), {.at = {kPanelLeft + kCellInset, 240, kNameWidth, 255}, .caption = "TEAM", .font = kBold,
                       .align = ui::vbCenter, .back = kRestBack, .fore = kRestFore});
    Design(Label1(1), {.at = {kPanelLeft, 8640, kPanelWidth, 480}, .caption = "Click Player's name to view his ratings",
                       .font = kBold, .align = ui::vbCenter, .wordWrap = true});
    Design(lblTeam.add(1), {.at = {kPanelLeft + kCellInset, 495, kNameWidth, 315}, .font = ui::Font{.Size = 9.75, .Bold = true},
                            .align = ui::vbCenter, .back = kRestBack, .fore = kRestFore});
    kSkaters.build(*this);
    kGoalies.build(*this);
    // Names from the league file keep to one line, cut with an ellipsis when too long.
    lblTeam(1).Ellipsis = true;
    for (Cells* names : {&lblName, &lblNameG}) names->each([](int, ui::Label& l) { l.Ellipsis = true; });

    const ui::Grid skaterGrid{.left = kCardLeft, .top = kSkaterCardTop};
    const ui::Grid goalieGrid{.left = kCardLeft, .top = kGoalieCardTop};
    for (const auto& [card, grid] : {std::pair{&skaterCard(), skaterGrid}, std::pair{&goalieCard(), goalieGrid}})
        for (const CardCell& cell : *card) {
            ui::Label& l = (this->*cell.cells).add(cell.index);
            Design(l, *cell.look, {.at = grid.place(cell.at), .back = kCellBack, .fore = kCellFore});
            l.Ellipsis = true;
        }
    Design(lblShift(0), {.caption = "SHIFT "});
    Design(lblAst(0), {.caption = "AST   "});
    Design(lblBrkRate(0), {.back = kGreyCell});
    Design(lblAstRate(0), {.back = kGreyCell});

    usePanel(Side::Away, {Label1(0), lblTeam(1), lblName, lblNameG});
    useTeamList(lstTeams, Side::Away);
    // The skater list's click is also the click of both cards' name cells (one array).
    lblName.Click = [this](int i) { nameClicked(Kind::Skater, lblName(i)); };
    lblNameG.Click = [this](int j) { nameClicked(Kind::Goalie, lblNameG(j)); };
}

void FrmRatings::teamChosen(Side) { modeClear(); }
void FrmRatings::fileReset() { modeClear(); }

void FrmRatings::modeClear() {
    for (const std::vector<CardCell>* card : {&skaterCard(), &goalieCard()})
        for (const CardCell& cell : *card) {
            ui::Label& l = (this->*cell.cells)(cell.index);
            if (cell.store) l.Caption.clear();
            if (cell.row != CardRow::Plain) {
                l.BackColor = kCellBack;
                l.ForeColor = kCellFore;
            }
        }
}

void FrmRatings::nameClicked(Kind kind, ui::Label& clicked) {
    const bool skater = kind == Kind::Skater;
    NameRow(skater).toRest(*this);
    clicked.BackColor = kChosen;
    const std::string name = clicked.Caption;
    if (name.empty()) return;

    // Every slot holding the name fills the card again, so the highest of them shows.
    RosterStore& store = rosterStore(Side::Away);
    const int slots = skater ? RosterStore::kSkaterSlots : RosterStore::kGoalieSlots;
    for (int s = 1; s <= slots; ++s)
        if ((skater ? store.lblName(s) : store.lblNameG(s)).Caption == name) fill(kind, s);

    // Where the store holds nothing a skater's single ratings read "0"; a goalie's save
    // results never do, the DRW row included, which the store keeps unblanked.
    if (skater) {
        for (Cells W::*cells : kZeroShown)
            if ((this->*cells)(0).Caption.empty()) (this->*cells)(0).Caption = "0";
    } else {
        for (int k = 0; k <= 5; ++k)
            if (lblDRWRate(k).Caption == "0") lblDRWRate(k).Caption.clear();
    }
}

void FrmRatings::fill(Kind kind, int slot) {
    RosterStore& store = rosterStore(Side::Away);
    // A literal that gives no colour paints the cell's own design colours.
    const ui::Color nameBack = TeamColourOr(store.lblCol1(1).Caption, kCellBack);
    const ui::Color nameFore = TeamColourOr(store.lblCol2(1).Caption, kCellFore);
    const ui::Color teamBack = TeamColourOr(store.lblCol3(1).Caption, kCellBack);
    const ui::Color teamFore = TeamColourOr(store.lblCol4(1).Caption, kCellFore);
    for (const CardCell& cell : kind == Kind::Skater ? skaterCard() : goalieCard()) {
        ui::Label& l = (this->*cell.cells)(cell.index);
        if (cell.store) l.Caption = (store.*cell.store)(slot).Caption;
        if (cell.row == CardRow::Name) {
            l.BackColor = nameBack;
            l.ForeColor = nameFore;
        } else if (cell.row == CardRow::Team) {
            l.BackColor = teamBack;
            l.ForeColor = teamFore;
        }
    }
}
