#include "bench_main.h"

#include <cstdio>
#include <memory>

namespace bench {
namespace {

// The report the library's own flags choose (console, json or csv, with its colours and
// tabular counters), counting the runs that ended on an error on the way through.
class Counting : public benchmark::BenchmarkReporter {
public:
    Counting() : shown_(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) ++failed;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    int failed = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
};

}  // namespace

int RunAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Counting report;
    // The file report (--benchmark_out) is the library's own, from its flags.
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    if (report.failed) std::fprintf(stderr, "%d benchmark(s) failed\n", report.failed);
    return report.failed ? 1 : 0;
}

}  // namespace bench
