#include "lineups/frm_goalie_card.h"

#include "league/roster_store.h"
#include "lineups/lineup_sheet.h"

namespace {

using C = FrmGoalieCard;
using S = RosterStore;

constexpr double kWidth = 5820, kHeight = 5265;
constexpr double kCellHeight = 315;

}  // namespace

const std::vector<FrmGoalieCard::Field>& FrmGoalieCard::fields() {
    constexpr int left = ui::vbLeftJustify, centre = ui::vbCenter;
    static const std::vector<Field> all = {
        {&C::lblName, &S::lblNameG, {315, 345, 3720, kCellHeight}, left, 1},
        {&C::lblInj, &S::lblInjG, {4035, 345, 750, kCellHeight}, centre, 1},
        {&C::lblPos, &S::lblPosG, {4790, 345, 750, kCellHeight}, centre, 1},
        {&C::lblTeam, &S::lblTeamG, {315, 660, 2280, kCellHeight}, left, 2},
        {&C::lblSO, &S::lblSOG, {2600, 660, 750, kCellHeight}, centre, 2},
        {&C::lblAst, nullptr, {3350, 660, 1470, kCellHeight}, ui::vbRightJustify, 2},
        {&C::lblAstRate, &S::lblAstG, {4815, 660, 720, kCellHeight}, centre, 2},
        {&C::lblPen, &S::lblPenG, {315, 1005, 5220, kCellHeight}, centre, 0},
        {&C::lblStats, &S::lblStatsG, {310, 4630, 5220, 300}, left, 0},
    };
    return all;
}

const std::vector<FrmGoalieCard::SaveRow>& FrmGoalieCard::saveRows() {
    static const std::vector<SaveRow> rows = {
        {&C::lblGoalRate, {&S::lblGoal0, &S::lblGoal1, &S::lblGoal2, &S::lblGoal3, &S::lblGoal4, &S::lblGoal5}, 1670},
        {&C::lblRebRate, {&S::lblReb0, &S::lblReb1, &S::lblReb2, &S::lblReb3, &S::lblReb4, &S::lblReb5}, 2000},
        {&C::lblHeldRate, {&S::lblHeld0, &S::lblHeld1, &S::lblHeld2, &S::lblHeld3, &S::lblHeld4, &S::lblHeld5}, 2320},
        {&C::lblDLDRate, {&S::lblDLD0, &S::lblDLD1, &S::lblDLD2, &S::lblDLD3, &S::lblDLD4, &S::lblDLD5}, 2650},
        {&C::lblDRDRate, {&S::lblDRD0, &S::lblDRD1, &S::lblDRD2, &S::lblDRD3, &S::lblDRD4, &S::lblDRD5}, 2990},
        {&C::lblDLWRate, {&S::lblDLW0, &S::lblDLW1, &S::lblDLW2, &S::lblDLW3, &S::lblDLW4, &S::lblDLW5}, 3320},
        {&C::lblDRWRate, {&S::lblDRW0, &S::lblDRW1, &S::lblDRW2, &S::lblDRW3, &S::lblDRW4, &S::lblDRW5}, 3640},
        {&C::lblDCRate, {&S::lblDC0, &S::lblDC1, &S::lblDC2, &S::lblDC3, &S::lblDC4, &S::lblDC5}, 3970},
        {&C::lblOOPRate, {&S::lblOOP0, &S::lblOOP1, &S::lblOOP2, &S::lblOOP3, &S::lblOOP4, &S::lblOOP5}, 4310},
    };
    return rows;
}

double FrmGoalieCard::columnLeft(int c) {
    // Columns 5, 4, 3 on the left; the row headings between; 2, 1, 0 on the right.
    static constexpr double lefts[6] = {4810, 4060, 3320, 1820, 1060, 315};
    return lefts[c];
}

FrmGoalieCard::FrmGoalieCard(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Player Card-Goalie",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kWidth,
              .height = kHeight,
              .back = ui::vbWhite});
    Design(Image1, {.at = {0, 0, 5850, 5280}, .picture = app.path("pictures/goaliecard.png"), .overlay = true});
    const ui::ControlDesign cell{.back = ui::vbWhite, .fore = ui::sys::WindowText};
    for (const Field& f : fields())
        Design((this->*f.card).add(0), cell,
               {.at = f.at, .font = ui::Font{"Arial Narrow", 12, true, f.card == &C::lblStats}, .align = f.align});
    Design(lblAst(0), {.caption = "AST   "});
    for (const SaveRow& row : saveRows())
        for (int c = 0; c <= 5; ++c)
            Design((this->*row.card).add(c), cell,
                   {.at = {columnLeft(c), row.top, c == 0 ? 720.0 : 735.0, kCellHeight}, .font = ui::Font{"Arial", 12, true},
                    .align = ui::vbCenter});
    Design(cmdClose, {.at = {2400, 5400, 1215, 495}, .caption = "Close", .visible = false});
    cmdClose.Click = [this] { Unload(); };
}

void FrmGoalieCard::fill(RosterStore& store, int g) {
    const ui::Color back[3] = {0, lineup::TeamColour(store.lblCol1(1).Caption, ui::vbWhite),
                               lineup::TeamColour(store.lblCol3(1).Caption, ui::vbWhite)};
    const ui::Color text[3] = {0, lineup::TeamColour(store.lblCol2(1).Caption, ui::sys::WindowText),
                               lineup::TeamColour(store.lblCol4(1).Caption, ui::sys::WindowText)};
    for (const Field& f : fields()) {
        ui::Label& l = (this->*f.card)(0);
        if (f.store) l.Caption = (store.*f.store)(g).Caption;
        if (f.colours != 0) {
            l.BackColor = back[f.colours];
            l.ForeColor = text[f.colours];
        }
    }
    for (const SaveRow& row : saveRows())
        for (int c = 0; c <= 5; ++c) (this->*row.card)(c).Caption = (store.*row.store[c])(g).Caption;
}
