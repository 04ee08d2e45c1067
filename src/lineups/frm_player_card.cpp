#include "lineups/frm_player_card.h"

#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"

namespace {

using C = FrmPlayerCard;
using S = RosterStore;
using Cells = FrmPlayerCard::Cells;
using Colours = FrmPlayerCard::Colours;

constexpr double kWidth = 5835, kHeight = 5265;
constexpr double kCellWidth = 735, kCellHeight = 315;
// The card's rows 1 to 14, from the top.
constexpr double kRow[15] = {0, 345, 660, 1000, 1335, 1660, 2000, 2320, 2650, 2990, 3310, 3640, 3970, 4310, 4620};
// The columns of rows 3 to 14: assists, even strength, the middle headings, power play,
// short-handed, and the values of the block on the right.
constexpr double kAst = 315, kEven = 1060, kMiddle = 1820, kPP = 2560, kSH = 3310, kRight = 4800;
constexpr ui::Color kGrey = 0xC0C0C0;

// The card's faces: the figures plain, the particulars narrow, the season's line italic.
constexpr ui::Color kText = ui::sys::WindowText;
const ui::ControlDesign kPlain{.font = ui::Font{"Arial", 12, true}, .align = ui::vbCenter, .fore = kText};
const ui::ControlDesign kNarrow{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbCenter, .fore = kText};
const ui::ControlDesign kNarrowLeft{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbLeftJustify, .fore = kText};
const ui::ControlDesign kNarrowRight{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbRightJustify, .fore = kText};
const ui::ControlDesign kItalicLeft{.font = ui::Font{"Arial Narrow", 12, true, true}, .align = ui::vbLeftJustify, .fore = kText};

// A value cell of the card's usual width.
ui::Rect At(double left, double top) { return {left, top, kCellWidth, kCellHeight}; }

// One cell of the card: element 0 of its array, white until a team's colours come (AST and
// BRK grey), filled from a store array.
FrmPlayerCard::Cell Shows(Cells C::*card, Cells S::*store, const ui::Rect& at, const ui::ControlDesign& look,
                          Colours colours = Colours::Design, ui::Color back = ui::vbWhite) {
    return {{.cells = card, .first = 0, .last = 0, .at = at, .look = look, .rest = back}, store, colours};
}
// A cell of fixed text that no store fills.
FrmPlayerCard::Cell Fixed(Cells C::*card, const char* caption, const ui::Rect& at, const ui::ControlDesign& look,
                          Colours colours) {
    FrmPlayerCard::Cell c = Shows(card, nullptr, at, look, colours);
    c.design.captions = {caption};
    return c;
}

}  // namespace

const std::vector<FrmPlayerCard::Cell>& FrmPlayerCard::cells() {
    static const std::vector<Cell> all = [] {
        std::vector<Cell> v = {
            Shows(&C::lblName, &S::lblName, {315, kRow[1], 3720, kCellHeight}, kNarrowLeft, Colours::NameRow),
            Shows(&C::lblInj, &S::lblInj, At(4050, kRow[1]), kNarrow, Colours::NameRow),
            Shows(&C::lblPos, &S::lblPos, At(4880, kRow[1]), kNarrow, Colours::NameRow),
            Shows(&C::lblTeam, &S::lblTeam, {315, kRow[2], 2220, kCellHeight}, kNarrowLeft, Colours::TeamRow),
            Shows(&C::lblSO, &S::lblSO, At(2550, kRow[2]), kNarrow, Colours::TeamRow),
            Fixed(&C::lblShift, "SHIFT ", {3300, kRow[2], 1455, kCellHeight}, kNarrowRight, Colours::TeamRow),
            Shows(&C::lblShiftRate, &S::lblShft, At(4760, kRow[2]), kNarrow, Colours::TeamRow),
            Shows(&C::lblFO, &S::lblFO, At(kMiddle, kRow[3]), kNarrow),
            Shows(&C::lblLP, &S::lblLP, At(kRight, kRow[3]), kPlain),
        };
        // Shot columns 5 down to 0, one card row each.
        struct ShotRow {
            Cells C::*ast, C::*even, C::*pp, C::*sh;
            Cells S::*sAst, S::*sEven, S::*sPP, S::*sSH;
        };
        const ShotRow shots[6] = {
            {&C::lblAst5, &C::lblEShot5, &C::lblPPShot5, &C::lblSHShot5, &S::lblAst5, &S::lblEven5, &S::lblPP5, &S::lblSH5},
            {&C::lblAst4, &C::lblEShot4, &C::lblPPShot4, &C::lblSHShot4, &S::lblAst4, &S::lblEven4, &S::lblPP4, &S::lblSH4},
            {&C::lblAst3, &C::lblEShot3, &C::lblPPShot3, &C::lblSHShot3, &S::lblAst3, &S::lblEven3, &S::lblPP3, &S::lblSH3},
            {&C::lblAst2, &C::lblEShot2, &C::lblPPShot2, &C::lblSHShot2, &S::lblAst2, &S::lblEven2, &S::lblPP2, &S::lblSH2},
            {&C::lblAst1, &C::lblEShot1, &C::lblPPShot1, &C::lblSHShot1, &S::lblAst1, &S::lblEven1, &S::lblPP1, &S::lblSH1},
            {&C::lblAst0, &C::lblEShot0, &C::lblPPShot0, &C::lblSHShot0, &S::lblAst0, &S::lblEven0, &S::lblPP0, &S::lblSH0},
        };
        for (int k = 0; k < 6; ++k) {
            const double top = kRow[4 + k];
            v.push_back(Shows(shots[k].ast, shots[k].sAst, At(kAst, top), kPlain));
            v.push_back(Shows(shots[k].even, shots[k].sEven, At(kEven, top), kPlain));
            v.push_back(Shows(shots[k].pp, shots[k].sPP, At(kPP, top), kPlain));
            v.push_back(Shows(shots[k].sh, shots[k].sSH, At(kSH, top), kPlain));
        }
        const std::vector<Cell> rest = {
            // The block on the right, rows 5 to 14 (row 4 stays empty).
            Shows(&C::lblDefRate, &S::lblDef, At(kRight, kRow[5]), kPlain),
            Shows(&C::lblTakeRate, &S::lblTake, At(kRight, kRow[6]), kPlain),
            Shows(&C::lblHitRate, &S::lblHit, At(kRight, kRow[7]), kPlain),
            Shows(&C::lblBlkRate, &S::lblBlk, At(kRight, kRow[8]), kPlain),
            Shows(&C::lblBrkRate, &S::lblBrk, At(kRight, kRow[9]), kPlain, Colours::Design, kGrey),
            Shows(&C::lblAstRate, &S::lblAst, At(kRight, kRow[10]), kPlain, Colours::Design, kGrey),
            Shows(&C::lblPenRate, &S::lblPen, At(kRight, kRow[11]), kPlain),
            Shows(&C::lblMajRate, &S::lblMaj, At(kRight, kRow[12]), kPlain),
            Shows(&C::lblMinRate, &S::lblMin, At(kRight, kRow[13]), kPlain),
            Shows(&C::lblMisRate, &S::lblMis, At(kRight, kRow[14]), kPlain),
            // Give, pass and assist ranges by strength; icing in the short-handed column only.
            Shows(&C::lblEGive, &S::lblEvenG, At(kEven, kRow[10]), kPlain),
            Shows(&C::lblPPGive, &S::lblPPG, At(kPP, kRow[10]), kPlain),
            Shows(&C::lblSHGive, &S::lblSHG, At(kSH, kRow[10]), kPlain),
            Shows(&C::lblEPass, &S::lblEvenP, At(kEven, kRow[11]), kPlain),
            Shows(&C::lblPPPass, &S::lblPPP, At(kPP, kRow[11]), kPlain),
            Shows(&C::lblSHPass, &S::lblSHP, At(kSH, kRow[11]), kPlain),
            Shows(&C::lblEAst, &S::lblEvenA, At(kEven, kRow[12]), kPlain),
            Shows(&C::lblPPAst, &S::lblPPA, At(kPP, kRow[12]), kPlain),
            Shows(&C::lblSHAst, &S::lblSHA, At(kSH, kRow[12]), kPlain),
            Shows(&C::lblIce, &S::lblIce, At(kSH, kRow[13]), kPlain),
            Shows(&C::lblStats, &S::lblStats, {kAst, kRow[14], kSH + kCellWidth - kAst, kCellHeight}, kItalicLeft),
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return all;
}

FrmPlayerCard::FrmPlayerCard(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Player Card-Skater",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kWidth,
              .height = kHeight,
              .back = ui::vbWhite});
    Design(Image1, {.at = {0, 0, kWidth, kHeight}, .picture = app.path("pictures/skatercard.png"), .overlay = true});
    for (const Cell& cell : cells()) cell.design.build(*this);
    Design(cmdClose, {.at = {2340, kHeight + 120, 1215, 495}, .caption = "Close", .visible = false});
    cmdClose.Click = [this] { Unload(); };
}

void FrmPlayerCard::fill(RosterStore& store, int s) {
    const ui::Color nameBack = lineup::TeamColour(store.lblCol1(1).Caption, ui::vbWhite);
    const ui::Color nameText = lineup::TeamColour(store.lblCol2(1).Caption, ui::sys::WindowText);
    const ui::Color teamBack = lineup::TeamColour(store.lblCol3(1).Caption, ui::vbWhite);
    const ui::Color teamText = lineup::TeamColour(store.lblCol4(1).Caption, ui::sys::WindowText);
    for (const Cell& cell : cells()) {
        ui::Label& l = cell.design.cell(*this, 0);
        if (cell.store) l.Caption = (store.*cell.store)(s).Caption;
        if (cell.colours == Colours::NameRow) {
            l.BackColor = nameBack;
            l.ForeColor = nameText;
        } else if (cell.colours == Colours::TeamRow) {
            l.BackColor = teamBack;
            l.ForeColor = teamText;
        }
    }
}
