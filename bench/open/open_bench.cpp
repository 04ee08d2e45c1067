// The first opening of the program's biggest windows, from the user's click until the window
// is painted, each beside a bare Qt window of as many labels opened and painted the same way
// in the same run (the yardstick: no window can open faster than its widgets are made).
// Every opening is a first one: each comes on a program of its own, whose windows have never
// been built. The counters give the bare window's time and the ratio, opening by opening in
// turn with the window's, so a machine that slows down slows both; "cold_ms" is the first
// opening of the benchmark (for the first one run, of the process, before Qt's caches are
// warm).
#include "bench_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "app/window_headers.h"
#include "game/flow/frm_game.h"
#include "game/road_driver.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "support/temp_folder.h"

namespace {

// The windows painted since the watch began (a paint of any of their widgets counts).
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool painted(QWidget* window) const { return painted_.contains(window); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) painted_.insert(static_cast<QWidget*>(o)->window());
        return QObject::eventFilter(o, e);
    }

private:
    QSet<QWidget*> painted_;
};

// Runs the events until `window` (found once it exists) has been painted, which may have
// happened already inside the click.
bool UntilPainted(const PaintWatch& watch, const std::function<QWidget*()>& window) {
    for (int round = 0; round < 1000; ++round) {
        QWidget* w = window();
        if (w && watch.painted(w)) return true;
        QCoreApplication::processEvents();
    }
    return false;
}

// A program on the Qt host in the built program folder, its main menu shown: the moment
// before the user's click. Every message box is answered with its first button.
class Session {
public:
    Session() : folder_(testing_support::ProgramDir()) {
        files::SetProgramFolder(folder_);
        files::SetCurrentFolder(folder_);
        host.answerMessageBox = [this](QMessageBox& box) {
            boxes.push_back(box.text().toStdString());
            return box.buttons().value(0);
        };
        // The audio module lies in the program folder, beside the program.
        host.sound().modulePath = QString::fromStdString(folder_ + "/rk_sound.so");
        app = std::make_unique<Program>(host);
        app->dispatch([this] { app->frmMain().Show(); });
        QCoreApplication::processEvents();
    }
    ~Session() { app.reset(); }

    // The number of widgets the form's controls make.
    size_t widgets(const ui::Form& f) const {
        size_t n = 0;
        for (const ui::Control* c : f.controls()) n += c->kind() != ui::Kind::Timer;
        return n;
    }

    rkqt::QtHost host;
    std::unique_ptr<Program> app;
    std::vector<std::string> boxes;

private:
    std::string folder_;
};

// The yardstick: a plain window of `labels` labels with short captions, made, shown and
// painted; the milliseconds it took.
double BareWindowMs(size_t labels, int width, int height) {
    PaintWatch watch;
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<QWidget>();
    window->resize(width, height);
    const int columns = std::max(1, width / 40);
    for (size_t i = 0; i < labels; ++i) {
        auto* l = new QLabel(QString::number(i), window.get());
        l->setGeometry(static_cast<int>(i % columns) * 40, static_cast<int>(i / columns) * 18 % height, 38, 16);
    }
    window->show();
    UntilPainted(watch, [&] { return window.get(); });
    const double ms = t.nsecsElapsed() / 1e6;
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

// One opening: a session made ready, the timed click, the window found to wait for.
struct Opening {
    std::function<void(Session&)> ready;
    std::function<ui::Form&(Session&)> click;
};

void FirstOpening(benchmark::State& state, const Opening& o) {
    double windowMs = 0, bareMs = 0, cold = -1;
    for (auto _ : state) {
        auto s = std::make_unique<Session>();
        o.ready(*s);
        ui::Form* form = nullptr;
        PaintWatch watch;
        QElapsedTimer t;
        t.start();
        form = &o.click(*s);
        const bool painted = UntilPainted(watch, [&] { return s->host.windowOf(*form); });
        const double ms = t.nsecsElapsed() / 1e6;
        if (!bench::Require(state, form->Visible(), "the window was not shown")) return;
        if (!bench::Require(state, painted, "the window was not painted")) return;
        if (!bench::Require(state, s->boxes.empty(), s->boxes.empty() ? "" : "a message box: " + s->boxes.front()))
            return;
        state.SetIterationTime(ms / 1000.0);
        if (cold < 0) cold = ms;
        windowMs += ms;
        QWidget* w = s->host.windowOf(*form);
        bareMs += BareWindowMs(s->widgets(*form), w->width(), w->height());
        s.reset();
        QCoreApplication::processEvents();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = windowMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = windowMs / bareMs;
    state.counters["cold_ms"] = cold;
}

void StatsViewer(benchmark::State& state) {
    FirstOpening(state, {[](Session&) {},
                         [](Session& s) -> ui::Form& {
                             s.app->frmMain().mnuStats.userClick();
                             return s.app->frmStatsView();
                         }});
}
BENCHMARK(StatsViewer)->UseManualTime()->Unit(benchmark::kMillisecond);

// The board shown on its own, as the test of every window shows it.
void Board(benchmark::State& state) {
    FirstOpening(state, {[](Session&) {},
                         [](Session& s) -> ui::Form& {
                             s.app->dispatch([&] { s.app->frmGame().Show(); });
                             return s.app->frmGame();
                         }});
}
BENCHMARK(Board)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Drop the Puck!" on the home lineup sheet of a new game of the sample league, the
// anthem included where a sound server can play it.
void DropThePuck(benchmark::State& state) {
    FirstOpening(state, {[](Session& s) {
                             Program& app = *s.app;
                             game_test::FromMainMenuToTheHomeSheet(app);
                             // Sound on, as the game options leave it unless told otherwise.
                             app.frmGame().mnuSound.Checked = true;
                         },
                         [](Session& s) -> ui::Form& {
                             s.app->frmLineupH().cmdClose.userClick();
                             return s.app->frmGame();
                         }});
}
BENCHMARK(DropThePuck)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every window of the program's list, shown on its own as the test of every window shows
// it: "EveryWindow/frmStandings" and so on. (The main menu is shown before every click, so
// it has no first opening here.)
const bool kEveryWindow = [] {
#define RK_WINDOW(Class, accessor, header)                                                             \
    if (std::string_view(#accessor) != "frmMain")                                                     \
        benchmark::RegisterBenchmark("EveryWindow/" #accessor, [](benchmark::State& state) {          \
        FirstOpening(state, {[](Session&) {}, [](Session& s) -> ui::Form& {                           \
                                 s.app->dispatch([&] { s.app->accessor().Show(); });                  \
                                 return s.app->accessor();                                            \
                             }});                                                                     \
    })->UseManualTime()->Unit(benchmark::kMillisecond);
#include "app/window_list.inc"
#undef RK_WINDOW
    return true;
}();

}  // namespace
