// The first opening of the program's windows, from the user's click until the window is
// painted, each beside two bare Qt windows opened and painted the same way in the same run:
// one of as many labels, and one of the same stock widget for every control of the window's
// own list, at its place and size, hidden where the control is hidden, with its caption,
// text, items or picture, under a stock menu bar of the window's menus where it has one (the
// yardsticks: no window can open faster than its widgets are made). Every opening is a first one: each comes on a program of its own, whose windows
// have never been built. The counters give each bare window's time and the window's ratio to
// it, opening by opening in turn with the window's, so a machine that slows down slows all
// three, each begun on memory handed back to the system; "cold_ms" is the first opening of
// the benchmark (for the first one run, of the process, before Qt's caches are warm). Each
// opening is checked, untimed, for what it opened: the window on the screen with every
// control's widget where the model has it, so that a window opened empty is no figure.
#include "bench_main.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QWidget>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/program.h"
#include "app/window_headers.h"
#include "game/flow/frm_game.h"
#include "game/road_driver.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/sound.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "support/temp_folder.h"

namespace {

// The windows painted since the watch began (a paint of any of their widgets counts).
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool painted(QWidget* window) const { return painted_.contains(window); }
    // Whether a window not among `before` has been painted.
    bool paintedBeyond(const QSet<QWidget*>& before) const {
        return std::any_of(painted_.begin(), painted_.end(), [&](QWidget* w) { return !before.contains(w); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) painted_.insert(static_cast<QWidget*>(o)->window());
        return QObject::eventFilter(o, e);
    }

private:
    QSet<QWidget*> painted_;
};

// How long an opening waits for its paint, as the tests wait for what certainly comes: long
// enough for a sanitizer build on a core it shares with others. Only a window that is never
// painted waits it out.
constexpr int kPatienceMs = 20000;
const std::string kNotPainted = "not painted within " + std::to_string(kPatienceMs / 1000) + " s";

// Runs the events until `window` (found once it exists) has been painted, which may have
// happened already inside the click; false when the patience ran out first. The events due
// run once more after the time is seen to be up, so that a machine that held the loop up
// before its first look still runs them.
bool UntilPainted(const PaintWatch& watch, const std::function<QWidget*()>& window) {
    auto painted = [&] {
        QWidget* w = window();
        return w && watch.painted(w);
    };
    QElapsedTimer t;
    t.start();
    while (!painted()) {
        const bool late = t.elapsed() > kPatienceMs;
        QCoreApplication::processEvents();
        if (late) return painted();
    }
    return true;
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

// A plain window of the given size, filled by `fill`, shown and painted; the milliseconds
// from its making until its paint, none when it was not painted.
std::optional<double> PaintedWindowMs(int width, int height, const std::function<void(QWidget&)>& fill) {
    PaintWatch watch;
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<QWidget>();
    window->resize(width, height);
    fill(*window);
    window->show();
    const bool painted = UntilPainted(watch, [&] { return window.get(); });
    const double ms = t.nsecsElapsed() / 1e6;
    window.reset();
    QCoreApplication::processEvents();
    if (!painted) return std::nullopt;
    return ms;
}

// The yardstick: a plain window of `labels` labels with short captions.
[[gnu::noipa]] std::optional<double> BareWindowMs(size_t labels, int width, int height) {
    return PaintedWindowMs(width, height, [&](QWidget& window) {
        const int columns = std::max(1, width / 40);
        for (size_t i = 0; i < labels; ++i) {
            auto* l = new QLabel(QString::number(i), &window);
            l->setGeometry(static_cast<int>(i % columns) * 40, static_cast<int>(i / columns) * 18 % height, 38, 16);
        }
    });
}

// Twips as pixels at 96 dpi.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The stock widget of one control, with what it shows, inside `parent`.
QWidget* StockWidget(const ui::Control& c, QWidget* parent) {
    switch (c.kind()) {
        case ui::Kind::Label: return new QLabel(Q(static_cast<const ui::Label&>(c).Caption), parent);
        case ui::Kind::TextBox: {
            const auto& t = static_cast<const ui::TextBox&>(c);
            if (t.MultiLine) return new QPlainTextEdit(Q(t.Text), parent);
            return new QLineEdit(Q(t.Text), parent);
        }
        case ui::Kind::CommandButton:
            return new QPushButton(Q(static_cast<const ui::CommandButton&>(c).Caption), parent);
        case ui::Kind::ComboBox: {
            auto* w = new QComboBox(parent);
            for (const std::string& i : static_cast<const ui::ComboBox&>(c).items()) w->addItem(Q(i));
            return w;
        }
        case ui::Kind::ListBox:
        case ui::Kind::FileListBox: {
            auto* w = new QListWidget(parent);
            const auto& items = c.kind() == ui::Kind::ListBox ? static_cast<const ui::ListBox&>(c).items()
                                                              : static_cast<const ui::FileListBox&>(c).items();
            for (const std::string& i : items) w->addItem(Q(i));
            return w;
        }
        case ui::Kind::OptionButton:
            return new QRadioButton(Q(static_cast<const ui::OptionButton&>(c).Caption), parent);
        case ui::Kind::CheckBox: return new QCheckBox(Q(static_cast<const ui::CheckBox&>(c).Caption), parent);
        case ui::Kind::Frame: return new QGroupBox(Q(static_cast<const ui::Frame&>(c).Caption), parent);
        case ui::Kind::Image:
        case ui::Kind::PictureBox: {
            auto* w = new QLabel(parent);
            const bool image = c.kind() == ui::Kind::Image;
            const std::string& path =
                image ? static_cast<const ui::Image&>(c).Picture : static_cast<const ui::PictureBox&>(c).Picture;
            if (const QString file = rkqt::existingFile(path); !file.isEmpty()) w->setPixmap(QPixmap(file));
            // A stretched picture fills its place.
            w->setScaledContents(image && static_cast<const ui::Image&>(c).Stretch);
            return w;
        }
        case ui::Kind::Line: {
            auto* w = new QFrame(parent);
            const auto& l = static_cast<const ui::Line&>(c);
            w->setFrameShape(std::abs(l.X2 - l.X1) >= std::abs(l.Y2 - l.Y1) ? QFrame::HLine : QFrame::VLine);
            return w;
        }
        case ui::Kind::DataGrid: {
            const auto& g = static_cast<const ui::DataGrid&>(c);
            auto* w = new QTableWidget(0, static_cast<int>(g.Columns.size()), parent);
            QStringList heads;
            for (const ui::GridColumn& col : g.Columns) heads << Q(col.Caption);
            w->setHorizontalHeaderLabels(heads);
            return w;
        }
        case ui::Kind::Timer: return nullptr;
    }
    return nullptr;
}

// Where a control's widget lies in its container's.
QRect StockRect(const ui::Control& c) {
    if (c.kind() == ui::Kind::Line) {
        const auto& l = static_cast<const ui::Line&>(c);
        return QRect(QPoint(Px(l.X1), Px(l.Y1)), QPoint(Px(l.X2), Px(l.Y2))).normalized().adjusted(-1, -1, 1, 1);
    }
    return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height));
}

// A menu item's stock entry in `into`: a menu of its children, or an action.
void StockMenu(const ui::MenuItem& item, QWidget* into, QWidget* owner) {
    QAction* action;
    if (!item.children().empty()) {
        auto* menu = new QMenu(Q(item.Caption), owner);
        for (const ui::MenuItem* kid : item.children()) StockMenu(*kid, menu, owner);
        action = menu->menuAction();
    } else {
        action = new QAction(Q(item.Caption), owner);
        action->setSeparator(item.isSeparator());
    }
    action->setVisible(item.Visible);
    into->addAction(action);
}

// The second yardstick: a plain window of the form's size holding the stock widget of each
// of its controls as the form stands now, under a stock menu bar of its menus when it has one.
[[gnu::noipa]] std::optional<double> SameWidgetsMs(const ui::Form& form, int width, int height) {
    return PaintedWindowMs(width, height, [&](QWidget& frame) {
        QWidget* client = &frame;
        if (form.hasMenuBar()) {
            auto* bar = new QMenuBar(&frame);
            bar->setNativeMenuBar(false);
            for (const ui::MenuItem* m : form.menus()) StockMenu(*m, bar, bar);
            const int barHeight = bar->sizeHint().height();
            bar->setGeometry(0, 0, width, barHeight);
            client = new QWidget(&frame);
            client->setGeometry(0, barHeight, width, height - barHeight);
        }
        QWidget& window = *client;
        // Containers before what they hold.
        std::vector<const ui::Control*> order(form.controls().begin(), form.controls().end());
        auto depth = [](const ui::Control* c) {
            int d = 0;
            for (const ui::Control* p = c->Container; p; p = p->Container) ++d;
            return d;
        };
        std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });
        std::unordered_map<const ui::Control*, QWidget*> made;
        for (const ui::Control* c : order) {
            auto in = c->Container ? made.find(c->Container) : made.end();
            QWidget* w = StockWidget(*c, in != made.end() ? in->second : &window);
            if (!w) continue;
            made[c] = w;
            w->setGeometry(StockRect(*c));
            if (!c->Visible) w->hide();
        }
    });
}

// What the user sees of the window a click opened, as its model says: the window shown, its
// client at the form's size, a menu bar where it has menus, and every control's widget made,
// at its size and place, shown where the control and its containers are visible and hidden
// where one is not. Empty when all of it holds, else the first thing that does not.
std::string Unshown(const rkqt::QtHost& host, const ui::Form& form) {
    QWidget* window = host.windowOf(form);
    if (!window || !window->isVisible()) return "the window is not on the screen";
    auto* client = window->findChild<QWidget*>("client");
    const QSize size(Px(form.ScaleWidth), Px(form.ScaleHeight));
    if (!client || client->size() != size) return "no client area of the form's size";
    if (form.hasMenuBar()) {
        auto* bar = window->findChild<QMenuBar*>();
        if (!bar || !bar->isVisibleTo(window) || bar->actions().isEmpty()) return "no menu bar of its menus";
    }
    for (const ui::Control* c : form.controls()) {
        if (c->kind() == ui::Kind::Timer) continue;
        const std::string name = c->displayName();
        QWidget* w = host.widgetOf(*c);
        if (!w) return "no widget for " + name;
        bool visible = c->Visible;
        QPoint at(Px(c->Left), Px(c->Top));
        for (const ui::Control* in = c->Container; in; in = in->Container) {
            visible = visible && in->Visible;
            at += QPoint(Px(in->Left), Px(in->Top));
        }
        if (w->isVisibleTo(window) != visible) return name + (visible ? " is hidden" : " is shown, though hidden");
        if (!visible || c->kind() == ui::Kind::Line) continue;
        if (w->size() != QSize(Px(c->Width), Px(c->Height))) return name + " is not of its size";
        // A picture box's border insets what it holds, and each container's place rounds on
        // its own: a few pixels either way.
        if ((w->mapTo(client, QPoint()) - at).manhattanLength() > 4) return name + " is not at its place";
    }
    return {};
}

// One opening: a session made ready, the timed click, the window found to wait for.
struct Opening {
    std::function<void(Session&)> ready;
    std::function<ui::Form&(Session&)> click;
};

// Hands the memory freed so far back to the system, so that each timed part starts alike:
// without it a yardstick would paint into the memory the window before it had just freed
// and touched, while a window's first touch of fresh memory (its backing store above all,
// megabytes for a big window) costs milliseconds of page faults on a virtual machine.
void FreshMemory() { malloc_trim(0); }

// The timed click, until the window it opens is painted; the milliseconds it took. Each timed
// part is a function of its own, never inlined nor cloned, so that a profiler can count it
// apart from the session around it: valgrind --tool=callgrind
// --toggle-collect='*::ClickUntilPainted(*bool&)' (and '*::SameWidgetsMs(*int)' or
// '*::BareWindowMs(*int)' for a yardstick; the patterns match no lambda inside them).
//
// The opening ends with the paint, or, when the click itself waits on a timer after a window
// was painted, where it first waits: the splash window's fade-in runs inside its opening and
// holds each opacity step on screen for a set time, which is showing, not opening work. Such
// a click is still let run to its end, untimed.
[[gnu::noipa]] double ClickUntilPainted(Session& s, const Opening& o, ui::Form*& form, bool& painted) {
    PaintWatch watch;
    QElapsedTimer t;
    double idleMs = -1;
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    const QMetaObject::Connection idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (idleMs < 0 && watch.paintedBeyond(shown)) idleMs = t.nsecsElapsed() / 1e6;
        });
    t.start();
    form = &o.click(s);
    QObject::disconnect(idle);
    painted = UntilPainted(watch, [&] { return s.host.windowOf(*form); });
    const double ms = t.nsecsElapsed() / 1e6;
    return idleMs >= 0 ? std::min(idleMs, ms) : ms;
}

void FirstOpening(benchmark::State& state, const Opening& o) {
    double windowMs = 0, bareMs = 0, sameMs = 0, cold = -1;
    for (auto _ : state) {
        auto s = std::make_unique<Session>();
        o.ready(*s);
        ui::Form* form = nullptr;
        bool painted = false;
        FreshMemory();
        const double ms = ClickUntilPainted(*s, o, form, painted);
        if (!bench::Require(state, form->Visible(), "the window was not shown")) return;
        if (!bench::Require(state, painted, "the window was " + kNotPainted)) return;
        if (!bench::Require(state, s->boxes.empty(), s->boxes.empty() ? "" : "a message box: " + s->boxes.front()))
            return;
        if (const std::string fault = Unshown(s->host, *form); !bench::Require(state, fault.empty(), fault)) return;
        state.SetIterationTime(ms / 1000.0);
        if (cold < 0) cold = ms;
        windowMs += ms;
        QWidget* w = s->host.windowOf(*form);
        FreshMemory();
        const std::optional<double> bare = BareWindowMs(s->widgets(*form), w->width(), w->height());
        if (!bench::Require(state, bare.has_value(), "the bare window was " + kNotPainted)) return;
        FreshMemory();
        const std::optional<double> same = SameWidgetsMs(*form, w->width(), w->height());
        if (!bench::Require(state, same.has_value(), "the window of stock widgets was " + kNotPainted)) return;
        bareMs += *bare;
        sameMs += *same;
        s.reset();
        QCoreApplication::processEvents();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = windowMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = windowMs / bareMs;
    state.counters["same_ms"] = sameMs / n;
    state.counters["same_ratio"] = windowMs / sameMs;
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
//
// The splash window's opening is timed without its fade-in, but the fade still runs a second
// each time, untimed; a few openings are enough there.
const bool kEveryWindow = [] {
#define RK_WINDOW(Class, accessor, header)                                                             \
    if (std::string_view(#accessor) != "frmMain") {                                                   \
        auto* b = benchmark::RegisterBenchmark("EveryWindow/" #accessor, [](benchmark::State& state) { \
            FirstOpening(state, {[](Session&) {}, [](Session& s) -> ui::Form& {                       \
                                     s.app->dispatch([&] { s.app->accessor().Show(); });              \
                                     return s.app->accessor();                                        \
                                 }});                                                                 \
        });                                                                                           \
        b->UseManualTime()->Unit(benchmark::kMillisecond);                                            \
        if (std::string_view(#accessor) == "frmIntro") b->Iterations(3);                              \
    }
#include "app/window_list.inc"
#undef RK_WINDOW
    return true;
}();

}  // namespace
