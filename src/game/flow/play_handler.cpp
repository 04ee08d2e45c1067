#include "game/flow/play_handler.h"

#include "game/flow/strength.h"

#include <string_view>

#include "game/flow/board_colors.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "game/flow/neighbours.h"
#include "game/lines/auto_line_draw.h"
#include "shell/play_wav.h"

namespace play {
namespace {

// A team's strategy options as instruction line 3 names them.
enum class Option { FC0, FC1, FC3, Low, High };

bool Selected(FrmGame::SideCells& t, Option o) {
    switch (o) {
        case Option::FC0: return t.optFC0.Value;
        case Option::FC1: return t.optFC1.Value;
        case Option::FC3: return t.optFC3.Value;
        case Option::Low: return t.optLow.Value;
        case Option::High: return t.optHigh.Value;
    }
    return false;
}

// A strategy line: red when line 3 begins with the prefix and one of the options is
// chosen by the team it names. The tests are independent: "DEF FC=0 or 1" also begins
// with "DEF FC=0".
struct StrategyLine {
    std::string_view prefix;
    bool defending;      // the team without the puck after the play; otherwise the attackers
    Option options[2];
    int count;
    bool forechecking;   // one of the four lines a shot read-out tests
};
constexpr StrategyLine kStrategyLines[] = {
    {"DEF FC=0 or 1", true, {Option::FC0, Option::FC1}, 2, true},
    {"DEF FC=0", true, {Option::FC0}, 1, true},
    {"DEF FC=1", true, {Option::FC1}, 1, true},
    {"DEF FC=3", true, {Option::FC3}, 1, true},
    {"DEF PHY=LOW", true, {Option::Low}, 1, false},
    {"DEF PHY=HIGH", true, {Option::High}, 1, false},
    {"FC OFF=0 or 1", false, {Option::FC0, Option::FC1}, 2, false},
    {"FC OFF=0", false, {Option::FC0}, 1, false},
    {"FC OFF=1", false, {Option::FC1}, 1, false},
    {"FC OFF=3", false, {Option::FC3}, 1, false},
};


void WriteLog(Program& app, const Play& p, const Shape& shape) {
    FrmGame& g = app.frmGame();
    GameState& s = app.state();
    s.EventText = p.eventText.empty() ? g.side(p.side).lblTeamName(1).Caption + ": " + shape.name + " " + p.player
                                      : p.eventText;
    LogPlay(app, g.lblPeriod(0).Caption, g.lblTime(0).Caption);
}

void Step(const std::function<void()>& f) {
    if (f) f();
}

void Counts(Program& app, const Shape& shape, const Play& p) {
    Step(p.count);
    if (shape.shotScore) app.frmGame().modeShotScore();
    if (shape.statsTotal) app.frmGame().modeStatsTotal();
}

// Right after the rest state: the play's possession highlight, then the line draws.
void AfterRest(Program& app, const Play& p, const Shape& shape) {
    Step(p.afterClear);
    if (shape.lineDraws) DrawLines(app);
    if (shape.percentages == Percentages::AfterLineDraws) UpdateSpecialTeamsPercentages(app);
}

void RunClockPlay(Program& app, const Shape& shape, const Play& p) {
    if (shape.percentages == Percentages::First) UpdateSpecialTeamsPercentages(app);
    if (shape.clear == Clear::First) app.frmGame().modeClear();
    Step(p.before);
    PlaySound(app, shape.sound, p.side);
    if (shape.clear != Clear::First) app.frmGame().modeClear();
    AfterRest(app, p, shape);

    // The flip moves the clock unless the period's time is already up.
    FrmFAC& fac = app.frmFAC();
    const std::string timerBefore = fac.txtTimer.Text;
    fac.cmdFlip.press();
    const bool clockRan = fac.txtTimer.Text != timerBefore;

    Step(p.readCard);
    FrmGame& g = app.frmGame();
    g.lblTime(0).Caption = app.frmFAC().txtClock.Text;
    if (clockRan) g.modePenTimer();
    WriteLog(app, p, shape);
    CheckStrategy(g, p.side, shape.strategy);
    if (shape.shootoutTest) ShootoutTest(app);
    Counts(app, shape, p);
    if (clockRan) {
        g.modeMinPlayed();
        g.modeChangeLines();
    }
    Step(p.highlight);
}

void RunDealPlay(Program& app, const Shape& shape, const Play& p) {
    if (shape.soundFirst) PlaySound(app, shape.sound, p.side);
    if (shape.percentages == Percentages::First) UpdateSpecialTeamsPercentages(app);
    if (shape.clear == Clear::First) app.frmGame().modeClear();
    Step(p.before);
    if (shape.log == Log::First) WriteLog(app, p, shape);
    if (!shape.soundFirst) PlaySound(app, shape.sound, p.side);

    // Saves and goals count themselves before the board goes back to rest.
    const bool countedFirst = shape.clear == Clear::AfterCounts;
    if (countedFirst) Counts(app, shape, p);
    if (shape.clear == Clear::BeforeDeal || countedFirst) app.frmGame().modeClear();
    if (shape.clear != Clear::None) AfterRest(app, p, shape);

    if (shape.deal != Deal::None) app.frmFAC().cmdFlip2.press();
    if (shape.deal == Deal::TwoCards) app.frmFAC().cmdFlip2.press();
    Step(p.readCard);
    if (shape.log == Log::AfterDeal) WriteLog(app, p, shape);
    if (!countedFirst) Counts(app, shape, p);
    if (shape.percentages == Percentages::AtEnd) UpdateSpecialTeamsPercentages(app);
    Step(p.highlight);
    CheckStrategy(app.frmGame(), p.side, shape.strategy);
}

}  // namespace

void Run(Program& app, const Shape& shape, const Play& p) {
    if (shape.deal == Deal::Clock) RunClockPlay(app, shape, p);
    else RunDealPlay(app, shape, p);
}

void PlaySound(Program& app, const Sound& sound, Side acting) {
    const char* file = sound[static_cast<int>(acting)];
    if (!file || app.state().SoundOn != 1) return;
    PlayWav(app, app.path(std::string("sounds/") + file));
}

void DrawLines(Program& app) { lines::DrawBoth(app, true); }

void CheckStrategy(FrmGame& g, Side attacking, Strategy kind) {
    if (kind == Strategy::None) return;
    ui::Label& line3 = g.lblCom(3);
    line3.BackColor = RestColor;
    const std::string text3 = line3.Caption, text2 = g.lblCom(2).Caption;
    const std::string_view l3 = text3, l2 = text2;
    FrmGame::SideCells defending = g.side(Other(attacking)), attackers = g.side(attacking);

    bool red = false;
    for (const StrategyLine& s : kStrategyLines) {
        if (kind == Strategy::Shot && !s.forechecking) continue;
        if (!l3.starts_with(s.prefix)) continue;
        for (int i = 0; i < s.count; ++i) red = red || Selected(s.defending ? defending : attackers, s.options[i]);
    }
    // Against an extra skater the defenders' lines apply whatever their options.
    if (defending.fraExtraSkater.Visible) {
        if (kind == Strategy::Pass)
            red = red || (l2.starts_with("Forced Dump In") && l3.starts_with("DEF FC=0")) ||
                  (l2.starts_with("Takeaway") && l3.starts_with("DEF FC=3"));
        if (kind == Strategy::Shot)
            red = red || ((l2.starts_with("Blocked") || l2.starts_with("Wide shot")) && l3.starts_with("DEF FC=0"));
    }
    if (red) line3.BackColor = AlertColor;
}

void ShootoutTest(Program& app) {
    FrmGame& g = app.frmGame();
    if (!g.mnuSO.Checked || g.lblPeriod(0).Caption != "OT" || g.lblTime(0).Caption != "15:00") return;
    // An overtime goal has already decided the game: there is nothing left to shoot out.
    if (!g.scoresLevel()) return;
    if (app.state().SoundOn == 1) PlayWav(app, app.path("sounds/horn.wav"));
    g.MsgBox("Shootout!", ui::vbInformation, "Shootout");
    g.cmdNextPeriod.Enabled = true;
    g.cmdNextPeriod.press();
}

}  // namespace play
