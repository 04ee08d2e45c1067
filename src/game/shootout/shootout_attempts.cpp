// The shootout's handlers: the goalie choice, the shooter picks, the SHOT buttons, the
// results with the order of attempts and the decision, and "Finished".
#include "game/flow/cell_count.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/game_log.h"
#include "game/goals/goalies_of_record.h"
#include "game/shootout/frm_shootout.h"
#include "game/shootout/shootout_rules.h"
#include "league/tool_looks.h"
#include "platform/runtime/basic.h"
#include "postgame/end_of_game.h"
#include "services/play_wav.h"

namespace {

struct ResultColumns {
    const char* text;
    const char* awaySound;  // the sound when the away side shot
    const char* homeSound;
};
// A save or a miss is cheered by the goalie's crowd.
ResultColumns Columns(FrmShootout::Result r) {
    switch (r) {
        case FrmShootout::Result::Goal: return {" results in a GOAL", "sounds/siren.wav", "sounds/siren.wav"};
        case FrmShootout::Result::Save: return {" results in a SAVE", "sounds/crowdH.wav", "sounds/crowdA.wav"};
        case FrmShootout::Result::Miss: break;
    }
    return {" results in a MISS", "sounds/crowdH.wav", "sounds/crowdA.wav"};
}

}  // namespace

void FrmShootout::connectHandlers() {
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        t.lblGoalie.Click = [this, s](int i) { chooseGoalie(s, i); };
        t.lblPlayer.Click = [this, s](int i) { pickShooter(s, i); };
        t.cmdClear.Click = [this, s] { clearShooters(s); };
        t.cmdShot.Click = [this, s](int k) { shoot(s, k); };
        t.cmdGoal.Click = [this, s](int k) { recordResult(s, k, Result::Goal); };
        t.cmdSave.Click = [this, s](int k) { recordResult(s, k, Result::Save); };
        t.cmdMiss.Click = [this, s](int k) { recordResult(s, k, Result::Miss); };
        t.cmdGoal.DragOver = [this, s](int k, ui::Control&, double, double, int) {
            dragOverResult(side(s).cmdGoal(k), Result::Goal);
        };
        t.cmdSave.DragOver = [this, s](int k, ui::Control&, double, double, int) {
            dragOverResult(side(s).cmdSave(k), Result::Save);
        };
        t.cmdMiss.DragOver = [this, s](int k, ui::Control&, double, double, int) {
            dragOverResult(side(s).cmdMiss(k), Result::Miss);
        };
    }
    cmdNewShooters.Click = [this] { cmdNewShooters_Click(); };
    cmdClose.Click = [this] { Unload(); };
    mnuFinished.Click = [this] { mnuFinished_Click(); };
}

int16_t& FrmShootout::shooterValue(Side s, int slot) {
    return *app.state().side(s).shooters()[slot - 1];
}

void FrmShootout::log(const std::string& line) { txtCom.Text += line + kLineEnd; }

int FrmShootout::goals(Side s) { return static_cast<int>(rt::Val(side(s).lblG(1).Caption)); }

void FrmShootout::refreshGoalRanges(Side shooters) {
    SideCells t = side(shooters);
    const std::string goalieValue = side(Other(shooters)).lblPercent(1).Caption;
    if (goalieValue.empty()) return;
    for (int k = 1; k <= kSlots; ++k)
        if (!t.lblShooter(k).Caption.empty())
            t.lblGoal(k).Caption = shootout::GoalRange(goalieValue, shooterValue(shooters, k));
}

// The goalie in net: a side's goalie faces the other side's shooters, whose ranges
// follow him, those already shot included. The label of the goalie in net itself is no
// row of the list and chooses nothing.
void FrmShootout::chooseGoalie(Side s, int row) {
    if (row < 1) return;
    SideCells t = side(s);
    t.lblGoalie(0).Caption = t.lblGoalie(row).Caption;
    t.lblPercent(1).Caption = t.lblGoalieSO(row).Caption;
    refreshGoalRanges(Other(s));
}

// A pick goes into the first free slot. Only a name that takes a slot is used up: a pick
// with all three slots filled places nobody and leaves the name free.
void FrmShootout::pickShooter(Side s, int row) {
    SideCells t = side(s);
    int slot = 0;
    for (int k = kSlots; k >= 1; --k)
        if (t.lblShooter(k).Caption.empty()) slot = k;
    if (slot == 0) return;

    t.lblPlayer(row).Enabled = false;
    t.lblShooter(slot).Caption = t.lblPlayer(row).Caption;
    shooterValue(s, slot) = shootout::ShooterValue(t.lblSO(row).Caption);
    for (int k = slot + 1; k <= kSlots; ++k) {
        t.lblShooter(k).Caption = "";
        shooterValue(s, k) = 0;
    }
    // The away side's first SHOT opens a set; once it has been shot the order of
    // attempts alone enables the SHOT buttons.
    if (s == Side::Away && app.state().ShootoutAttempt == 1 && lblShotA(1).Caption.empty() && !decided())
        cmdShotAway(1).Enabled = true;
    refreshGoalRanges(s);
}

void FrmShootout::clearShooters(Side s) {
    SideCells t = side(s);
    for (int k = 1; k <= kSlots; ++k)
        for (int i = 1; i <= kSkaterRows; ++i)
            if (t.lblPlayer(i).Caption == t.lblShooter(k).Caption) t.lblPlayer(i).Enabled = true;
    for (int k = 1; k <= kSlots; ++k) {
        t.lblShooter(k).Caption = "";
        t.cmdShot(k).Enabled = false;
        t.lblShot(k).Caption = "";
        t.lblGoal(k).Caption = "";
    }
    // The home side may change its shooters until its first SHOT, also after the away
    // side's first result has made home SHOT 1 due: that SHOT stays usable, or the set
    // could not go on.
    enableDueShot();
}

void FrmShootout::cmdNewShooters_Click() {
    app.state().ShootoutAttempt = 1;
    cmdNewShooters.Enabled = false;
    log("SUDDEN DEATH");
    log("");
    Label1(3).Visible = true;
    Label1(4).Visible = true;
    cmdClearAway.Enabled = true;
    cmdClearHome.Enabled = true;
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        for (int k = 1; k <= kSlots; ++k) {
            t.lblShooter(k).Caption = "";
            for (Buttons* b : {&t.cmdShot, &t.cmdMiss, &t.cmdSave, &t.cmdGoal}) (*b)(k).Enabled = false;
            t.lblShot(k).Caption = "";
            t.lblGoal(k).Caption = "";
        }
    }
}

void FrmShootout::shoot(Side s, int slot) {
    SideCells t = side(s);
    if (side(Other(s)).lblGoalie(0).Caption.empty()) {
        MsgBox("Please select a goalie!", ui::vbInformation, looks::kErrorMessage);
        return;
    }
    log(t.lblTeam(0).Caption);
    FrmFAC& fac = app.frmFAC();
    fac.cmdFlip2.press();
    t.lblShot(slot).Caption = fac.txtSO.Text;
    t.cmdClear.Enabled = false;
    t.cmdShot(slot).Enabled = false;
    if (t.lblShot(slot).Caption.starts_with("#")) {
        t.cmdSave(slot).Enabled = true;
        t.cmdGoal(slot).Enabled = true;
    } else {
        t.cmdMiss(slot).Enabled = true;
    }
}

void FrmShootout::enableDueShot() {
    if (decided()) return;
    const auto due = shootout::DueShot(app.state().ShootoutAttempt);
    if (!due) return;
    SideCells t = side(due->side);
    if (t.lblShot(due->slot).Caption.empty()) t.cmdShot(due->slot).Enabled = true;
}

void FrmShootout::recordResult(Side s, int slot, Result r) {
    SideCells t = side(s);
    const ResultColumns c = Columns(r);
    for (Buttons* b : {&t.cmdMiss, &t.cmdSave, &t.cmdGoal}) (*b)(slot).Enabled = false;

    log(t.lblShooter(slot).Caption + " shootout attempt against " + side(Other(s)).lblGoalie(0).Caption + c.text);
    log("");
    if (r == Result::Goal) t.lblG(1).Caption = rt::CStr(goals(s) + 1);
    if (app.state().SoundOn == 1) PlayWav(app, app.path(s == Side::Away ? c.awaySound : c.homeSound));

    const int away = goals(Side::Away), home = goals(Side::Home);
    const std::string awayLine = lblTeamA(1).Caption + " - " + lblGAway(1).Caption;
    const std::string homeLine = lblTeamH(1).Caption + " - " + lblGHome(1).Caption;
    log(home > away ? homeLine : awayLine);
    log(home > away ? awayLine : homeLine);
    log("");

    bool allShot = true;
    for (Side x : {Side::Away, Side::Home})
        for (int k = 1; k <= kSlots; ++k) allShot = allShot && !side(x).lblShot(k).Caption.empty();
    if (away == home && allShot) {
        cmdNewShooters.Visible = true;
        cmdNewShooters.Enabled = true;
    }
    int16_t& attempt = app.state().ShootoutAttempt;
    ++attempt;
    enableDueShot();
    // A set of three a side is decided when all six have shot. A sudden-death set is
    // decided by a pair that ends with different goals, never by the away half alone:
    // the home shooter always gets his reply.
    const bool pairComplete = attempt % 2 == 1;
    if (away != home && allShot) enterDecided();
    if (away != home && cmdNewShooters.Visible && pairComplete) enterDecided();
}

// The decided state. Every SHOT, result and shooter button is locked, so the score that
// decided the game is the score "Finished" writes.
void FrmShootout::enterDecided() {
    Label3.Visible = true;
    Label1(3).Visible = false;
    Label1(4).Visible = false;
    cmdNewShooters.Visible = false;
    mnuFinished.Enabled = true;
    for (Side s : {Side::Away, Side::Home}) {
        SideCells t = side(s);
        for (int k = 1; k <= kSlots; ++k)
            for (Buttons* b : {&t.cmdShot, &t.cmdMiss, &t.cmdSave, &t.cmdGoal}) (*b)(k).Enabled = false;
        t.cmdClear.Enabled = false;
    }
}

void FrmShootout::dragOverResult(ui::CommandButton& button, Result r) {
    button.ToolTipText = r == Result::Goal ? kGoalTip : r == Result::Save ? kSaveTip : kMissTip;
}

void FrmShootout::mnuFinished_Click() {
    if (!decided()) return;
    finish();
}

void FrmShootout::finish() {
    FrmGame& game = app.frmGame();
    FrmScoreSum& summary = app.frmScoreSum();
    const int away = goals(Side::Away), home = goals(Side::Home);
    if (away != home) {
        const Side winner = away > home ? Side::Away : Side::Home;
        FrmScoreSum::SideCells per = summary.side(winner);
        per.lblScorePer(5).Caption = "1";
        double total = 0;
        for (int p = 1; p <= 5; ++p) total += rt::Val(per.lblScorePer(p).Caption);
        per.lblScorePer(6).Caption = rt::CStr(total);
        AddOne(game.side(winner).lblG(1));
        goals::NameShootoutWinner(app, side(winner).lblGoalie(0).Caption);
        // The box score keeps the level score of the end of overtime: the ratings and the
        // stars judge the game played, and the shootout goal stands in the scoring summary.
    } else {
        // Ended level: the tie goes to the goalies in net, and no earlier winner stays.
        goals::NameGoaliesOfRecord(app);
    }
    const std::string awayName = game.lblTeamA(1).Caption, homeName = game.lblTeamH(1).Caption;
    MsgBox("Game Over", ui::vbOKOnly, awayName + " vs. " + homeName);

    const Scoreline score{awayName, game.lblGAway(1).Caption, homeName, game.lblGHome(1).Caption};
    const std::string awayLine = lblTeamA(1).Caption + " - " + lblGAway(1).Caption;
    const std::string homeLine = lblTeamH(1).Caption + " - " + lblGHome(1).Caption;
    std::string block = kLineEnd;
    for (const std::string& line : {std::string("Shootout Score"), score.homeFirst() ? homeLine : awayLine,
                                    score.homeFirst() ? awayLine : homeLine})
        block += line + kLineEnd;
    app.frmEventSum().txtCom.Text += block;
    WriteFinalScore(app, score);

    ShowEndOfGameWindows(app, "Game Over : " + awayName + " vs. " + homeName);
    cmdClose.press();
}

// Closing from the title bar. A decided shootout ends as "Finished" ends it; an
// undecided one, after a question, ends the game tied (the only way on when a team has no
// goalie to choose). The game screen stays hidden either way: its game is over.
void FrmShootout::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != ui::vbFormControlMenu) return;
    Cancel = 1;
    if (!decided() &&
        MsgBox("The shootout is not decided. End the game tied?", ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    finish();
}
