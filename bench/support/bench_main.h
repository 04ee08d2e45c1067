#pragma once
// What every benchmark's main shares: Google Benchmark's own steps, with an exit status that
// fails the run when any benchmark stopped on an error (state.SkipWithError), so that a
// benchmark whose work went wrong is never mistaken for a figure.
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Runs the benchmarks the command line names; 1 when one of them reported an error.
int RunAll(int argc, char** argv);

// Stops the benchmark as failed when `ok` is false. The caller returns from the benchmark
// at once: no timing call is allowed after it.
inline bool Require(benchmark::State& state, bool ok, const std::string& why) {
    if (!ok) state.SkipWithError(why.c_str());
    return ok;
}

}  // namespace bench
