// The skater grid on the largest table the schema allows (32,767 rows): opening the file
// (read, count, bind) and a header click that re-sorts, in the model alone and synced into
// the Qt table view and painted; and scrolling the view a page at a time. Each is what one
// click of the user costs; the targets are well under 100 ms a click and a page well under
// a frame (16 ms).
#include "bench_main.h"

#include <QCoreApplication>

#include <QScrollBar>
#include <QTableView>

#include "app/program.h"
#include "bench_files.h"
#include "grid_bench_common.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/headless_host.h"
#include "seasonstats/frm_sort_skaters.h"

namespace {

// Each measurement stands on the whole table: a grid that opened short measured less.
bool Whole(benchmark::State& state, FrmSortSkaters& w) {
    return bench::Require(state, w.DataGrid1.RowCount() == data_bench::kBigRows,
                          "the grid holds " + std::to_string(w.DataGrid1.RowCount()) + " rows");
}

// The skater grid shown on a host (headless, or Qt offscreen), the big file opened in it
// when asked.
template <class Host>
struct Shown {
    explicit Shown(bool open) : w(grid_bench::ShowGrid(app, Prepared())) {
        if (open) grid_bench::OpenFile(w, "Big.mdb");
        QCoreApplication::processEvents();
    }
    static std::string Prepared() {
        const std::string dir = grid_bench::Folder();
        grid_bench::BigFile(dir);
        return dir;
    }
    QTableView* table() { return host.widgetOf(w.DataGrid1)->template findChild<QTableView*>(); }
    Host host;
    Program app{host};
    FrmSortSkaters& w;
};

void OpenInTheModel(benchmark::State& state) {
    Shown<ui::HeadlessHost> g(false);
    for (auto _ : state) grid_bench::OpenFile(g.w, "Big.mdb");
    if (!Whole(state, g.w)) return;
    state.SetItemsProcessed(state.iterations() * g.w.DataGrid1.RowCount());
}
BENCHMARK(OpenInTheModel)->Unit(benchmark::kMillisecond);

// Arg: the column clicked (PTS, a number; PLAYER, a text). Each click turns the order.
void HeaderClickInTheModel(benchmark::State& state) {
    Shown<ui::HeadlessHost> g(true);
    if (!Whole(state, g.w)) return;
    for (auto _ : state) g.w.DataGrid1.userHeadClick(static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * g.w.DataGrid1.RowCount());
}
BENCHMARK(HeaderClickInTheModel)->Arg(grid_bench::kPtsColumn)->Arg(grid_bench::kPlayerColumn)->Unit(benchmark::kMillisecond);

void OpenThroughQt(benchmark::State& state) {
    Shown<rkqt::QtHost> g(false);
    for (auto _ : state) {
        grid_bench::OpenFile(g.w, "Big.mdb");
        g.table()->viewport()->repaint();
    }
    if (!Whole(state, g.w) || !bench::Require(state, g.table()->model()->rowCount() == data_bench::kBigRows,
                                             "the view shows another count of rows"))
        return;
    state.SetItemsProcessed(state.iterations() * g.w.DataGrid1.RowCount());
}
BENCHMARK(OpenThroughQt)->Unit(benchmark::kMillisecond);

void HeaderClickThroughQt(benchmark::State& state) {
    Shown<rkqt::QtHost> g(true);
    QTableView* table = g.table();
    if (!Whole(state, g.w) || !bench::Require(state, table != nullptr, "no table view")) return;
    for (auto _ : state) {
        g.w.DataGrid1.userHeadClick(static_cast<int>(state.range(0)));
        table->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * g.w.DataGrid1.RowCount());
}
BENCHMARK(HeaderClickThroughQt)->Arg(grid_bench::kPtsColumn)->Arg(grid_bench::kPlayerColumn)->Unit(benchmark::kMillisecond);

// One page down (back to the top at the end) and the view painted.
void ScrollAPage(benchmark::State& state) {
    Shown<rkqt::QtHost> g(true);
    QTableView* table = g.table();
    if (!Whole(state, g.w) || !bench::Require(state, table != nullptr, "no table view")) return;
    QScrollBar* bar = table->verticalScrollBar();
    if (!bench::Require(state, bar->maximum() > 0, "nothing to scroll")) return;
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        table->viewport()->repaint();
    }
}
BENCHMARK(ScrollAPage)->Unit(benchmark::kMicrosecond);

}  // namespace
