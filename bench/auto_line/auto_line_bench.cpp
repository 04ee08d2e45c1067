// "Auto Line" on full lineups: a press at equal strength puts the drawn line and pair on,
// one while the strengths differ puts the next special-teams unit on, and the change-lines
// picture presses both teams. Each runs inside a click and must feel instant.
#include "bench_main.h"

#include <string>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/lines/line_changes.h"
#include "league/roster_store.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/lineup_sheet.h"
#include "platform/ui/headless_host.h"

namespace {

std::string Name(Side side, int row) { return (side == Side::Away ? "A" : "H") + std::to_string(row); }

// 18 skaters: lines 1-4 at LW, C, RW in rows 1-12, pairs 1-3 at LD, RD in rows 13-18,
// both units of every special-teams column; every one with a rating card in the store.
void FillTeam(Program& app, Side side) {
    LineupSheet& s = app.lineup(side);
    app.frmGame();
    RosterStore& store = app.roster(side);
    for (int i = 1; i <= 18; ++i) {
        s.lblSkater(i).Caption = store.lblName(i).Caption = Name(side, i);
        s.lblShft(i).Caption = std::to_string(6 + i % 7);
        for (RosterStore::Cells* c : {&store.lblEven0, &store.lblPP0, &store.lblSH0, &store.lblIce, &store.lblFO})
            (*c)(i).Caption = std::to_string(i);
    }
    for (int k = 1; k <= 4; ++k) {
        s.txtLWEven(k).Text = s.txtCEven(4 + k).Text = s.txtRWEven(8 + k).Text = std::to_string(k);
    }
    for (int k = 1; k <= 3; ++k) s.txtLDEven(12 + k).Text = s.txtRDEven(15 + k).Text = std::to_string(k);
    for (int u = 1; u <= 2; ++u) {
        const std::string n = std::to_string(u);
        s.txtLWPP(u).Text = s.txtCPP(4 + u).Text = s.txtRWPP(8 + u).Text = n;
        s.txtLDPP(12 + u).Text = s.txtRDPP(15 + u).Text = n;
        s.txtLWSH(2 + u).Text = s.txtRWSH(10 + u).Text = s.txtLDSH(13 + u).Text = s.txtRDSH(16 + u).Text = n;
    }
    FrmGame::SideCells board = app.frmGame().side(side);
    const int first[] = {1, 13, 5, 16, 9};
    for (int p = 1; p <= 5; ++p) board.lblName(p).Caption = Name(side, first[p - 1]);
    AutoLineSheet& sheet = app.autoLines(side);
    sheet.lblNextFor(0).Caption = "2";
    sheet.lblNextDef(0).Caption = "3";
}

struct Game {
    ui::HeadlessHost host;
    Program app{host};
    Game() {
        FillTeam(app, Side::Away);
        FillTeam(app, Side::Home);
    }
};

// The LW of forward line 2, the one the sheets draw next, must be on after a press; a press
// that changed nothing measured nothing.
bool LineTwoOn(benchmark::State& state, Game& g, Side side) {
    const std::string& lw = g.app.frmGame().side(side).lblName(1).Caption;
    return bench::Require(state, lw == Name(side, 2), "the LW on the ice is \"" + lw + "\", not line 2's");
}

void BM_AutoLineEvenStrength(benchmark::State& state) {
    Game g;
    for (auto _ : state) g.app.frmGame().cmdALAway.press();
    LineTwoOn(state, g, Side::Away);
}
BENCHMARK(BM_AutoLineEvenStrength)->Unit(benchmark::kMicrosecond);

// The home team one skater short: every away press puts the next power-play unit on.
void BM_AutoLinePowerPlay(benchmark::State& state) {
    Game g;
    g.app.frmGame().lblPenBoxH(1).Caption = Name(Side::Home, 3);
    for (auto _ : state) g.app.frmGame().cmdALAway.press();
    const std::string& strength = g.app.frmGame().lblEvenAway(1).Caption;
    bench::Require(state, strength == "PP", "the away cards are \"" + strength + "\", not the power play's");
}
BENCHMARK(BM_AutoLinePowerPlay)->Unit(benchmark::kMicrosecond);

// The picture: both teams change, sound off.
void BM_ChangeLinesPicture(benchmark::State& state) {
    Game g;
    for (auto _ : state) lines::ChangeLinesPicture(g.app);
    if (LineTwoOn(state, g, Side::Away)) LineTwoOn(state, g, Side::Home);
}
BENCHMARK(BM_ChangeLinesPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
