#include "bench_main.h"

#include <unistd.h>

#include <cstdio>

namespace bench {
namespace {

// The console's report, counting the runs that ended on an error.
class Counting : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) ++failed;
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    int failed = 0;
};

}  // namespace

int RunAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Counting report(isatty(fileno(stdout)) ? Counting::OO_Defaults : Counting::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    if (report.failed) std::fprintf(stderr, "%d benchmark(s) failed\n", report.failed);
    return report.failed ? 1 : 0;
}

}  // namespace bench
