#include "lineups/frm_player_card.h"

#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"

namespace {

using C = FrmPlayerCard;
using S = RosterStore;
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
const ui::ControlDesign kPlain{.font = ui::Font{"Arial", 12, true}, .align = ui::vbCenter};
const ui::ControlDesign kNarrow{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbCenter};
const ui::ControlDesign kNarrowLeft{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbLeftJustify};
const ui::ControlDesign kNarrowRight{.font = ui::Font{"Arial Narrow", 12, true}, .align = ui::vbRightJustify};
const ui::ControlDesign kItalicLeft{.font = ui::Font{"Arial Narrow", 12, true, true}, .align = ui::vbLeftJustify};

// A value cell of the card's usual width.
ui::Rect At(double left, double top) { return {left, top, kCellWidth, kCellHeight}; }

}  // namespace

const std::vector<FrmPlayerCard::Cell>& FrmPlayerCard::cells() {
    static const std::vector<Cell> all = [] {
        std::vector<Cell> v = {
            {&C::lblName, &S::lblName, {315, kRow[1], 3720, kCellHeight}, &kNarrowLeft, Colours::NameRow},
            {&C::lblInj, &S::lblInj, At(4050, kRow[1]), &kNarrow, Colours::NameRow},
            {&C::lblPos, &S::lblPos, At(4880, kRow[1]), &kNarrow, Colours::NameRow},
            {&C::lblTeam, &S::lblTeam, {315, kRow[2], 2220, kCellHeight}, &kNarrowLeft, Colours::TeamRow},
            {&C::lblSO, &S::lblSO, At(2550, kRow[2]), &kNarrow, Colours::TeamRow},
            {&C::lblShift, nullptr, {3300, kRow[2], 1455, kCellHeight}, &kNarrowRight, Colours::TeamRow},
            {&C::lblShiftRate, &S::lblShft, At(4760, kRow[2]), &kNarrow, Colours::TeamRow},
            {&C::lblFO, &S::lblFO, At(kMiddle, kRow[3]), &kNarrow, Colours::Design},
            {&C::lblLP, &S::lblLP, At(kRight, kRow[3]), &kPlain, Colours::Design},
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
            v.push_back({shots[k].ast, shots[k].sAst, At(kAst, top), &kPlain, Colours::Design});
            v.push_back({shots[k].even, shots[k].sEven, At(kEven, top), &kPlain, Colours::Design});
            v.push_back({shots[k].pp, shots[k].sPP, At(kPP, top), &kPlain, Colours::Design});
            v.push_back({shots[k].sh, shots[k].sSH, At(kSH, top), &kPlain, Colours::Design});
        }
        const std::vector<Cell> rest = {
            // The block on the right, rows 5 to 14 (row 4 stays empty).
            {&C::lblDefRate, &S::lblDef, At(kRight, kRow[5]), &kPlain, Colours::Design},
            {&C::lblTakeRate, &S::lblTake, At(kRight, kRow[6]), &kPlain, Colours::Design},
            {&C::lblHitRate, &S::lblHit, At(kRight, kRow[7]), &kPlain, Colours::Design},
            {&C::lblBlkRate, &S::lblBlk, At(kRight, kRow[8]), &kPlain, Colours::Design},
            {&C::lblBrkRate, &S::lblBrk, At(kRight, kRow[9]), &kPlain, Colours::Design},
            {&C::lblAstRate, &S::lblAst, At(kRight, kRow[10]), &kPlain, Colours::Design},
            {&C::lblPenRate, &S::lblPen, At(kRight, kRow[11]), &kPlain, Colours::Design},
            {&C::lblMajRate, &S::lblMaj, At(kRight, kRow[12]), &kPlain, Colours::Design},
            {&C::lblMinRate, &S::lblMin, At(kRight, kRow[13]), &kPlain, Colours::Design},
            {&C::lblMisRate, &S::lblMis, At(kRight, kRow[14]), &kPlain, Colours::Design},
            // Give, pass and assist ranges by strength; icing in the short-handed column only.
            {&C::lblEGive, &S::lblEvenG, At(kEven, kRow[10]), &kPlain, Colours::Design},
            {&C::lblPPGive, &S::lblPPG, At(kPP, kRow[10]), &kPlain, Colours::Design},
            {&C::lblSHGive, &S::lblSHG, At(kSH, kRow[10]), &kPlain, Colours::Design},
            {&C::lblEPass, &S::lblEvenP, At(kEven, kRow[11]), &kPlain, Colours::Design},
            {&C::lblPPPass, &S::lblPPP, At(kPP, kRow[11]), &kPlain, Colours::Design},
            {&C::lblSHPass, &S::lblSHP, At(kSH, kRow[11]), &kPlain, Colours::Design},
            {&C::lblEAst, &S::lblEvenA, At(kEven, kRow[12]), &kPlain, Colours::Design},
            {&C::lblPPAst, &S::lblPPA, At(kPP, kRow[12]), &kPlain, Colours::Design},
            {&C::lblSHAst, &S::lblSHA, At(kSH, kRow[12]), &kPlain, Colours::Design},
            {&C::lblIce, &S::lblIce, At(kSH, kRow[13]), &kPlain, Colours::Design},
            {&C::lblStats, &S::lblStats, {kAst, kRow[14], kSH + kCellWidth - kAst, kCellHeight}, &kItalicLeft,
             Colours::Design},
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
    for (const Cell& cell : cells())
        Design((this->*cell.card).add(0), *cell.look, {.at = cell.at, .back = ui::vbWhite, .fore = ui::sys::WindowText});
    Design(lblAstRate(0), {.back = kGrey});
    Design(lblBrkRate(0), {.back = kGrey});
    Design(lblShift(0), {.caption = "SHIFT "});
    Design(cmdClose, {.at = {2340, kHeight + 120, 1215, 495}, .caption = "Close", .visible = false});
    cmdClose.Click = [this] { Unload(); };
}

void FrmPlayerCard::fill(RosterStore& store, int s) {
    const ui::Color nameBack = lineup::TeamColour(store.lblCol1(1).Caption, ui::vbWhite);
    const ui::Color nameText = lineup::TeamColour(store.lblCol2(1).Caption, ui::sys::WindowText);
    const ui::Color teamBack = lineup::TeamColour(store.lblCol3(1).Caption, ui::vbWhite);
    const ui::Color teamText = lineup::TeamColour(store.lblCol4(1).Caption, ui::sys::WindowText);
    for (const Cell& cell : cells()) {
        ui::Label& l = (this->*cell.card)(0);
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
