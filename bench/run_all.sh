#!/usr/bin/env bash
# Runs every benchmark once, briefly, so that none can stop working unseen: each Google
# Benchmark executable with a short minimum time (each fails the run when a benchmark's own
# check of its work fails), the one-shot timing tasks on small work, and the memory
# measurement's processes kept up a few seconds. Not a measurement: the figures are noise.
# Usage: bench/run_all.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bin="$build/bench"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RK_BENCH_DIR="$work/data"
mkdir -p "$RK_BENCH_DIR"
failed=0
run() {
  local start=$SECONDS
  if "$@" > "$work/out" 2>&1; then
    echo "ok   $(basename "$1") ($((SECONDS - start)) s)"
  else
    echo "FAIL $*"; cat "$work/out"; failed=1
  fi
}
for b in "$bin"/*_bench; do
  run "$b" --benchmark_min_time=0.001
done
run "$bin/data_task" make-league "$work/league.mdb"
run "$bin/data_task" game "$work/league.mdb"
# The memory measurement's processes must stay up until they are ended.
run bash "$(dirname "$0")/memory/measure.sh" "$build" 3
exit $failed
