// The main of the benchmarks that draw through the Qt host: an application (offscreen
// unless the caller chose a platform), then the benchmarks' shared steps.
#include <QApplication>
#include <cstdlib>

#include "bench_main.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qargc = 1;
    QApplication qapp(qargc, argv);
    return bench::RunAll(argc, argv);
}
