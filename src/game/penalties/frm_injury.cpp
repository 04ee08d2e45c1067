/*
 * Builds the injury chart window in code and marks the band that a dealt penalty number falls in.
 * The constructor lays out the title, three column heads, the example, the PEN # cell and nineteen
 * rows, each holding a number range and two outcome cells. band(k) maps k to the matching lblInj
 * array. Loading the form and pressing the button both go through modeNumber, which deals from the
 * face-off deck, reads the number and reddens that band's three labels. The button first returns
 * every band to the normal text colour.
 */
#include "game/penalties/frm_injury.h"

#include <cmath>
#include <optional>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/penalties/penalties.h"
#include "platform/runtime/basic.h"

namespace {

// The right column of each band, 1..19.
constexpr const char* kOutcome[FrmInjury::kBands] = {
    "No Injury", "No Injury", "No Injury", "Shift", "Game",      "No Injury", "Shift",
    "Game",      "No Injury", "Shift",     "Game",  "No Injury", "Shift",     "Game",
    "No Injury", "Shift",     "Game",      "No Injury", "Shift"};

// These are the left edges of the left outcome column, the number column and the right outcome
// column.
constexpr double kLeft = 110, kNumberLeft = 1455, kRightLeft = 2010;
// These are the tops of band 1 and band 19; every row is 270 high.
constexpr double kFirstRow = 1320, kLastRow = 8620, kRowHeight = 270;

// Rows are spread evenly between the first and last tops in steps of (8620 − 1320) / 18 ≈ 405.6.
// Band 2's top is 1725.6, which rounds to 1726.
double RowTop(int k) { return std::round(kFirstRow + (kLastRow - kFirstRow) * (k - 1) / (FrmInjury::kBands - 1)); }

// Every chart font is bold Arial; only the size varies.
ui::Font Arial(double size) { return ui::Font{.Name = "Arial", .Size = size, .Bold = true}; }

}  // namespace

FrmInjury::FrmInjury(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Injury Chart",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 6645,
              .height = 8985,
              .back = ui::vbWhite});

    Design(lblTitle, {.at = {110, 60, 6420, 300},
                      .caption = "INJURY CHART: read the PEN # against the INJ rating",
                      .font = Arial(9.75),
                      .align = ui::vbCenter,
                      .back = ui::vbWhite});
    // The number column's heading keeps the window's grey.
    const struct {
        double left, top, width, height;
        const char* text;
        std::optional<ui::Color> back;
    } heads[] = {{kLeft, 450, 1335, 800, "PEN # less than INJ rating", ui::vbWhite},
                 {kNumberLeft, 850, 540, 400, "PEN #", {}},
                 {kRightLeft, 450, 1340, 800, "PEN # equal to or greater than INJ rating", ui::vbWhite}};
    // h counts from 1 because the control array numbers its elements from 1, while the heads table
    // starts at 0.
    for (int h = 1; h <= 3; ++h) {
        const auto& head = heads[h - 1];
        Design(lblHead.add(h), {.at = {head.left, head.top, head.width, head.height},
                                .caption = head.text,
                                .font = Arial(8.25),
                                .align = ui::vbCenter,
                                .back = head.back,
                                .wordWrap = true});
    }
    Design(lblExample, {.at = {3600, 2640, 2535, 2400},
                        .caption = "Example: a player with an INJ rating of 25 draws PEN # 12, which is less than 25: "
                                   "he is hurt for this game +6.\r\n\r\nThe same player with PEN # 31 is only hurt for "
                                   "this shift.",
                        .font = Arial(9),
                        .back = ui::vbWhite,
                        .wordWrap = true});

    Design(lblNumber, {.at = {kNumberLeft, 400, 540, 390},
                       .font = Arial(15.75),
                       .align = ui::vbCenter,
                       .back = AlertColor,
                       .fore = ui::vbWhite});

    // The grey number cell stands out without an outline, which leaves its whole width to
    // the two numbers; the white outcome cells are outlined on the white chart.
    const ui::ControlDesign outcome{
        .font = Arial(9), .align = ui::vbCenter, .back = ui::vbWhite, .fore = ButtonTextColor, .border = 1};
    for (int k = 1; k <= kBands; ++k) {
        const double top = RowTop(k);
        // Band k covers PEN # 2k−1 and 2k, so band 1 reads "1-2" and band 19 reads "37-38".
        Design(lblPenNum.add(k), {.at = {kNumberLeft, top, 540, kRowHeight},
                                  .caption = std::to_string(2 * k - 1) + "-" + std::to_string(2 * k),
                                  .font = Arial(9.75),
                                  .align = ui::vbCenter,
                                  .back = GreyRestColor,
                                  .fore = ButtonTextColor});
        // The left column grows with the band, from "this game +1" at band 1 to "this game +19" at
        // band 19.
        Design(band(k).add(1), outcome,
               {.at = {kLeft, top, 1335, kRowHeight}, .caption = "this game +" + std::to_string(k)});
        Design(band(k).add(2), outcome, {.at = {kRightLeft, top, 1340, kRowHeight}, .caption = kOutcome[k - 1]});
    }

    Design(cmdNewNum, {.at = {3600, 1920, 2535, 495}, .caption = "Generate New PEN #", .font = ui::Font{.Bold = true}});
    cmdNewNum.Click = [this] { cmdNewNum_Click(); };
}

// k must be 1..19; band k is lblInj k.
ui::Array<ui::Label>& FrmInjury::band(int k) {
    ui::Array<ui::Label>* bands[kBands] = {&lblInj1,  &lblInj2,  &lblInj3,  &lblInj4,  &lblInj5,  &lblInj6,  &lblInj7,
                                           &lblInj8,  &lblInj9,  &lblInj10, &lblInj11, &lblInj12, &lblInj13, &lblInj14,
                                           &lblInj15, &lblInj16, &lblInj17, &lblInj18, &lblInj19};
    return *bands[k - 1];
}

// 13 and 14 both give ceil(6.5) = ceil(7) = 7, the band "13-14", and 37 gives ceil(18.5) = 19.
// Zero, negatives and text that Val reads as 0 fall in band 1.
int FrmInjury::BandOf(double v) {
    if (v <= 2) return 1;
    if (v > 36) return kBands;
    return static_cast<int>(std::ceil(v / 2));
}

void FrmInjury::Form_Load() { modeNumber(); }

void FrmInjury::modeNumber() {
    FrmFAC& deck = app.frmFAC();
    // The card is dealt before the penalty field is read, so the text comes from the new card.
    deck.cmdFlip2.press();
    lblNumber.Caption = rt::Left(deck.txtPenalty.Text, 2);
    const int k = BandOf(rt::Val(lblNumber.Caption));
    // Marking adds a mark; "Generate New PEN #" clears the old one first.
    for (ui::Label* l : {&lblPenNum(k), &band(k)(1), &band(k)(2)}) l->ForeColor = AlertColor;
}

// modeNumber only adds a mark, so every band's three labels are reset before the new deal;
// otherwise the old mark would stay red.
void FrmInjury::cmdNewNum_Click() {
    for (int k = 1; k <= kBands; ++k)
        for (ui::Label* l : {&lblPenNum(k), &band(k)(1), &band(k)(2)}) l->ForeColor = ButtonTextColor;
    modeNumber();
}

// Shown beside the game: a chart already open only comes to the front, with its mark.
void penalties::ShowInjuryChart(Program& app) { app.frmInjury().Show(); }

// The game screen's entry to the chart, routed through the penalties namespace.
void FrmGame::showInjuryChart() { penalties::ShowInjuryChart(app); }
