// One line draw for both teams on full lineups: it runs at every change of possession,
// inside the click, and must feel instant.
#include "bench_main.h"

#include <string>

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/lines/auto_line_draw.h"
#include "lineups/auto_line_sheet.h"
#include "lineups/lineup_sheet.h"
#include "platform/ui/headless_host.h"

namespace {

void FillLineup(Program& app, Side side) {
    LineupSheet& s = app.lineup(side);
    for (int i = 1; i <= 18; ++i) {
        s.lblSkater(i).Caption = "Player " + std::to_string(i);
        s.lblShft(i).Caption = std::to_string(6 + i % 7);
    }
    for (int k = 1; k <= 4; ++k) {
        s.txtLWEven(k).Text = std::to_string(k);
        s.txtCEven(4 + k).Text = std::to_string(k);
        s.txtRWEven(8 + k).Text = std::to_string(k);
    }
    for (int k = 1; k <= 3; ++k) {
        s.txtLDEven(12 + k).Text = std::to_string(k);
        s.txtRDEven(15 + k).Text = std::to_string(k);
    }
    FrmGame::SideCells board = app.frmGame().side(side);
    const int first[] = {1, 13, 5, 16, 9};
    for (int p = 1; p <= 5; ++p) board.lblName(p).Caption = "Player " + std::to_string(first[p - 1]);
}

void BM_DrawBothTeams(benchmark::State& state) {
    ui::HeadlessHost host;
    Program app(host);
    app.random().seed(7);
    FillLineup(app, Side::Away);
    FillLineup(app, Side::Home);
    app.state().AwayForLine = app.state().HomeForLine = 1;
    app.state().AwayDefPair = app.state().HomeDefPair = 1;
    app.state().LineOnIce = 1;
    for (auto _ : state) lines::DrawBoth(app, true);
    // The draw leaves each team's next line in its work sheet: one of the four.
    for (Side s : {Side::Away, Side::Home}) {
        const std::string next = app.autoLines(s).lblNextFor(0).Caption;
        if (!bench::Require(state, next >= "1" && next <= "4" && next.size() == 1, "the next line reads \"" + next + "\""))
            return;
    }
}
BENCHMARK(BM_DrawBothTeams)->Unit(benchmark::kMicrosecond);

}  // namespace
