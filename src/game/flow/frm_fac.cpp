/*
 * Builds the deck window and drives the program's Deck from it: a read-out of one card's front
 * beside another card's back, the period clock with its timer in seconds, and a shots-and-goals
 * tally per period for each team. Tables of member pointers (CardBox, Tally) tie each text box to
 * its card field or period, so layout, writing and clearing all walk the same lists. Form_Load
 * seeds the random source, reads the card file and starts a new game. Each deal advances, shuffles
 * and shows a fresh order when the old one ran out, then shows the deal's read-out; only after
 * that does a clock flip move the timer.
 */
#include "game/flow/frm_fac.h"

#include "game/flow/cell_count.h"
#include "game/flow/deck.h"
#include "game/flow/frm_game.h"
#include "platform/runtime/basic.h"
#include "services/play_wav.h"

namespace {

using F = FrmFAC;
using cards::Card;

// One box of the read-out: the card field it shows and how (PassTo2 as "#" and the text,
// PassTo3 in parentheses). The number is written as decimal.
struct CardBox {
    // Member pointers into the window and into Card, so one Write serves every box on both sides.
    ui::TextBox F::*box;
    const char* label;
    std::string Card::*field;  // nullptr: the card's number
    // Text around the field; only PassTo2 and PassTo3 set any.
    const char* before = "";
    const char* after = "";
};

// The front: fields 1, 2, 3, 5, 8, 10, 13, 15 and 21 of a record.
const CardBox kFront[] = {
    {&F::txtNum, "Num", nullptr},
    {&F::txtPassTo1, "PassTo1", &Card::PassTo1},
    {&F::txtAction, "Action", &Card::Action},
    {&F::txtStrategy1, "Strategy1", &Card::Strategy1},
    {&F::txtShots1, "Shots1", &Card::Shots1},
    {&F::txtRebound1, "Rebound1", &Card::Rebound1},
    {&F::txtLoosePuck, "LoosePuck", &Card::LoosePuck},
    {&F::txtPenalty, "Penalty", &Card::Penalty},
    {&F::txtPassTo3, "PassTo3", &Card::PassTo3, "(", ")"},
};

// The back: fields 1, 4, 6, 7, 9, 11, 12, 14, 16, 17, 18, 19 and 20.
const CardBox kBack[] = {
    {&F::txtNum2, "Num", nullptr},
    {&F::txtPassTo2, "PassTo2", &Card::PassTo2, "#"},
    {&F::txtDumpIns, "DumpIns", &Card::DumpIns},
    {&F::txtStrategy2, "Strategy2", &Card::Strategy2},
    {&F::txtShots2, "Shots2", &Card::Shots2},
    {&F::txtRebound2, "Rebound2", &Card::Rebound2},
    {&F::txtFaceoff, "Faceoff", &Card::Faceoff},
    {&F::txtAssists, "Assists", &Card::Assists},
    {&F::txtMinor, "Minor", &Card::Minor},
    {&F::txtMajor, "Major", &Card::Major},
    {&F::txtBreak, "Break", &Card::Break},
    {&F::txtSO, "SO", &Card::SO},
    {&F::txtBreakDef, "BreakDef", &Card::BreakDef},
};

// A field box gets before + field + after, so a PassTo3 of "12" shows "(12)"; the number box gets
// the decimal number, "0" for a blank card.
void Write(F& w, const CardBox& b, const Card& card) {
    ui::TextBox& box = w.*b.box;
    if (!b.field) box.Text = std::to_string(card.Num);
    else box.Text = b.before + card.*b.field + b.after;
}

// The tally's period boxes, 1, 2, 3 and overtime, then the total.
using Tally = ui::Array<ui::TextBox> F::*;
// Entries 0..3 are periods 1, 2, 3 and OT, matching kTallyPeriods; entry 4 is the total, which
// tally rebuilds from the four.
const Tally kAwayTally[] = {&F::txt1V, &F::txt2V, &F::txt3V, &F::txtOTV, &F::txtFV};
const Tally kHomeTally[] = {&F::txt1H, &F::txt2H, &F::txt3H, &F::txtOTH, &F::txtFH};
const char* const kTallyPeriods[] = {"1", "2", "3", "OT"};

// Rows step 330 while boxes are 285 high, leaving 45 between rows.
constexpr double kRowPitch = 330, kBoxHeight = 285;

// A column of the read-out: its boxes one below the other from the top, each with its
// caption to the left.
template <size_t N>
ui::Row<F, ui::TextBox> Boxes(const CardBox (&boxes)[N], double left, double width) {
    // Box k of a column (1..N) is the k-th table entry, its top 120 + (k - 1) * 330; the front's
    // nine boxes reach 120 + 8 * 330 = 2760.
    std::vector<ui::TextBox F::*> members;
    for (const CardBox& b : boxes) members.push_back(b.box);
    return {.cells = members, .first = 1, .last = static_cast<int>(N), .at = {left, 120, width, kBoxHeight},
            .step = {.y = kRowPitch}};
}
template <size_t N>
ui::Row<F> Captions(const CardBox (&boxes)[N], int first, double left) {
    // All captions share the one label array lblBox, so each column takes its own index range from
    // first: front 1..9, clock 10..12, back 13..25, tally heads 26..30. The ranges must not
    // overlap. Captions sit 40 below their boxes' tops.
    std::vector<std::string> captions;
    for (const CardBox& b : boxes) captions.push_back(b.label);
    return {.cells = &F::lblBox, .first = first, .last = first + static_cast<int>(N) - 1, .at = {left, 160, 1100, kBoxHeight},
            .step = {.y = kRowPitch}, .captions = captions};
}

const ui::Row<F, ui::TextBox> kFrontBoxes = Boxes(kFront, 1240, 3100);
const ui::Row<F> kFrontCaptions = Captions(kFront, 1, 120);
// The clock, under the front after a gap.
constexpr double kClockTop = 120 + std::size(kFront) * kRowPitch + 120;
// kClockTop is 120 + 9 * 330 + 120 = 3210, a gap of 120 below the front's last row.
const ui::Row<F> kClockCaptions{.cells = &F::lblBox, .first = 10, .last = 12, .at = {120, kClockTop + 40, 1100, kBoxHeight},
                                .step = {.y = kRowPitch}, .captions = {"Timer", "Clock", "Period"}};
// The back's 13 rows end at a top of 120 + 12 * 330 = 4080, above the tally heads at 4660.
const ui::Row<F, ui::TextBox> kBackBoxes = Boxes(kBack, 5680, 3800);
const ui::Row<F> kBackCaptions = Captions(kBack, 13, 4560);

// The tally: a row each for the away shots and goals and the home shots and goals, the
// periods' heads above.
constexpr double kTallyTop = 4920, kTallyLeft = 1900, kTallyPitch = 660;
// Head k (0..4) lies at 1900 + k * 660, so "Total" is at 4540, 260 above the first tally row.
const ui::Row<F> kTallyHeads{.cells = &F::lblBox, .first = 26, .last = 30, .at = {kTallyLeft, kTallyTop - 260, 620, kBoxHeight},
                             .step = {.x = kTallyPitch}, .captions = {"1", "2", "3", "OT", "Total"}};
// Column period (0..4) lies at 1900 + period * 660; its two elements are shots (1) and goals (2),
// 330 apart, and its top comes from the team grid passed to design.
ui::Row<F, ui::TextBox> TallyColumn(ui::Array<ui::TextBox> F::*cells, int period) {
    return {.cells = cells, .first = 1, .last = 2, .at = {kTallyLeft + period * kTallyPitch, 0, 620, kBoxHeight},
            .step = {.y = kRowPitch}, .look = {.align = ui::vbRightJustify}};
}
ui::Row<F, ui::TextBox> TallyNames(ui::Array<ui::TextBox> F::*cells) {
    return {.cells = cells, .first = 1, .last = 2, .at = {120, 0, 1700, kBoxHeight}, .step = {.y = kRowPitch}};
}

}  // namespace

FrmFAC::FrmFAC(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "FAC Deck",
              .border = ui::vbFixedSingle,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 9600,
              .height = 6480});

    // The read-out: the front and the clock on the left, the back on the right.
    kFrontCaptions.build(*this);
    kFrontBoxes.design(*this);
    kClockCaptions.build(*this);
    Design(txtTimer, {.at = {1240, kClockTop, 1200, kBoxHeight}, .text = std::to_string(PeriodSeconds)});
    Design(txtClock, {.at = {1240, kClockTop + kRowPitch, 1200, kBoxHeight}, .text = "20:00"});
    Design(txtPeriod, {.at = {1240, kClockTop + 2 * kRowPitch, 1200, kBoxHeight}, .text = "1"});
    kBackCaptions.build(*this);
    kBackBoxes.design(*this);
    // Both number boxes are right-aligned on top of the layout their columns gave them.
    for (ui::TextBox* number : {&txtNum, &txtNum2}) Design(*number, {.align = ui::vbRightJustify});

    kTallyHeads.build(*this);
    // Each tally row's boxes come into being left to right, row after row.
    for (bool home : {false, true})
        for (int element = 1; element <= 2; ++element) {
            (home ? txtHome : txtAway).add(element);
            for (Tally t : home ? kHomeTally : kAwayTally) (this->*t).add(element);
        }
    for (bool home : {false, true}) {
        // Home rows start two rows lower, so the four rows run away shots, away goals, home shots,
        // home goals at 4920, 5250, 5580 and 5910.
        const ui::Grid team{.top = kTallyTop + (home ? 2 : 0) * kRowPitch};
        TallyNames(home ? &F::txtHome : &F::txtAway).design(*this, team);
        for (int period = 0; period < 5; ++period)
            TallyColumn((home ? kHomeTally : kAwayTally)[period], period).design(*this, team);
    }
    // Each button lines up with its tally row, 20 above it and 40 taller.
    Design(cmdAwayShot, {.at = {5280, kTallyTop - 20, 1300, kBoxHeight + 40}, .caption = "Away Shot"});
    Design(cmdAwayGoal, {.at = {5280, kTallyTop + kRowPitch - 20, 1300, kBoxHeight + 40}, .caption = "Away Goal"});
    Design(cmdHomeShot, {.at = {5280, kTallyTop + 2 * kRowPitch - 20, 1300, kBoxHeight + 40}, .caption = "Home Shot"});
    Design(cmdHomeGoal, {.at = {5280, kTallyTop + 3 * kRowPitch - 20, 1300, kBoxHeight + 40}, .caption = "Home Goal"});
    cmdAwayShot.Click = [this] { tally(1, false); };
    cmdAwayGoal.Click = [this] { tally(2, false); };
    cmdHomeShot.Click = [this] { tally(1, true); };
    cmdHomeGoal.Click = [this] { tally(2, true); };
    // The second name box follows the first, whichever of them changes.
    txtAway.Change = [this](int) { txtAway(2).Text = txtAway(1).Text; };
    txtHome.Change = [this](int) { txtHome(2).Text = txtHome(1).Text; };

    Design(cmdFlip2, {.at = {6780, 4640, 2700, 375}, .caption = "Flip FAC-No Timer Advance"});
    Design(cmdFlip, {.at = {6780, 5060, 2700, 375}, .caption = "Flip FAC-Advance Timer"});
    Design(cmdReset, {.at = {6780, 5480, 1320, 375}, .caption = "Next Period"});
    Design(cmdNew, {.at = {8160, 5480, 1320, 375}, .caption = "New"});
    Design(cmdClose, {.at = {8160, 5960, 1320, 375}, .caption = "Close"});
    // Flip2 deals without touching the clock; Flip deals and takes one flip off the timer.
    cmdFlip2.Click = [this] { cmdFlip2_Click(); };
    cmdFlip.Click = [this] { cmdFlip_Click(); };
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdNew.Click = [this] { cmdNew_Click(); };
    // Close unloads the window rather than hiding it.
    cmdClose.Click = [this] { Unload(); };

    mnuFile.Caption = "File";
    mnuNewGame.Caption = "New Game";
    mnuExit.Caption = "Exit";
    mnuNewGame.Click = [this] { mnuNewGame_Click(); };
    mnuExit.Click = [this] { app.End(); };
}

// The random source is seeded before the new game's shuffle draws from it, and the deck is read
// before it is shuffled. A failed read is reported here once, and again at every deal while the
// deck is empty.
void FrmFAC::Form_Load() {
    app.random().Randomize();
    ReadFACs();
    mnuNewGame_Click();
}

// Cards read before a fault stay in the deck; a file holding no card at all also counts as a
// fault.
void FrmFAC::ReadFACs() {
    // The card file is the program's own, beside the executable, whatever the current
    // folder is.
    if (app.deck().ReadFACs(app.path(kCardFileName))) reportReadFailure();
}

// The message puts the run time's error number and the failure's sentence on two lines; after a
// clean read nothing shows.
void FrmFAC::reportReadFailure() {
    const auto& failure = app.deck().readFailure();
    if (!failure) return;
    MsgBox("Error " + std::to_string(failure->number) + " trying to read FACs.\r\n" + failure->description);
}

// A new order always comes with its first read-out, so the boxes match DeckPos.
void FrmFAC::Shuffle() {
    app.deck().Shuffle(app.random());
    pickFirstFAC();
}

void FrmFAC::pickFirstFAC() {
    app.deck().pickFirstFAC();
    showReadOut();
}

void FrmFAC::pickFAC() {
    app.deck().pickFAC();
    showReadOut();
}

// On an empty deck the boxes keep what they showed. Otherwise the front boxes come from the card
// in front, and the back boxes from the card whose back shows, which after a deal is the front
// before it.
void FrmFAC::showReadOut() {
    const Deck& deck = app.deck();
    if (deck.empty()) return;
    for (const CardBox& b : kFront) Write(*this, b, deck.front());
    for (const CardBox& b : kBack) Write(*this, b, deck.back());
}

// Goes through this window's Shuffle and pickFAC so that each step refreshes the read-out. With 3
// cards and DeckPos 3, advance makes 4 > 3, so a new order is shuffled and pickFirstFAC leaves
// DeckPos 2; pickFAC then shows position 2's front with position 1's back.
bool FrmFAC::deal() {
    Deck& deck = app.deck();
    // Without cards the game cannot go on: every deal says why instead of dealing blanks.
    if (deck.empty()) {
        reportReadFailure();
        return false;
    }
    if (deck.advance()) Shuffle();
    pickFAC();
    return true;
}

void FrmFAC::cmdFlip2_Click() { deal(); }

void FrmFAC::cmdFlip_Click() {
    // A timer text that is not above 0 (0, blank or negative) stops the flip before any deal.
    double seconds = rt::Val(txtTimer.Text);
    if (!(seconds > 0)) return;  // the clock stands at 0:00 until the next period
    if (!deal()) return;
    // Each flip takes 20 seconds: 1200 becomes 1180, shown as "19:40". LateClock is 1 for the
    // flips that leave 80, 60, 40, 20 and 0.
    seconds -= FlipSeconds;
    txtTimer.Text = rt::CStr(seconds);
    app.random().Randomize();
    txtClock.Text = ClockText(seconds);
    GameState& st = app.state();
    st.LateClock = 0;
    if (seconds <= LateClockSeconds) st.LateClock = 1;

    // A five-minute overtime ends here, before the clock play logs its line.
    FrmGame& game = app.frmGame();
    // Compares text: the timer reads "900" after 15 overtime flips (1200 - 15 * 20), and the game
    // ends only if the board's period reads "OT" and the five-minute overtime is checked. The
    // board then shows "15:00" and its end-game button is pressed.
    if (game.lblPeriod(0).Caption == "OT" && game.mnuOT5.Checked && txtTimer.Text == std::to_string(ShortOTEndSeconds)) {
        if (st.SoundOn == 1) PlayWav(app, app.path("sounds/horn.wav"));
        game.lblTime(0).Caption = "15:00";
        game.cmdEndGame.press();
    }
    // Runs after the overtime check on every flip, and acts only when the clock shows "0:00".
    modeChangeLines();
}

// At 0:00 the board's Next Period button is enabled and the horn sounds; cmdFlip_Click refuses
// further flips while the timer is 0.
void FrmFAC::modeChangeLines() {
    if (txtClock.Text != "0:00") return;
    app.frmGame().cmdNextPeriod.Enabled = true;
    if (app.state().SoundOn == 1) PlayWav(app, app.path("sounds/horn.wav"));
}

// Resets the clock and moves the period 1 to 2 to 3 to OT. From OT or any other text the period
// stays as it is, and the tally is kept.
void FrmFAC::cmdReset_Click() {
    txtTimer.Text = std::to_string(PeriodSeconds);
    txtClock.Text = "20:00";
    if (txtPeriod.Text == "1") txtPeriod.Text = "2";
    else if (txtPeriod.Text == "2") txtPeriod.Text = "3";
    else if (txtPeriod.Text == "3") txtPeriod.Text = "OT";
}

// Shuffles first, then resets the clock and the period and blanks all 20 tally boxes (four periods
// and the total, shots and goals, both teams); the team name boxes are kept.
void FrmFAC::cmdNew_Click() {
    Shuffle();
    txtTimer.Text = std::to_string(PeriodSeconds);
    txtClock.Text = "20:00";
    txtPeriod.Text = "1";
    for (const Tally* team : {kAwayTally, kHomeTally})
        for (int i = 0; i < 5; ++i)
            for (int element = 1; element <= 2; ++element) (this->*team[i])(element).Text = "";
}

void FrmFAC::mnuNewGame_Click() { cmdNew_Click(); }

// Adds one only in the box of the period the period box names: at period "2", Home Goal counts
// into txt2H(2). If the period text is none of the four, no box changes. The total is rebuilt each
// time from the four period boxes, blanks read as 0.
void FrmFAC::tally(int element, bool home) {
    const Tally* boxes = home ? kHomeTally : kAwayTally;
    for (int i = 0; i < 4; ++i)
        if (txtPeriod.Text == kTallyPeriods[i]) AddOne((this->*boxes[i])(element));
    double total = 0;
    for (int i = 0; i < 4; ++i) total += rt::Val((this->*boxes[i])(element).Text);
    (this->*boxes[4])(element).Text = rt::CStr(total);
}
