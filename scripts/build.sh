#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); the program folder is <build>/bin.
# JOBS sets how many compile at once (all cores unless told).
# RK_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# RK_BENCH=OFF leaves the benchmarks out. CXX names the compiler; the sanitizer build uses clang
# when none is named. RK_TARGET builds one target instead of all (scripts/run.sh: "program").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache > /dev/null; then
  # Paths inside the clone are hashed relative to it, so a fresh clone in another folder
  # reuses what an earlier build of the same sources compiled.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/cached_compile.sh")
fi
compiler=()
# clang compiles the instrumented build in well under half GCC's time (measured on the whole
# tree), and a second compiler's diagnostics come with it; the release build stays with GCC.
if [ "${RK_SANITIZE:-OFF}" = ON ] && [ -z "${CXX:-}" ] && command -v clang++ > /dev/null; then
  CXX=clang++
fi
if [ -n "${CXX:-}" ]; then compiler=(-DCMAKE_CXX_COMPILER="$CXX"); fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DRK_SANITIZE=${RK_SANITIZE:-OFF} -DRK_BENCH=${RK_BENCH:-ON} "${compiler[@]}" "${launcher[@]}" > /dev/null
target=()
if [ -n "${RK_TARGET:-}" ]; then target=(--target "$RK_TARGET"); fi
cmake --build "$dir" -j"${JOBS:-$(nproc)}" "${target[@]}"
