// The game screen's menus and its clickable scoreboard. The options are nothing but the
// check marks of the Options items (with SoundOn and InjuriesOn, which two of them
// switch); the plays read the marks when they need them. The views set a window's
// caption from the scoreboard's team names and show it beside the game.
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"

void FrmGame::connectHandlers() {
    cmdNextPeriod.Click = [this] { cmdNextPeriod_Click(); };
    cmdEndGame.Click = [this] { endGame(); };
    cmdClose.Click = [this] { Unload(); };

    mnuReset.Click = [this] { mnuReset_Click(); };
    mnuEndGame.Click = [this] { mnuEndGame_Click(); };
    mnuEnd.Click = [this] { mnuEnd_Click(); };

    mnu43.Click = [this] { chooseLines(true); };
    mnu33.Click = [this] { chooseLines(false); };
    for (ui::MenuItem* m : {&mnuOT, &mnuOT5, &mnuSO, &mnuNoOT}) m->Click = [this, m] { chooseOvertime(*m); };
    mnuOptInj.Click = [this] { mnuOptInj_Click(); };
    mnuSound.Click = [this] { mnuSound_Click(); };

    mnuView.Click = [this] { mnuView_Click(); };
    mnuAwayLineups.Click = [this] { showLineups(Side::Away); };
    mnuHomeLineups.Click = [this] { showLineups(Side::Home); };
    lblTeamA.Click = [this](int) { showLineups(Side::Away); };
    lblTeamH.Click = [this](int) { showLineups(Side::Home); };
    mnuInj.Click = [this] { showInjuryChart(); };

    auto statistics = [this] { app.frmStats().ShowGameStatistics(lblTeamA(1).Caption, lblTeamH(1).Caption); };
    mnuGameStats.Click = statistics;
    lblSOGA.Click = [statistics](int) { statistics(); };
    lblSOGH.Click = [statistics](int) { statistics(); };

    mnuEvents.Click = [this] { showSummary(app.frmEventSum(), "Game Log"); };
    lblTime.Click = [this](int) { showSummary(app.frmEventSum(), "Event Summary"); };
    auto scoring = [this] { showSummary(app.frmScoreSum(), "Scoring Summary"); };
    mnuScoring.Click = scoring;
    lblGAway.Click = [scoring](int) { scoring(); };
    lblGHome.Click = [scoring](int) { scoring(); };
    auto penalties = [this] { showSummary(app.frmPenSum(), "Penalty Summary"); };
    mnuPen.Click = penalties;
    lblPIMA.Click = [penalties](int) { penalties(); };
    lblPIMH.Click = [penalties](int) { penalties(); };
}

void FrmGame::chooseLines(bool fourLines) {
    mnu43.Checked = fourLines;
    mnu33.Checked = !fourLines;
    // A fourth line already on the ice stays there until the next change.
    lblForA(4).Visible = fourLines;
    lblForH(4).Visible = fourLines;
}

// Either switch ends with its variable turned over and the check mark equal to it,
// whatever the mark showed before the click.
void FrmGame::mnuOptInj_Click() {
    GameState& s = app.state();
    if (!mnuOptInj.Checked) mnuOptInj.Checked = true;
    if (s.InjuriesOn == 1) {
        s.InjuriesOn = 0;
        mnuOptInj.Checked = false;
        mnuInj.Enabled = false;
    }
    if (mnuOptInj.Checked) {
        s.InjuriesOn = 1;
        mnuInj.Enabled = true;
    }
}

void FrmGame::mnuSound_Click() {
    GameState& s = app.state();
    if (!mnuSound.Checked) mnuSound.Checked = true;
    if (s.SoundOn == 1) {
        s.SoundOn = 0;
        mnuSound.Checked = false;
    }
    if (mnuSound.Checked) s.SoundOn = 1;
}

void FrmGame::mnuView_Click() {
    mnuAwayLineups.Caption = lblTeamA(1).Caption + " Lineups";
    mnuHomeLineups.Caption = lblTeamH(1).Caption + " Lineups";
}

void FrmGame::showLineups(Side s) {
    app.lineup(s).modeView(side(s).lblTeamName(1).Caption);
}

void FrmGame::showSummary(ui::Form& window, const std::string& title) {
    window.Caption = title + " : " + lblTeamA(1).Caption + " at " + lblTeamH(1).Caption;
    window.Show();
}
