// Google Benchmark of the data layer (CI runs each once, briefly, to see it still works): a full read of a 32,767-row table (and
// the same read straight through SQLite, the floor under it) and one game's statistics added
// to a league file in one transaction. Files live in a folder
// given by RK_BENCH_DIR (default: a folder under /tmp, kept between runs); they should be on
// local disk, where the targets hold (full read under 50 ms, one game under 20 ms).
#include "bench_main.h"
#include <stdlib.h>

#include <filesystem>

#include "bench_files.h"

namespace {

std::string Dir() {
    const char* d = std::getenv("RK_BENCH_DIR");
    std::string dir = d && *d ? d : (std::filesystem::temp_directory_path() / "rk_data_bench").string();
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_FullReadSkaterStats(benchmark::State& state) {
    const std::string f = Dir() + "/Big.mdb";
    data_bench::MakeBigFile(f);
    long long read = 0;
    for (auto _ : state) benchmark::DoNotOptimize(read = data_bench::ReadWholeTable(f, "SKATERSTATS"));
    if (!bench::Require(state, read > data_bench::kBigRows, "the read gave " + std::to_string(read) + " bytes")) return;
    state.SetItemsProcessed(state.iterations() * data_bench::kBigRows);
}
BENCHMARK(BM_FullReadSkaterStats)->Unit(benchmark::kMillisecond);

void BM_FullReadSkaters(benchmark::State& state) {  // 56 columns
    const std::string f = Dir() + "/Big.mdb";
    data_bench::MakeBigFile(f);
    long long read = 0;
    for (auto _ : state) benchmark::DoNotOptimize(read = data_bench::ReadWholeTable(f, "SKATERS"));
    if (!bench::Require(state, read > data_bench::kBigRows, "the read gave " + std::to_string(read) + " bytes")) return;
    state.SetItemsProcessed(state.iterations() * data_bench::kBigRows);
}
BENCHMARK(BM_FullReadSkaters)->Unit(benchmark::kMillisecond);

void BM_FullReadSkatersSqlite(benchmark::State& state) {  // the floor under BM_FullReadSkaters
    const std::string f = Dir() + "/Big.mdb";
    data_bench::MakeBigFile(f);
    long long read = 0;
    for (auto _ : state) benchmark::DoNotOptimize(read = data_bench::ReadWholeTableSqlite(f, "SKATERS"));
    if (!bench::Require(state, read > data_bench::kBigRows, "the read gave " + std::to_string(read) + " bytes")) return;
    state.SetItemsProcessed(state.iterations() * data_bench::kBigRows);
}
BENCHMARK(BM_FullReadSkatersSqlite)->Unit(benchmark::kMillisecond);

void BM_OneGameUpdate(benchmark::State& state) {
    const std::string f = Dir() + "/League.mdb";
    data_bench::MakeLeagueFile(f);
    int game = 0;
    for (auto _ : state) {
        const int away = game % data_bench::kTeams + 1;
        const int home = (game + 3) % data_bench::kTeams + 1;
        const int rows = data_bench::AddOneGame(f, away, home);
        if (!bench::Require(state, rows == 58, "a game wrote " + std::to_string(rows) + " rows")) return;
        ++game;
    }
    state.SetItemsProcessed(state.iterations() * 58);
}
BENCHMARK(BM_OneGameUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
