// A full redraw of both teams' rating cards (all six card procedures) on a full board, in
// the model alone and synced into the Qt widgets; and a pick while a goalie is pulled,
// which draws both teams' cards by the board's count. Each is one step of a click.
#include "bench_main.h"

#include <QCoreApplication>

#include <memory>

#include "app/program.h"
#include "game/board/board.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "league/roster_store.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/headless_host.h"

namespace {

// Both roster stores full (24 skaters, 3 goalies, every rating a short text of its own),
// the first five skaters and the first goalie of each team on the board.
void FillStores(Program& app) {
    FrmGame& game = app.frmGame();
    for (Side s : {Side::Away, Side::Home}) {
        RosterStore& store = app.roster(s);
        const std::string team = s == Side::Away ? "A" : "H";
        store.lblCol1(1).Caption = "&HFF0000";
        store.lblCol2(1).Caption = "&HFFFF&";
        store.lblCol3(1).Caption = "&H80000008";
        store.lblCol4(1).Caption = "&HFFFFFF";
        int n = 0;
        for (int j = 1; j <= RosterStore::kSkaterSlots; ++j) {
            for (const RosterStore::Column& c : RosterStore::skaterColumns())
                (store.*c.cells)(j).Caption = std::to_string((j * 7 + ++n) % 40);
            store.lblName(j).Caption = team + " skater " + std::to_string(j);
            // The box score lists the lineup: the name's hover text comes from its row.
            app.frmStats().side(s).lblName(j).Caption = store.lblName(j).Caption;
        }
        for (int j = 1; j <= RosterStore::kGoalieSlots; ++j) {
            for (const RosterStore::Column& c : RosterStore::goalieColumns()) {
                ++n;
                (store.*c.cells)(j).Caption = std::to_string((j * 11 + n) % 40) + "-" + std::to_string(n % 50);
            }
            store.lblNameG(j).Caption = team + " goalie " + std::to_string(j);
        }
        FrmGame::SideCells t = game.side(s);
        for (int p = 1; p <= 5; ++p) t.lblName(p).Caption = store.lblName(p).Caption;
        t.lblName(6).Caption = store.lblNameG(1).Caption;
    }
}

// The away LW's SHOT0 cell holds his card's, at even strength or short-handed: the
// procedures drew what the store holds.
bool CardsDrawn(benchmark::State& state, Program& app) {
    const RosterStore& store = app.roster(Side::Away);
    const std::string& cell = app.frmGame().lblShot0Away(1).Caption;
    return bench::Require(state, !cell.empty() && (cell == store.lblEven0(1).Caption || cell == store.lblSH0(1).Caption),
                          "the LW's SHOT0 cell reads \"" + cell + "\"");
}

// The six procedures, ending at even strength or short-handed by turns so that every
// redraw changes the cells it draws.
void AllSix(FrmGame& g, bool endShortHanded) {
    if (endShortHanded) {
        g.modeRatingsEvenA(), g.modeRatingsEvenH(), g.modeRatingsPPA(), g.modeRatingsPPH();
        g.modeRatingsSHA(), g.modeRatingsSHH();
    } else {
        g.modeRatingsSHA(), g.modeRatingsSHH(), g.modeRatingsPPA(), g.modeRatingsPPH();
        g.modeRatingsEvenA(), g.modeRatingsEvenH();
    }
}

void AllSixCardProceduresInTheModel(benchmark::State& state) {
    ui::HeadlessHost host;
    Program app(host);
    FillStores(app);
    FrmGame& g = app.frmGame();
    // With state.range(0) the away goalie is out and his extra skater's row is drawn too.
    if (state.range(0)) {
        g.fraExtraSkaterA.Visible = true;
        g.lblNameAway(0).Caption = "A skater 9";
    }
    bool flip = false;
    for (auto _ : state) AllSix(g, flip = !flip);
    CardsDrawn(state, app);
}
BENCHMARK(AllSixCardProceduresInTheModel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void AllSixCardProceduresSyncedIntoQt(benchmark::State& state) {
    rkqt::QtHost host;
    Program app(host);
    FrmGame* g = nullptr;
    app.dispatch([&] {
        FillStores(app);
        g = &app.frmGame();
        g->Show();
    });
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        app.dispatch([&] { AllSix(*g, flip = !flip); });
        state.PauseTiming();
        QCoreApplication::processEvents();  // paint outside the measurement
        state.ResumeTiming();
    }
    CardsDrawn(state, app);
    app.dispatch([&] { g->Hide(); });
}
BENCHMARK(AllSixCardProceduresSyncedIntoQt)->Unit(benchmark::kMicrosecond);

// One move of the pointer over a name through the Qt host: the hover text rebuilt from the
// box score's rows, then the refresh every event pays.
void HoverOverANameSyncedIntoQt(benchmark::State& state) {
    rkqt::QtHost host;
    Program app(host);
    FrmGame* g = nullptr;
    app.dispatch([&] {
        FillStores(app);
        g = &app.frmGame();
        g->Show();
    });
    QCoreApplication::processEvents();
    for (auto _ : state) g->lblNameAway(3).userMouseMove(0, 0, 200, 100);
    bench::Require(state, !g->lblNameAway(3).ToolTipText.empty(), "the name shows no hover text");
    app.dispatch([&] { g->Hide(); });
}
BENCHMARK(HoverOverANameSyncedIntoQt)->Unit(benchmark::kMicrosecond);

// A pick at C while the away goalie is out with his extra skater on: the position's
// player, the header colours, the away cards by the unit cells, both teams' cards by count.
void PickWhileTheGoalieIsPulled(benchmark::State& state) {
    ui::HeadlessHost host;
    Program app(host);
    FillStores(app);
    FrmGame& g = app.frmGame();
    g.fraExtraSkaterA.Visible = true;
    g.lblNameAway(0).Caption = "A skater 9";
    g.lblNameAway(6).Caption = board::kPullTheGoalie;
    g.lblPenBoxH(1).Caption = "H skater 2";  // the away team is the stronger
    g.cboNameAway(3).AddItem("A skater 3");
    g.cboNameAway(3).AddItem("A skater 12");
    int i = 0;
    for (auto _ : state) g.cboNameAway(3).userSelect(i ^= 1);
    const std::string& c = g.lblNameAway(3).Caption;
    bench::Require(state, c == "A skater 3" || c == "A skater 12", "C reads \"" + c + "\" after the picks");
}
BENCHMARK(PickWhileTheGoalieIsPulled)->Unit(benchmark::kMicrosecond);

}  // namespace
