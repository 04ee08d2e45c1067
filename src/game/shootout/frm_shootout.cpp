// The shootout window: its layout, its state when created, and the load that fills it
// from the roster stores and the game screen.
#include "game/shootout/frm_shootout.h"

#include "game/flow/frm_game.h"
#include "game/shootout/shootout_rules.h"
#include "league/roster_store.h"
#include "platform/runtime/basic.h"
#include "game/flow/summary_text.h"

namespace {

// The lists: name and value columns, one row a player.
constexpr double kRow = 255;
constexpr double kNameWidth = 1935, kValueWidth = 480;
constexpr double kSkaterTop = 720, kGoalieTop = 7230;
// The attempt tables: columns from the shooter's name to "GOAL", one row a slot.
constexpr double kTableLeft = 5340;
constexpr double kRangeLeft = 7290, kShotLeft = 8040, kReadOutLeft = 8790;
constexpr double kMissLeft = 10080, kSaveLeft = 10710, kGoalLeft = 11340, kClearLeft = 12120;
constexpr double kCellWidth = 735, kReadOutWidth = 1275, kResultWidth = 615, kSlotStep = 330, kSlotHeight = 300;
constexpr double kAwayTableTop = 120, kHomeTableTop = 2880;
constexpr double kClearWidth = 1335, kRight = kClearLeft + kClearWidth;

// A cell of the lists and tables, outlined.
ui::ControlDesign Cell(double left, double top, double width, double height, ui::Color back = ui::vbWhite,
                       ui::Color fore = ui::vbBlack) {
    return {.at = {left, top, width, height}, .back = back, .fore = fore, .border = 1};
}

// A heading over a column, on the window's own colour.
ui::ControlDesign Heading(const std::string& caption, double left, double top, double width) {
    return {.at = {left, top, width, kRow}, .caption = caption, .font = ui::Font{.Bold = true}, .align = ui::vbCenter,
            .backStyle = 0};
}

// Names from the league file keep to one line, shortened visibly when too long.
const ui::ControlDesign kName{.ellipsis = true};

}  // namespace

FrmShootout::FrmShootout(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Shootout", .border = ui::vbFixedSingle, .minButton = false, .maxButton = false,
              .width = 13575, .height = 8520});
    buildLayout();
    connectHandlers();
}

FrmShootout::SideCells FrmShootout::side(Side s) {
    if (s == Side::Away)
        return {lblTeamA,    lblGAway,    lblPlayerA,  lblSOA,      lblGoalieA,  lblGoalieSOA, lblPercentA, lblShooterA,
                lblGoalA,    lblShotA,    cmdShotAway, cmdMissAway, cmdSaveAway, cmdGoalAway,  cmdClearAway, s};
    return {lblTeamH,    lblGHome,    lblPlayerH,  lblSOH,      lblGoalieH,  lblGoalieSOH, lblPercentH, lblShooterH,
            lblGoalH,    lblShotH,    cmdShotHome, cmdMissHome, cmdSaveHome, cmdGoalHome,  cmdClearHome, s};
}

void FrmShootout::buildLayout() {
    buildSide(Side::Away, 120, kAwayTableTop);
    buildSide(Side::Home, 2700, kHomeTableTop);

    // The scoreboard between the tables, with the sudden-death marks and the notice beside it.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        const double top = s == Side::Away ? 1860 : 2280;
        Design(t.lblTeam.add(1), Cell(kTableLeft, top, kNameWidth, 375, ui::vbYellow),
               {.font = ui::Font{.Bold = true}, .ellipsis = true});
        Design(t.lblG.add(1), Cell(kRangeLeft, top, kCellWidth, 375, ui::vbBlack, ui::vbWhite),
               {.font = ui::Font{.Size = 12, .Bold = true}, .align = ui::vbCenter});
    }
    Design(cmdNewShooters, {.at = {kShotLeft, 1860, 1470, 375}, .caption = "New Shooters", .visible = false});
    Label1.addRange(0, 4);
    Design(Label1(0), Heading("RESULT", kReadOutLeft, kAwayTableTop, kReadOutWidth));
    Design(Label1(1), Heading("RESULT", kReadOutLeft, kHomeTableTop, kReadOutWidth));
    Design(Label1(2), Heading("SUMMARY", kTableLeft, 4680, kRight - kTableLeft));
    for (int i : {3, 4})
        Design(Label1(i), Cell(kMissLeft, i == 3 ? 1860 : 2280, 1245, 375, ui::vbRed, ui::vbWhite),
               {.caption = i == 3 ? "SUDDEN" : "DEATH", .font = ui::Font{.Bold = true}, .align = ui::vbCenter,
                .visible = false});
    Design(Label3, Cell(kGoalLeft, 1860, kRight - kGoalLeft, 795, ui::vbRed, ui::vbWhite),
           {.caption = " SHOOTOUT OVER-Click Finished", .font = ui::Font{.Bold = true}, .align = ui::vbCenter,
            .wordWrap = true, .visible = false});

    Design(txtCom,
           {.at = {kTableLeft, 4950, kRight - kTableLeft, 3285}, .multiLine = true, .locked = true, .scrollBars = 2});

    Design(Label2,
           {.at = {120, 8160, 4995, kRow}, .caption = "Click on shooters' and goalies' names to select", .backStyle = 0});

    Design(cmdClose, {.caption = "Close", .visible = false});

    mnuFinished.Caption = "Finished";
    mnuFinished.Enabled = false;
}

// One side: its skater and goalie lists at listLeft, its attempt table at tableTop with
// the opposing goalie in net under it.
void FrmShootout::buildSide(Side s, double listLeft, double tableTop) {
    SideCells t = side(s);
    SideCells other = side(Other(s));

    Design(t.lblTeam.add(0), Cell(listLeft, 120, kNameWidth + kValueWidth, 300, ui::vbBlack, ui::vbYellow),
           {.font = ui::Font{.Bold = true}, .align = ui::vbCenter, .ellipsis = true});
    // A list: one row a player, his name clickable, his value beside it.
    auto list = [&](Cells& names, Cells& values, int rows, double top, const char* heading) {
        Design(lblHead.add(lblHead.Count()), Heading(heading, listLeft, top - 270, kNameWidth));
        Design(lblHead.add(lblHead.Count()), Heading("SO", listLeft + kNameWidth, top - 270, kValueWidth));
        for (int i = 1; i <= rows; ++i) {
            const double rowTop = top + (i - 1) * kRow;
            Design(names.add(i), Cell(listLeft, rowTop, kNameWidth, kRow), {.ellipsis = true, .pointer = ui::vbCustom});
            Design(values.add(i), Cell(listLeft + kNameWidth, rowTop, kValueWidth, kRow), {.align = ui::vbCenter});
        }
    };
    list(t.lblPlayer, t.lblSO, kSkaterRows, kSkaterTop, "SKATER");
    list(t.lblGoalie, t.lblGoalieSO, kGoalieRows, kGoalieTop, "GOALIE");

    // The attempt table of this side's shooters.
    Design(lblHead.add(lblHead.Count()),
           Heading(s == Side::Away ? "AWAY SHOOTER" : "HOME SHOOTER", kTableLeft, tableTop, kNameWidth));
    Design(lblHead.add(lblHead.Count()), Heading("GOAL %", kRangeLeft, tableTop, kCellWidth));
    for (int k = 1; k <= kSlots; ++k) {
        const double top = tableTop + 285 + (k - 1) * kSlotStep;
        Design(t.lblShooter.add(k), Cell(kTableLeft, top, kNameWidth, kSlotHeight), kName);
        Design(t.lblGoal.add(k), Cell(kRangeLeft, top, kCellWidth, kSlotHeight), {.align = ui::vbCenter});
        Design(t.lblShot.add(k), Cell(kReadOutLeft, top, kReadOutWidth, kSlotHeight, ui::vbBlack, ui::vbWhite),
               {.font = ui::Font{.Bold = true}, .align = ui::vbCenter});
        struct Button {
            Buttons& array;
            const char* caption;
            double left, width;
            const char* tip;
        };
        // Nothing in the program starts a drag, so the tips a drag would set are there from
        // the start: a user sees them by pointing at the button.
        for (const Button& b : {Button{t.cmdShot, "SHOT", kShotLeft, kCellWidth, ""},
                                Button{t.cmdMiss, "MISS", kMissLeft, kResultWidth, kMissTip},
                                Button{t.cmdSave, "SAVE", kSaveLeft, kResultWidth, kSaveTip},
                                Button{t.cmdGoal, "GOAL", kGoalLeft, kResultWidth, kGoalTip}})
            Design(b.array.add(k), {.at = {b.left, top, b.width, kSlotHeight}, .caption = b.caption, .enabled = false,
                                    .tip = b.tip, .pointer = ui::vbCustom});
    }
    // The opposing goalie in net, under the table.
    const double goalieTop = tableTop + 285 + kSlots * kSlotStep + 60;
    Design(other.lblGoalie.add(0), Cell(kTableLeft, goalieTop, kNameWidth, kSlotHeight, ui::vbBlack, ui::vbYellow),
           kName);
    Design(other.lblPercent.add(1), Cell(kRangeLeft, goalieTop, kCellWidth, kSlotHeight, ui::vbBlack, ui::vbYellow),
           {.align = ui::vbCenter});
    Design(lblHead.add(lblHead.Count()), Heading("GOALIE IN NET", kShotLeft, goalieTop + 30, 1470),
           {.align = ui::vbLeftJustify});

    Design(t.cmdClear, {.at = {kClearLeft, tableTop + 285, kClearWidth, 630}, .caption = "Clear Shooters"});
}

void FrmShootout::Form_Load() {
    FrmGame& game = app.frmGame();
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        RosterStore& store = app.roster(s);
        t.lblTeam(0).Caption = game.side(s).lblTeamName(1).Caption;

        // Rated skaters first, then the others with "0", each group in roster order.
        int row = 1;
        for (bool rated : {true, false}) {
            for (int slot = 1; slot <= RosterStore::kSkaterSlots; ++slot) {
                const std::string so = store.lblSO(slot).Caption;
                if (shootout::HasRating(so) != rated) continue;
                t.lblPlayer(row).Caption = store.lblName(slot).Caption;
                t.lblSO(row).Caption = rated ? shootout::RatingValue(so) : "0";
                ++row;
            }
        }
        // Only rated goalies are listed.
        row = 1;
        for (int slot = 1; slot <= RosterStore::kGoalieSlots; ++slot) {
            const std::string so = store.lblSOG(slot).Caption;
            if (!shootout::HasRating(so)) continue;
            t.lblGoalie(row).Caption = store.lblNameG(slot).Caption;
            t.lblGoalieSO(row).Caption = shootout::RatingValue(so);
            ++row;
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        for (int g = 1; g <= kGoalieRows; ++g) {
            if (!shootout::IsUnratedGoalieValue(t.lblGoalieSO(g).Caption)) continue;
            t.lblGoalieSO(g).Caption = "";
            t.lblGoalie(g).Enabled = false;
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        const std::string inNet = game.side(s).lblName(6).Caption;
        for (int g = 1; g <= kGoalieRows; ++g)
            if (t.lblGoalie(g).Caption == inNet) t.lblGoalie(g).Font.Bold = true;
    }
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        t.lblG(1).Caption = "0";
        t.lblTeam(1).Caption = t.lblTeam(0).Caption;
    }
    app.state().ShootoutAttempt = 1;
    txtCom.Text = std::string("SHOOTOUT") + kLineEnd + lblTeamA(0).Caption + " vs. " + lblTeamH(0).Caption +
                  kLineEnd + kLineEnd;
}
