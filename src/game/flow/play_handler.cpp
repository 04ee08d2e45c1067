#include "game/flow/play_handler.h"

#include "game/flow/strength.h"

#include <span>
#include <string_view>

#include "game/flow/board_colors.h"
#include "game/flow/board_layout.h"
#include "game/flow/deck.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "game/lines/auto_line_draw.h"
#include "platform/runtime/basic.h"
#include "services/play_wav.h"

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

// The kinds of play that test a strategy line.
enum Kinds : unsigned { kClock = 1, kShots = 2, kGiving = 4 };

// A strategy line: red when line 3 begins (or, for the giveaway's lines, ends) with the
// text and one of the options is chosen by the team it names. The tests are independent:
// "DEF FC=0 or 1" also begins with "DEF FC=0".
struct StrategyLine {
    std::string_view text;
    bool defending;      // the team without the puck after the play; otherwise the attackers
    Option options[2];
    int count;
    unsigned kinds;      // which plays test it
    bool atEnd = false;  // compared with the last characters of line 3
};
constexpr StrategyLine kStrategyLines[] = {
    {"DEF FC=0 or 1", true, {Option::FC0, Option::FC1}, 2, kClock | kShots},
    {"DEF FC=0", true, {Option::FC0}, 1, kClock | kShots},
    {"DEF FC=1", true, {Option::FC1}, 1, kClock | kShots},
    {"DEF FC=3", true, {Option::FC3}, 1, kClock | kShots},
    {"DEF PHY=LOW", true, {Option::Low}, 1, kClock},
    {"DEF PHY=HIGH", true, {Option::High}, 1, kClock},
    {"FC OFF=0 or 1", false, {Option::FC0, Option::FC1}, 2, kClock},
    {"FC OFF=0", false, {Option::FC0}, 1, kClock},
    {"FC OFF=1", false, {Option::FC1}, 1, kClock},
    {"FC OFF=3", false, {Option::FC3}, 1, kClock},
    // After a giveaway the giving team defends: its forecheckers decide the break.
    {"FC=0", true, {Option::FC0}, 1, kGiving, true},
    {"FC=3", true, {Option::FC3}, 1, kGiving, true},
    {"FC<=1", true, {Option::FC1, Option::FC0}, 2, kGiving, true},
};

unsigned KindsOf(Strategy kind) {
    switch (kind) {
        case Strategy::Full:
        case Strategy::Pass: return kClock;
        case Strategy::Shot: return kShots;
        case Strategy::Giveaway: return kGiving;
        case Strategy::None: break;
    }
    return 0;
}

void WriteLog(Program& app, const Play& p, const Shape& shape) {
    FrmGame& g = app.frmGame();
    GameState& s = app.state();
    s.EventText = p.eventText.empty() ? g.side(p.side).lblTeamName(1).Caption + ": " + shape.name + " " + p.player
                                      : p.eventText;
    LogPlay(app, g.lblPeriod(0).Caption, g.lblTime(0).Caption);
}

void Do(const std::function<void()>& f) {
    if (f) f();
}

void Counts(Program& app, const Shape& shape, const Play& p) {
    Do(p.count);
    if (shape.shotScore) app.frmGame().modeShotScore();
    if (shape.statsTotal) app.frmGame().modeStatsTotal();
}

// The steps a play may take; each runs when the play's shape asks for it.
enum class Step {
    SoundFirst,             // a penalty call's whistle
    PercentagesFirst,
    ClearFirst,
    Before,
    LogFirst,
    Sound,                  // unless it came first
    CountsBeforeRest,       // saves and goals count themselves before the board goes to rest
    Rest,
    AfterClear,
    LineDraws,
    LineDrawsWhileTimeLeft, // with the period's time up no shift goes by
    PercentagesAfterDraws,
    Deal,
    ClockFlip,
    ReadCard,
    ClockToScoreboard,
    PenaltyCountdown,       // only when the flip moved the clock
    LogAfterDeal,
    Strategy,
    ShootoutTest,           // every clock play, whatever its shape
    Counts,                 // unless counted before the rest
    IceTimeAndMilestones,   // only when the flip moved the clock
    PercentagesAtEnd,
    Highlight,
};

constexpr Step kDealSteps[] = {
    Step::SoundFirst, Step::PercentagesFirst, Step::ClearFirst, Step::Before, Step::LogFirst, Step::Sound,
    Step::CountsBeforeRest, Step::Rest, Step::AfterClear, Step::LineDraws, Step::PercentagesAfterDraws,
    Step::Deal, Step::ReadCard, Step::LogAfterDeal, Step::Counts, Step::PercentagesAtEnd, Step::Highlight,
    Step::Strategy,
};

constexpr Step kClockSteps[] = {
    Step::ClearFirst, Step::Before, Step::PercentagesFirst, Step::Sound, Step::Rest, Step::AfterClear,
    Step::LineDrawsWhileTimeLeft, Step::PercentagesAfterDraws, Step::ClockFlip, Step::ReadCard,
    Step::ClockToScoreboard, Step::PenaltyCountdown, Step::LogAfterDeal, Step::Strategy, Step::ShootoutTest,
    Step::Counts, Step::IceTimeAndMilestones, Step::Highlight,
};

struct Walk {
    Program& app;
    const Shape& shape;
    const Play& play;
    bool clockRan = false;  // at "0:00" the flip moves nothing
};

void Take(Step step, Walk& w) {
    const Shape& s = w.shape;
    const Play& p = w.play;
    Program& app = w.app;
    switch (step) {
        case Step::SoundFirst:
            if (s.soundFirst) PlaySound(app, s.sound, p.side);
            break;
        case Step::PercentagesFirst:
            if (s.percentages == Percentages::First) UpdateSpecialTeamsPercentages(app);
            break;
        case Step::ClearFirst:
            if (s.clear == Clear::First) app.frmGame().modeClear();
            break;
        case Step::Before: Do(p.before); break;
        case Step::LogFirst:
            if (s.log == Log::First) WriteLog(app, p, s);
            break;
        case Step::Sound:
            if (!s.soundFirst) PlaySound(app, s.sound, p.side);
            break;
        case Step::CountsBeforeRest:
            if (s.clear == Clear::AfterCounts) Counts(app, s, p);
            break;
        case Step::Rest:
            if (s.clear == Clear::BeforeDeal || s.clear == Clear::AfterCounts) app.frmGame().modeClear();
            break;
        case Step::AfterClear:
            if (s.clear != Clear::None) Do(p.afterClear);
            break;
        case Step::LineDraws:
            if (s.clear != Clear::None && s.lineDraws) DrawLines(app);
            break;
        case Step::LineDrawsWhileTimeLeft:
            if (s.lineDraws && rt::Val(app.frmFAC().txtTimer.Text) > 0) DrawLines(app);
            break;
        case Step::PercentagesAfterDraws:
            if (s.clear != Clear::None && s.percentages == Percentages::AfterLineDraws) UpdateSpecialTeamsPercentages(app);
            break;
        case Step::Deal:
            if (s.deal == Deal::Card || s.deal == Deal::TwoCards) app.frmFAC().cmdFlip2.press();
            if (s.deal == Deal::TwoCards) app.frmFAC().cmdFlip2.press();
            break;
        case Step::ClockFlip: {
            FrmFAC& fac = app.frmFAC();
            const std::string timerBefore = fac.txtTimer.Text;
            fac.cmdFlip.press();
            w.clockRan = fac.txtTimer.Text != timerBefore;
            break;
        }
        case Step::ReadCard: Do(p.readCard); break;
        case Step::ClockToScoreboard: app.frmGame().lblTime(0).Caption = app.frmFAC().txtClock.Text; break;
        case Step::PenaltyCountdown:
            if (w.clockRan) app.frmGame().modePenTimer();
            break;
        case Step::LogAfterDeal:
            if (s.log == Log::AfterDeal) WriteLog(app, p, s);
            break;
        case Step::Strategy: CheckStrategy(app.frmGame(), p.side, s.strategy); break;
        case Step::ShootoutTest: ShootoutTest(app); break;
        case Step::Counts:
            if (s.clear != Clear::AfterCounts) Counts(app, s, p);
            break;
        case Step::IceTimeAndMilestones:
            if (w.clockRan) {
                app.frmGame().modeMinPlayed();
                app.frmGame().modeChangeLines();
            }
            break;
        case Step::PercentagesAtEnd:
            if (s.percentages == Percentages::AtEnd) UpdateSpecialTeamsPercentages(app);
            break;
        case Step::Highlight: Do(p.highlight); break;
    }
}

}  // namespace

void Run(Program& app, const Shape& shape, const Play& p) {
    Walk w{app, shape, p};
    const std::span<const Step> steps = shape.deal == Deal::Clock ? std::span<const Step>(kClockSteps) : kDealSteps;
    for (Step step : steps) Take(step, w);
}

void PlaySound(Program& app, const Sound& sound, Side acting) {
    const char* file = sound[static_cast<int>(acting)];
    if (!file || app.state().SoundOn != 1) return;
    PlayWav(app, app.path(std::string("sounds/") + file));
}

void DrawLines(Program& app) { lines::DrawBoth(app, true); }

bool StrategyApplies(FrmGame& g, Side attacking, Strategy kind) {
    const unsigned kinds = KindsOf(kind);
    const std::string text3 = g.lblCom(3).Caption, text2 = g.lblCom(2).Caption;
    const std::string_view l3 = text3, l2 = text2;
    FrmGame::SideCells defending = g.side(Other(attacking)), attackers = g.side(attacking);

    bool red = false;
    for (const StrategyLine& s : kStrategyLines) {
        if (!(s.kinds & kinds)) continue;
        if (!(s.atEnd ? l3.ends_with(s.text) : l3.starts_with(s.text))) continue;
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
    return red;
}

void CheckStrategy(FrmGame& g, Side attacking, Strategy kind) {
    if (kind == Strategy::None) return;
    boardlayout::Instructions().toRest(g, 3, 3);
    if (StrategyApplies(g, attacking, kind)) g.lblCom(3).BackColor = AlertColor;
}

void ShootoutTest(Program& app) {
    FrmGame& g = app.frmGame();
    if (!g.mnuSO.Checked || g.lblPeriod(0).Caption != "OT") return;
    // Every clock play tests, so overtime cannot pass its end untested; "at or past" also
    // ends an overtime in which Shootout was chosen after 15:00.
    if (!(rt::Val(app.frmFAC().txtTimer.Text) <= ShortOTEndSeconds)) return;
    // An overtime goal has already decided the game: there is nothing left to shoot out.
    if (!g.scoresLevel()) return;
    // The five-minute overtime ended the game within the flip: one end of the game only.
    if (g.mnuOT5.Checked) return;
    if (app.state().SoundOn == 1) PlayWav(app, app.path("sounds/horn.wav"));
    g.MsgBox("Shootout!", ui::vbInformation, "Shootout");
    g.cmdNextPeriod.Enabled = true;
    g.cmdNextPeriod.press();
}

}  // namespace play
