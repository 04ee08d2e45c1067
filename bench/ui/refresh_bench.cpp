// One click on a busy window: an event that changes 300 of 1,000 labels, measured from
// dispatch until every widget carries the change (painting follows later, as usual).
#include "bench_main.h"

#include <QCoreApplication>

#include <memory>

#include "platform/qt/label_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/ui.h"

namespace {

class Board : public ui::Form {
public:
    explicit Board(ui::App& app) : ui::Form(app) {
        ScaleWidth = 15000;
        ScaleHeight = 9000;
        for (int i = 0; i < 1000; ++i) {
            auto& l = cells.add(i);
            l.Move(20 + (i % 40) * 370, 20 + (i / 40) * 350, 350, 330);
            l.Caption = std::to_string(i);
            l.BackColor = ui::vbWhite;
            l.Alignment = ui::vbCenter;
        }
    }
    ui::Array<ui::Label> cells{this, "cells"};
};

void ChangeThreeHundredOfAThousandLabels(benchmark::State& state) {
    rkqt::QtHost host;
    ui::App app(host, "RKA");
    auto& board = app.form<Board>("frmBoard", [&] { return std::make_unique<Board>(app); });
    app.dispatch([&] { board.Show(); });
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        app.dispatch([&] {
            for (int i = 0; i < 1000; i += 3)
                if (i / 3 < 300) {
                    board.cells(i).Caption = flip ? "GOAL" : std::to_string(i);
                    board.cells(i).BackColor = flip ? ui::vbGreen : ui::vbWhite;
                }
        });
        state.PauseTiming();
        QCoreApplication::processEvents();  // paint outside the measurement
        state.ResumeTiming();
    }
    // The widgets carry the last change.
    auto* label = dynamic_cast<rkqt::LabelWidget*>(host.widgetOf(board.cells(297)));
    bench::Require(state, label && label->text() == (flip ? "GOAL" : "297"), "a widget missed the change");
}
BENCHMARK(ChangeThreeHundredOfAThousandLabels)->Unit(benchmark::kMicrosecond);

// A refresh after an event that changed nothing: the cost every click pays.
void RefreshWithNothingChanged(benchmark::State& state) {
    rkqt::QtHost host;
    ui::App app(host, "RKA");
    auto& board = app.form<Board>("frmBoard", [&] { return std::make_unique<Board>(app); });
    app.dispatch([&] { board.Show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) app.dispatch([] {});
}
BENCHMARK(RefreshWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
