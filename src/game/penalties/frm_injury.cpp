#include "game/penalties/frm_injury.h"

#include <cmath>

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

constexpr double kLeft = 110, kNumberLeft = 1455, kRightLeft = 2010;
constexpr double kFirstRow = 1320, kLastRow = 8620, kRowHeight = 270;

double RowTop(int k) { return std::round(kFirstRow + (kLastRow - kFirstRow) * (k - 1) / (FrmInjury::kBands - 1)); }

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

    lblTitle.Move(110, 60, 6420, 300);
    lblTitle.Caption = "INJURY CHART: read the PEN # against the INJ rating";
    lblTitle.Font = Arial(9.75);
    lblTitle.Alignment = ui::vbCenter;
    const struct {
        double left, width;
        const char* text;
    } heads[] = {{kLeft, 1335, "PEN # less than INJ rating"},
                 {kNumberLeft, 540, "PEN #"},
                 {kRightLeft, 1340, "PEN # equal to or greater than INJ rating"}};
    for (int h = 1; h <= 3; ++h) {
        ui::Label& l = lblHead.add(h);
        l.Move(heads[h - 1].left, h == 2 ? 850 : 450, heads[h - 1].width, h == 2 ? 400 : 800);
        l.Caption = heads[h - 1].text;
        l.Font = Arial(8.25);
        l.Alignment = ui::vbCenter;
        l.WordWrap = true;
    }
    for (ui::Label* l : {&lblTitle, &lblHead(1), &lblHead(3), &lblExample}) l->BackColor = ui::vbWhite;
    lblExample.Move(3600, 2640, 2535, 2400);
    lblExample.Caption =
        "Example: a player with an INJ rating of 25 draws PEN # 12, which is less than 25: "
        "he is hurt for this game +6.\r\n\r\nThe same player with PEN # 31 is only hurt for this shift.";
    lblExample.Font = Arial(9);
    lblExample.WordWrap = true;

    lblNumber.Move(kNumberLeft, 400, 540, 390);
    lblNumber.Font = Arial(15.75);
    lblNumber.BackColor = AlertColor;
    lblNumber.ForeColor = ui::vbWhite;
    lblNumber.Alignment = ui::vbCenter;

    for (int k = 1; k <= kBands; ++k) {
        const double top = RowTop(k);
        ui::Label& number = lblPenNum.add(k);
        number.Move(kNumberLeft, top, 540, kRowHeight);
        number.Caption = std::to_string(2 * k - 1) + "-" + std::to_string(2 * k);
        number.Font = Arial(9.75);
        number.BackColor = GreyRestColor;
        ui::Label& left = band(k).add(1);
        left.Move(kLeft, top, 1335, kRowHeight);
        left.Caption = "this game +" + std::to_string(k);
        ui::Label& right = band(k).add(2);
        right.Move(kRightLeft, top, 1340, kRowHeight);
        right.Caption = kOutcome[k - 1];
        for (ui::Label* l : {&left, &right}) {
            l->Font = Arial(9);
            l->BackColor = ui::vbWhite;
        }
        for (ui::Label* l : {&number, &left, &right}) {
            l->ForeColor = ButtonTextColor;
            l->Alignment = ui::vbCenter;
        }
        // The grey number cell stands out without an outline, which leaves its whole width
        // to the two numbers; the white outcome cells are outlined on the white chart.
        for (ui::Label* l : {&left, &right}) l->BorderStyle = 1;
    }

    cmdNewNum.Move(3600, 1920, 2535, 495);
    cmdNewNum.Caption = "Generate New PEN #";
    cmdNewNum.Font = ui::Font{.Bold = true};
    cmdNewNum.Click = [this] { cmdNewNum_Click(); };
}

ui::Array<ui::Label>& FrmInjury::band(int k) {
    ui::Array<ui::Label>* bands[kBands] = {&lblInj1,  &lblInj2,  &lblInj3,  &lblInj4,  &lblInj5,  &lblInj6,  &lblInj7,
                                           &lblInj8,  &lblInj9,  &lblInj10, &lblInj11, &lblInj12, &lblInj13, &lblInj14,
                                           &lblInj15, &lblInj16, &lblInj17, &lblInj18, &lblInj19};
    return *bands[k - 1];
}

int FrmInjury::BandOf(double v) {
    if (v <= 2) return 1;
    if (v > 36) return kBands;
    return static_cast<int>(std::ceil(v / 2));
}

void FrmInjury::Form_Load() { modeNumber(); }

void FrmInjury::modeNumber() {
    FrmFAC& deck = app.frmFAC();
    deck.cmdFlip2.press();
    lblNumber.Caption = rt::Left(deck.txtPenalty.Text, 2);
    const int k = BandOf(rt::Val(lblNumber.Caption));
    // Marking adds a mark; "Generate New PEN #" clears the old one first.
    for (ui::Label* l : {&lblPenNum(k), &band(k)(1), &band(k)(2)}) l->ForeColor = AlertColor;
}

void FrmInjury::cmdNewNum_Click() {
    for (int k = 1; k <= kBands; ++k)
        for (ui::Label* l : {&lblPenNum(k), &band(k)(1), &band(k)(2)}) l->ForeColor = ButtonTextColor;
    modeNumber();
}

// Shown beside the game: a chart already open only comes to the front, with its mark.
void penalties::ShowInjuryChart(Program& app) { app.frmInjury().Show(); }

void FrmGame::showInjuryChart() { penalties::ShowInjuryChart(app); }
