// The game screen's Options and View menus and its clickable scoreboard.
#include <gtest/gtest.h>

#include "game/flow/frm_stats.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "periods_fixture.h"

namespace {

using game_test::GameTest;
using game_test::PeriodsTest;

// GameMenusTest adds nothing to GameTest, so each test starts from the screen that GameTest's
// game() gives it.
class GameMenusTest : public GameTest {};

// Each case pairs a switch value with a check mark that may disagree with it. This shows the click
// flips the switch and then rewrites the mark from the new value, instead of toggling the mark.
// For example, {1, false} turns SoundOn from 1 to 0 and leaves the mark false.
TEST_F(GameMenusTest, SoundAndInjuriesTurnTheirSwitchOverAndEndWithTheMarkEqualToIt) {
    struct Case {
        uint8_t on;    // the switch before the click
        bool checked;  // the mark before the click
    };
    // All four combinations of switch and mark are covered, including the two where the mark
    // disagrees with the switch.
    const Case cases[] = {{0, false}, {1, true}, {1, false}, {0, true}};
    FrmGame& g = game();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.on) + (c.checked ? " checked" : " unchecked"));
        GameState& s = app().state();
        s.SoundOn = c.on;
        g.mnuSound.Checked = c.checked;
        g.mnuSound.Click();
        EXPECT_EQ(s.SoundOn, c.on ? 0 : 1);
        EXPECT_EQ(g.mnuSound.Checked, s.SoundOn == 1);

        s.InjuriesOn = c.on;
        g.mnuOptInj.Checked = c.checked;
        // The chart item starts opposite to what the new switch will be, so the check after the
        // click proves that Enabled is set from InjuriesOn and not left as it was.
        g.mnuInj.Enabled = !c.on;
        g.mnuOptInj.Click();
        EXPECT_EQ(s.InjuriesOn, c.on ? 0 : 1);
        EXPECT_EQ(g.mnuOptInj.Checked, s.InjuriesOn == 1);
        EXPECT_EQ(g.mnuInj.Enabled, s.InjuriesOn == 1);
    }
}

// A fresh screen starts unchecked even though SoundOn was left at 1. The first click therefore
// turns the switch to 0 and the mark stays false; only the second click brings both to on.
TEST_F(GameMenusTest, SoundLeftOnByAnEarlierGameGoesOffAtTheFirstClick) {
    app().state().SoundOn = 1;
    FrmGame& g = game();
    EXPECT_FALSE(g.mnuSound.Checked);
    EXPECT_TRUE(g.mnuInj.Enabled);  // the chart is offered at creation, injuries or not
    g.mnuSound.Click();
    EXPECT_EQ(app().state().SoundOn, 0);
    EXPECT_FALSE(g.mnuSound.Checked);
    g.mnuSound.Click();
    EXPECT_EQ(app().state().SoundOn, 1);
    EXPECT_TRUE(g.mnuSound.Checked);
}

TEST_F(GameMenusTest, EachOvertimeItemChecksItselfAlone) {
    FrmGame& g = game();
    ui::MenuItem* items[] = {&g.mnuOT, &g.mnuOT5, &g.mnuSO, &g.mnuNoOT};
    // After a load all four overtime items are checked, so the first click must also clear the
    // other three.
    for (ui::MenuItem* m : items) EXPECT_TRUE(m->Checked);
    // mnuSO is clicked twice in a row to show that clicking the item already chosen keeps it the
    // only one checked.
    for (ui::MenuItem* chosen : {&g.mnuNoOT, &g.mnuSO, &g.mnuSO, &g.mnuOT5, &g.mnuOT}) {
        chosen->Click();
        for (ui::MenuItem* m : items) EXPECT_EQ(m->Checked, m == chosen) << chosen->Name << " " << m->Name;
    }
}

TEST_F(GameMenusTest, TheLinesItemsChooseFourOrThreeForwardLines) {
    FrmGame& g = game();
    // Both items start checked; each click afterwards leaves only the clicked item checked.
    EXPECT_TRUE(g.mnu43.Checked && g.mnu33.Checked);
    g.mnu43.Click();
    EXPECT_TRUE(g.mnu43.Checked);
    EXPECT_FALSE(g.mnu33.Checked);
    g.mnu33.Click();
    EXPECT_TRUE(g.mnu33.Checked);
    EXPECT_FALSE(g.mnu43.Checked);
    // With three forward lines chosen, the fourth line's labels on both sides are hidden; choosing
    // four shows them again.
    EXPECT_FALSE(g.lblForA(4).Visible || g.lblForH(4).Visible);
    g.mnu43.Click();
    EXPECT_TRUE(g.lblForA(4).Visible && g.lblForH(4).Visible);
}

TEST_F(PeriodsTest, TheViewMenuShowsTheLineupsAndTheSummariesUnderTheTeamsNames) {
    FrmGame& g = startGame();
    // Opening the View menu sets the captions of the two lineup items from the team names.
    g.mnuView.Click();
    EXPECT_EQ(g.mnuAwayLineups.Caption, "Harbor City Lineups");
    EXPECT_EQ(g.mnuHomeLineups.Caption, "Northfield Lineups");

    // The team's name shows its sheet for viewing: without its set-up controls, with Close.
    g.lblTeamA.Click(1);
    FrmLineupA& away = app().frmLineupA();
    EXPECT_TRUE(away.Visible());
    EXPECT_EQ(away.Caption, "Harbor City Lineups");
    EXPECT_FALSE(away.cmdEdit.Visible || away.cmdSave.Visible || away.cmdClose.Visible || away.lstTeams.Visible);
    EXPECT_TRUE(away.cmdClose2.Visible);
    // cmdClose2 hides the sheet; the set-up controls stay hidden after it closes.
    away.cmdClose2.press();
    EXPECT_FALSE(away.Visible());
    EXPECT_FALSE(away.cmdEdit.Visible);
    g.mnuHomeLineups.Click();
    EXPECT_TRUE(app().frmLineupH().Visible());
    EXPECT_EQ(app().frmLineupH().Caption, "Northfield Lineups");
    // The home item opens its sheet the same way, without the set-up Close button.
    EXPECT_FALSE(app().frmLineupH().cmdClose.Visible);

    // Each case pairs a menu item or a scoreboard label with the window it opens. The clock opens
    // the same window as Game Log but captions it Event Summary.
    struct Case {
        const char* what;
        std::function<void()> click;
        ui::Form& window;
        const char* caption;
    };
    const Case cases[] = {
        {"Game Log", [&] { g.mnuEvents.Click(); }, app().frmEventSum(), "Game Log : Harbor City at Northfield"},
        {"the clock", [&] { g.lblTime.Click(0); }, app().frmEventSum(), "Event Summary : Harbor City at Northfield"},
        {"Scoring Summary", [&] { g.mnuScoring.Click(); }, app().frmScoreSum(), "Scoring Summary : Harbor City at Northfield"},
        {"the home goals", [&] { g.lblGHome.Click(1); }, app().frmScoreSum(), "Scoring Summary : Harbor City at Northfield"},
        {"Penalty Summary", [&] { g.mnuPen.Click(); }, app().frmPenSum(), "Penalty Summary : Harbor City at Northfield"},
        {"the away minutes", [&] { g.lblPIMA.Click(1); }, app().frmPenSum(), "Penalty Summary : Harbor City at Northfield"},
        {"Game Statistics", [&] { g.mnuGameStats.Click(); }, app().frmStats(), "Statistics : Harbor City at Northfield"},
        {"the home shots", [&] { g.lblSOGH.Click(1); }, app().frmStats(), "Statistics : Harbor City at Northfield"},
    };
    for (const Case& c : cases) {
        // Hiding the window and blanking its caption first means that both its visibility and its
        // caption must come from this click.
        c.window.Hide();
        c.window.Caption = "";
        c.click();
        EXPECT_TRUE(c.window.Visible()) << c.what;
        EXPECT_EQ(c.window.Caption, c.caption) << c.what;
    }
    // The game screen stays shown behind every window it opened.
    EXPECT_TRUE(g.Visible());
}

}  // namespace
