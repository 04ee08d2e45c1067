#!/usr/bin/env bash
# Runs every benchmark once, briefly, so that none can stop working unseen: each Google
# Benchmark executable with a short minimum time, reporting in the library's JSON (each fails
# the run when a benchmark's own check of its work fails), the one-shot timing tasks on small
# work, and the memory measurement's processes kept up a few seconds. Not a measurement: the
# figures are noise.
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
# run <name> <command...>
run() {
  local name=$1 start=$SECONDS
  shift
  if "$@" > "$work/out" 2>&1; then
    echo "ok   $name ($((SECONDS - start)) s)"
  else
    echo "FAIL $*"; cat "$work/out"; failed=1
  fi
}
# A benchmark's report in the library's JSON: whole, with at least one benchmark.
json_report() {
  python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["benchmarks"]' "$1"
}
# Each benchmark in the library's JSON; its console table or a broken report fails.
bench_json() {
  "$@" --benchmark_format=json > "$work/json" && json_report "$work/json"
}
for b in "$bin"/*_bench; do
  run "$(basename "$b")" bench_json "$b" --benchmark_min_time=0.001
done
# The shared main takes the library's own flags and still fails a run with an error in it.
check=$bin/report_check
flags() {
  ! "$check" --benchmark_min_time=0.001 > /dev/null 2>&1 &&
  "$check" --benchmark_filter=Passes --benchmark_min_time=0.001 > /dev/null &&
  "$check" --benchmark_filter=Passes --benchmark_min_time=0.001 --benchmark_repetitions=2 \
           --benchmark_format=csv > "$work/csv" && grep -q '^"Passes_mean"' "$work/csv" &&
  ! "$check" --benchmark_format=json --benchmark_min_time=0.001 > "$work/json" &&
  grep -q '"error_message": "failed on purpose"' "$work/json" && json_report "$work/json" &&
  "$check" --benchmark_filter=Passes --benchmark_min_time=0.001 --benchmark_out="$work/out.json" > /dev/null &&
  json_report "$work/out.json"
}
run "the library's flags" flags
run data_task "$bin/data_task" make-league "$work/league.mdb"
run data_task "$bin/data_task" game "$work/league.mdb"
# The memory measurement's processes must stay up until they are ended.
run measure.sh bash "$(dirname "$0")/memory/measure.sh" "$build" 3
exit $failed
