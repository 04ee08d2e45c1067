#include "lineups/frm_player_card.h"

#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"

namespace {

using C = FrmPlayerCard;
using S = RosterStore;
using Face = FrmPlayerCard::Face;
using Colours = FrmPlayerCard::Colours;

constexpr double kWidth = 5835, kHeight = 5265;
constexpr double kCellWidth = 735, kCellHeight = 315;
// The card's rows 1 to 14, from the top.
constexpr double kRow[15] = {0, 345, 660, 1000, 1335, 1660, 2000, 2320, 2650, 2990, 3310, 3640, 3970, 4310, 4620};
// The columns of rows 3 to 14: assists, even strength, the middle headings, power play,
// short-handed, and the values of the block on the right.
constexpr double kAst = 315, kEven = 1060, kMiddle = 1820, kPP = 2560, kSH = 3310, kRight = 4800;
constexpr ui::Color kGrey = 0xC0C0C0;

}  // namespace

const std::vector<FrmPlayerCard::Cell>& FrmPlayerCard::cells() {
    constexpr int c = ui::vbCenter;
    static const std::vector<Cell> all = [] {
        std::vector<Cell> v = {
            {&C::lblName, &S::lblName, 315, kRow[1], 3720, Face::Narrow, ui::vbLeftJustify, Colours::NameRow},
            {&C::lblInj, &S::lblInj, 4050, kRow[1], kCellWidth, Face::Narrow, c, Colours::NameRow},
            {&C::lblPos, &S::lblPos, 4880, kRow[1], kCellWidth, Face::Narrow, c, Colours::NameRow},
            {&C::lblTeam, &S::lblTeam, 315, kRow[2], 2220, Face::Narrow, ui::vbLeftJustify, Colours::TeamRow},
            {&C::lblSO, &S::lblSO, 2550, kRow[2], kCellWidth, Face::Narrow, c, Colours::TeamRow},
            {&C::lblShift, nullptr, 3300, kRow[2], 1455, Face::Narrow, ui::vbRightJustify, Colours::TeamRow},
            {&C::lblShiftRate, &S::lblShft, 4760, kRow[2], kCellWidth, Face::Narrow, c, Colours::TeamRow},
            {&C::lblFO, &S::lblFO, kMiddle, kRow[3], kCellWidth, Face::Narrow, c, Colours::Design},
            {&C::lblLP, &S::lblLP, kRight, kRow[3], kCellWidth, Face::Plain, c, Colours::Design},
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
            v.push_back({shots[k].ast, shots[k].sAst, kAst, top, kCellWidth, Face::Plain, c, Colours::Design});
            v.push_back({shots[k].even, shots[k].sEven, kEven, top, kCellWidth, Face::Plain, c, Colours::Design});
            v.push_back({shots[k].pp, shots[k].sPP, kPP, top, kCellWidth, Face::Plain, c, Colours::Design});
            v.push_back({shots[k].sh, shots[k].sSH, kSH, top, kCellWidth, Face::Plain, c, Colours::Design});
        }
        const std::vector<Cell> rest = {
            // The block on the right, rows 5 to 14 (row 4 stays empty).
            {&C::lblDefRate, &S::lblDef, kRight, kRow[5], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblTakeRate, &S::lblTake, kRight, kRow[6], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblHitRate, &S::lblHit, kRight, kRow[7], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblBlkRate, &S::lblBlk, kRight, kRow[8], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblBrkRate, &S::lblBrk, kRight, kRow[9], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblAstRate, &S::lblAst, kRight, kRow[10], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblPenRate, &S::lblPen, kRight, kRow[11], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblMajRate, &S::lblMaj, kRight, kRow[12], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblMinRate, &S::lblMin, kRight, kRow[13], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblMisRate, &S::lblMis, kRight, kRow[14], kCellWidth, Face::Plain, c, Colours::Design},
            // Give, pass and assist ranges by strength; icing in the short-handed column only.
            {&C::lblEGive, &S::lblEvenG, kEven, kRow[10], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblPPGive, &S::lblPPG, kPP, kRow[10], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblSHGive, &S::lblSHG, kSH, kRow[10], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblEPass, &S::lblEvenP, kEven, kRow[11], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblPPPass, &S::lblPPP, kPP, kRow[11], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblSHPass, &S::lblSHP, kSH, kRow[11], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblEAst, &S::lblEvenA, kEven, kRow[12], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblPPAst, &S::lblPPA, kPP, kRow[12], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblSHAst, &S::lblSHA, kSH, kRow[12], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblIce, &S::lblIce, kSH, kRow[13], kCellWidth, Face::Plain, c, Colours::Design},
            {&C::lblStats, &S::lblStats, kAst, kRow[14], kSH + kCellWidth - kAst, Face::NarrowItalic, ui::vbLeftJustify,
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
    Image1.Picture = app.path("pictures/skatercard.png");
    Image1.Move(0, 0, kWidth, kHeight);
    for (const Cell& cell : cells()) {
        ui::Label& l = (this->*cell.card).add(0);
        l.Font = ui::Font{cell.face == Face::Plain ? "Arial" : "Arial Narrow", 12, true, cell.face == Face::NarrowItalic};
        l.Alignment = cell.align;
        l.BackColor = ui::vbWhite;
        l.ForeColor = ui::sys::WindowText;
        l.Move(cell.left, cell.top, cell.width, kCellHeight);
    }
    lblAstRate(0).BackColor = kGrey;
    lblBrkRate(0).BackColor = kGrey;
    lblShift(0).Caption = "SHIFT ";
    cmdClose.Caption = "Close";
    cmdClose.Move(2340, kHeight + 120, 1215, 495);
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
