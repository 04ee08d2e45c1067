// "Auto Line": the team's drawn line and pair at equal strength, its special-teams units
// in turn while the strengths differ; and the change-lines picture that presses both.
#include <string>

#include "app/program.h"
#include "game/flow/board_layout.h"
#include "game/flow/strength.h"
#include "game/lines/auto_line_draw.h"
#include "game/lines/board_steps.h"
#include "lineups/auto_line_sheet.h"
#include "services/play_wav.h"

namespace lines {
namespace {

constexpr int kChangeSounds = 10;

// At a new difference in strength both teams' cells of the spell are set to 2, so the
// first press of either team puts unit 1 on; a cell already in use keeps its unit, and
// further penalties in the same spell do not start the alternation again.
void SettleUnits(Program& app) {
    const SkaterCount c = StrengthCount(app);
    if (c.away == c.home) {
        for (Side s : {Side::Away, Side::Home}) {
            GameState::SideState t = app.state().side(s);
            t.PPUnit = t.PKUnit = 0;
        }
        return;
    }
    const Side shortHanded = c.away < c.home ? Side::Away : Side::Home;
    GameState::SideState weak = app.state().side(shortHanded), strong = app.state().side(Other(shortHanded));
    if (weak.PKUnit == 0) weak.PPUnit = 0, weak.PKUnit = 2;
    if (strong.PPUnit == 0) strong.PPUnit = 2, strong.PKUnit = 0;
}

// The drawn line read from the sheet. A sheet with nothing drawn yet (after Reset Game it
// reads "0" until the next change of possession) keeps the line on the ice, or line 1
// while a unit plays, so the selectors and codes always name a real line.
int Drawn(const std::string& caption, int lines, int current) {
    for (int k = 1; k <= lines; ++k)
        if (caption == std::to_string(k)) return k;
    return current >= 1 && current <= lines ? current : 1;
}

void EvenStrengthLine(Program& app, Side side) {
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(side);
    GameState::SideState own = app.state().side(side);
    AutoLineSheet& sheet = app.autoLines(side);

    const int f = Drawn(sheet.lblNextFor(0).Caption, 4, own.ForLine);
    g.imgLines.Visible = false;
    own.ForLine = static_cast<int16_t>(f);
    own.PPUnit = own.PKUnit = 0;
    SetStrength(t, Strength::Even);
    g.modePosCol(side);
    Place(app, side, SlotsOf(Strength::Even, Group::Forwards), f, false);
    ShowRatings(app, side, Strength::Even);
    PutOnIce(t, Group::Forwards, t.lblFor(f));

    const int d = Drawn(sheet.lblNextDef(0).Caption, 3, own.DefPair);
    own.DefPair = static_cast<int16_t>(d);
    Place(app, side, SlotsOf(Strength::Even, Group::Defence), d, false);
    MarkPenalised(app, side, kAllPositions);
    ShowRatings(app, side, Strength::Even);
    PutOnIce(t, Group::Defence, t.lblDefPair(d));
}

// The next unit of the spell: 1 after 2, 2 after 1.
void NextUnit(Program& app, Side side, int16_t& cell, void (*putOn)(Program&, Side)) {
    app.frmGame().imgLines.Visible = false;
    app.state().LineOnIce = 0;
    cell = cell + 1 == 3 ? 1 : cell + 1;
    putOn(app, side);
}

}  // namespace

void AutoLine(Program& app, Side side) {
    CountBeforeChange(app);
    SettleUnits(app);
    GameState::SideState own = app.state().side(side);
    if (own.onPowerPlay()) NextUnit(app, side, own.PPUnit, modeAutoPP);
    if (own.shortHanded()) NextUnit(app, side, own.PKUnit, modeAutoPK);
    if (own.PPUnit != 0 || own.PKUnit != 0) return;
    EvenStrengthLine(app, side);
}

void ChangeLinesPicture(Program& app) {
    // The picture asks for a change of both teams, so it changes them whether or not the
    // first pass has made the buttons usable yet.
    FrmGame& g = app.frmGame();
    g.cmdALAway.press();
    g.cmdALHome.press();
    if (app.state().SoundOn != 1) return;
    app.random().Randomize();
    const int n = app.random().draw(kChangeSounds);
    PlayWav(app, app.path("sounds/misc" + std::to_string(n) + ".wav"));
}

void AutoLineTip(Program& app, Side side) {
    FrmGame::SideCells t = app.frmGame().side(side);
    t.cmdAL.ToolTipText = "Auto Line : " + t.lblTeamName(1).Caption;
}

void modeAutoPP(Program& app, Side side) {
    FrmGame& g = app.frmGame();
    FrmGame::SideCells t = g.side(side);
    const int u = app.state().side(side).PPUnit;
    SetStrength(t, Strength::PowerPlay);
    // The team with the puck keeps it; red marks go and come back below where they hold.
    g.modePosCol(side);
    Place(app, side, SlotsOf(Strength::PowerPlay, Group::Forwards), u, false);
    Place(app, side, SlotsOf(Strength::PowerPlay, Group::Defence), u, false);
    RestoreCaptions(t);
    MarkPenalised(app, side, kAllPositions);
    ShowRatings(app, side, Strength::PowerPlay);
    PutOnIce(t, Group::Forwards, t.lblPPFor(u));
    PutOnIce(t, Group::Defence, t.lblPPDef(u));
}

void modeAutoPK(Program& app, Side side) {
    FrmGame::SideCells t = app.frmGame().side(side);
    const int u = app.state().side(side).PKUnit;
    SetStrength(t, Strength::ShortHanded);
    VacateCentre(t);
    Place(app, side, SlotsOf(Strength::ShortHanded, Group::Forwards), u, true);
    Place(app, side, SlotsOf(Strength::ShortHanded, Group::Defence), u, true);
    RestoreCaptions(t);
    for (int p : {1, 2, 4, 5}) boardlayout::RestHeader(t.header(p));
    boardlayout::AlertHeader(t.header(3));
    static constexpr int kSkaters[] = {1, 2, 4, 5};
    MarkPenalised(app, side, kSkaters);
    ShowRatings(app, side, Strength::ShortHanded);
    PutOnIce(t, Group::Forwards, t.lblPKFor(u));
    PutOnIce(t, Group::Defence, t.lblPKDef(u));
}

}  // namespace lines
