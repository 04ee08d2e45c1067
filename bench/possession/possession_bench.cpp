// Each possession play's click on a full board, from the click to the last cell it
// writes, and one period played click by click by the autoplay driver: a click must feel
// instant (well under 2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "autoplay.h"
#include "board_fixture.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "platform/files/files.h"
#include "platform/ui/headless_host.h"
#include "support/temp_folder.h"

namespace {

// A game on the headless host with the program's card file, every message box answered.
class Game {
public:
    Game() {
        std::filesystem::copy(std::filesystem::path(testing_support::ProgramDir()) / "FAC_Data.txt",
                              std::filesystem::path(folder_.path()) / "FAC_Data.txt");
        files::SetProgramFolder(folder_.path());
        files::SetCurrentFolder(folder_.path());
        host.alwaysAnswer("", ui::vbOK);
        app = std::make_unique<Program>(host);
        app->random().seed(7);
        game_test::FillSampleBoard(*app);
        FrmGame& g = app->frmGame();
        g.lblPeriod(0).Caption = "1";
        g.lblPenBoxA(1).Caption = "";
        g.lblPenTimeA(1).Caption = "";
        app->frmFAC();
        g.Show();
    }
    ~Game() { app.reset(); }

    // A fresh period when the last one ran out.
    void keepTime(benchmark::State& state) {
        FrmFAC& deck = app->frmFAC();
        if (deck.txtTimer.Text != "0") return;
        state.PauseTiming();
        deck.cmdReset.press();
        app->frmGame().cmdNextPeriod.Enabled = false;
        app->frmGame().lblTime(0).Caption = "20:00";
        state.ResumeTiming();
    }

    ui::HeadlessHost host;
    std::unique_ptr<Program> app;

private:
    testing_support::TempFolder folder_;
};

void Click(benchmark::State& state, ui::Array<ui::Label>& (*labels)(FrmGame&)) {
    Game g;
    ui::Array<ui::Label>& l = labels(g.app->frmGame());
    for (auto _ : state) {
        g.app->dispatch([&] { l.Click(3); });
        g.keepTime(state);
    }
}
BENCHMARK_CAPTURE(Click, Pass, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblPassAway; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, Icing, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblIceHome; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, LoosePuck, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblLPA; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, Takeaway, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblTakeHome; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, Giveaway, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblGiveAway; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, Hit, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblHitHome; })
    ->Unit(benchmark::kMicrosecond);

// A whole period: the faceoffs and every lit play the driver clicks, to "0:00".
void AutoplayedPeriod(benchmark::State& state) {
    Game g;
    uint64_t seed = 1;
    long steps = 0;
    for (auto _ : state) {
        autoplay::Driver driver(*g.app, seed++);
        std::string done;
        FrmGame& game = g.app->frmGame();
        while (!game.cmdNextPeriod.Enabled && driver.step(done)) ++steps;
        state.PauseTiming();
        g.app->frmFAC().cmdReset.press();
        game.cmdNextPeriod.Enabled = false;
        game.lblTime(0).Caption = "20:00";
        game.lblCom(1).Caption = "FACE OFF";
        state.ResumeTiming();
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(AutoplayedPeriod)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
