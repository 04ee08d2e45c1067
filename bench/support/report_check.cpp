// Two benchmarks for bench/run_all.sh to check the shared main against: one that always
// fails its own check, one that always passes. The run must take the library's own flags
// (format, filter, repetitions, out) and still exit 1 when a benchmark ended on an error.
#include "bench_main.h"

namespace {

void Fails(benchmark::State& state) {
    for (auto _ : state) {
        if (!bench::Require(state, false, "failed on purpose")) return;
    }
}
BENCHMARK(Fails);

void Passes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(Passes);

}  // namespace
