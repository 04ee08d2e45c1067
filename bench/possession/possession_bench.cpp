// Each possession play's click on a full board, from the click to the last cell it
// writes, and one period and one whole game played click by click by the autoplay driver:
// a click must feel instant (well under 2 ms).
#include "bench_main.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <filesystem>
#include <memory>

#include "autoplay.h"
#include "board_fixture.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_fac.h"
#include "game/flow/frm_game.h"
#include "postgame/frm_game_over.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/headless_host.h"
#include "support/temp_folder.h"

namespace {

// A game with the program's card file, every message box answered: on the headless host,
// or shown through the Qt host, whose widgets each click then syncs.
void AnswerAll(ui::HeadlessHost& host) {
    host.alwaysAnswer("Are you sure you want to end the game?", ui::vbYes);
    host.alwaysAnswer("", ui::vbOK);
}
void AnswerAll(rkqt::QtHost& host) {
    host.answerMessageBox = [](QMessageBox& box) { return box.buttons().front(); };
}

template <class Host>
class Game {
public:
    Game() {
        std::filesystem::copy(std::filesystem::path(testing_support::ProgramDir()) / "FAC_Data.txt",
                              std::filesystem::path(folder_.path()) / "FAC_Data.txt");
        files::SetProgramFolder(folder_.path());
        files::SetCurrentFolder(folder_.path());
        AnswerAll(host);
        app = std::make_unique<Program>(host);
        app->random().seed(7);
        app->dispatch([this] {
            game_test::FillSampleBoard(*app);
            FrmGame& g = app->frmGame();
            g.lblPeriod(0).Caption = "1";
            g.lblPenBoxA(1).Caption = "";
            g.lblPenTimeA(1).Caption = "";
            app->frmFAC();
            g.Show();
        });
        QCoreApplication::processEvents();
    }
    ~Game() {
        app->dispatch([this] { app->frmGame().Hide(); });
        app.reset();
    }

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

    Host host;
    std::unique_ptr<Program> app;

private:
    testing_support::TempFolder folder_;
};

using Labels = ui::Array<ui::Label>& (*)(FrmGame&);

// Every play writes its line into the game log: a click that wrote none played nothing.
size_t LogLines(Program& app) {
    const std::string& log = app.frmEventSum().txtCom.Text;
    size_t n = 0;
    for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2)) ++n;
    return n;
}
bool Played(benchmark::State& state, Program& app, size_t logBefore) {
    return bench::Require(state, LogLines(app) > logBefore, "a click wrote nothing into the game log");
}

void Click(benchmark::State& state, Labels labels) {
    Game<ui::HeadlessHost> g;
    ui::Array<ui::Label>& l = labels(g.app->frmGame());
    const size_t before = LogLines(*g.app);
    for (auto _ : state) {
        g.app->dispatch([&] { l.Click(3); });
        g.keepTime(state);
    }
    Played(state, *g.app, before);
}

// The click and the sync of every widget it changed; the painting comes after, unmeasured.
void ClickSyncedIntoQt(benchmark::State& state, Labels labels) {
    Game<rkqt::QtHost> g;
    ui::Array<ui::Label>& l = labels(g.app->frmGame());
    const size_t before = LogLines(*g.app);
    for (auto _ : state) {
        g.app->dispatch([&] { l.Click(3); });
        g.keepTime(state);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Played(state, *g.app, before);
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
BENCHMARK_CAPTURE(ClickSyncedIntoQt, Pass, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblPassAway; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClickSyncedIntoQt, Takeaway, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblTakeHome; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClickSyncedIntoQt, Giveaway, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblGiveAway; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClickSyncedIntoQt, Hit, [](FrmGame& g) -> ui::Array<ui::Label>& { return g.lblHitHome; })
    ->Unit(benchmark::kMicrosecond);

// The driver's steps until `over` holds; false (the benchmark failed) when the driver
// faulted, ran out of steps or stopped before.
constexpr long kMaxSteps = 6000;
template <class Over>
bool Drive(benchmark::State& state, autoplay::Driver& driver, uint64_t seed, long& steps, Over over) {
    std::string done;
    long n = 0;
    while (!over()) {
        if (!driver.step(done)) {
            if (over()) break;
            return bench::Require(state, false, "seed " + std::to_string(seed) + ": " +
                                                    (driver.fault().empty() ? "the game ended early, after " + done
                                                                            : driver.fault()));
        }
        if (++n == kMaxSteps)
            return bench::Require(state, false, "seed " + std::to_string(seed) + ": no end after " +
                                                    std::to_string(n) + " steps, the last " + done);
    }
    steps += n;
    return true;
}

// A whole period: the faceoffs and every lit play the driver clicks, to "0:00". A game has
// three periods, so every third begins on a fresh board (not timed), as a user's would: the
// game log and the box score never grow past what one game writes.
void AutoplayedPeriod(benchmark::State& state) {
    constexpr int kPeriodsAGame = 3;
    std::unique_ptr<Game<ui::HeadlessHost>> g;
    uint64_t seed = 1;
    long steps = 0;
    int periods = 0;
    for (auto _ : state) {
        if (periods++ % kPeriodsAGame == 0) {
            state.PauseTiming();
            g.reset();
            g = std::make_unique<Game<ui::HeadlessHost>>();
            state.ResumeTiming();
        }
        autoplay::Driver driver(*g->app, seed);
        FrmGame& game = g->app->frmGame();
        if (!Drive(state, driver, seed++, steps, [&] { return game.cmdNextPeriod.Enabled; })) return;
        state.PauseTiming();
        g->app->frmFAC().cmdReset.press();
        game.cmdNextPeriod.Enabled = false;
        game.lblTime(0).Caption = "20:00";
        game.lblCom(1).Caption = "FACE OFF";
        state.ResumeTiming();
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(AutoplayedPeriod)->Unit(benchmark::kMillisecond);

// A whole game, every period, overtime or the shootout and the end-of-game windows, on a
// fresh board each time (the board's setting up is not timed). The target is under 0.2 s.
void AutoplayedGame(benchmark::State& state) {
    uint64_t seed = 1;
    long steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game<ui::HeadlessHost>>();
        autoplay::Driver driver(*g->app, seed);
        state.ResumeTiming();
        // Played out when the game-over window has taken over from the board.
        Program& app = *g->app;
        if (!Drive(state, driver, seed++, steps,
                   [&] { return app.isLoaded<FrmGameOver>() && !app.frmGame().Visible(); }))
            return;
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(AutoplayedGame)->Unit(benchmark::kMillisecond);

}  // namespace
