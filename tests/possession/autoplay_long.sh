#!/usr/bin/env bash
# The long autoplay run, on demand: RK_AUTOPLAY_GAMES games (10000 unless set) played in
# the autoplay test's ten batches, JOBS batches at a time (4 unless set), each batch's
# output kept in a folder of its own. Reports the time and every failed seed.
#   tests/possession/autoplay_long.sh [build folder]
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
# A copy of the test program may be named, so that a rebuild meanwhile does not touch it.
bin=${AUTOPLAY_TESTS:-$build/tests/autoplay_tests}
games=${RK_AUTOPLAY_GAMES:-10000}
jobs=${JOBS:-4}
out=$(mktemp -d "${TMPDIR:-/tmp}/autoplay.XXXXXX")
start=$(date +%s)
cd "$build/tests"
seq 0 9 | RK_AUTOPLAY_GAMES=$games xargs -P "$jobs" -I{} sh -c \
  "'$bin' --gtest_filter='Batches/AutoplayGames.*/{}' > '$out/batch{}.txt' 2>&1"
seconds=$(( $(date +%s) - start ))
grep -h '^batch [0-9]*: ' "$out"/batch*.txt | sort -n -k2
failed=$(grep -h '^batch [0-9]*: ' "$out"/batch*.txt | sed 's/.*failed seeds://' | tr ' ' '\n' | grep -v -e '^$' -e none | sort -n)
batches=$(grep -l '^batch [0-9]*: ' "$out"/batch*.txt | wc -l)
echo "$games games in $seconds s, $jobs batches at a time; $batches of 10 batches reported; output in $out"
if [ -n "$failed" ]; then
  echo "failed seeds: $(echo $failed)"
  grep -h -A1 'Failure$' "$out"/batch*.txt | grep '^seed ' | cut -c1-400
  exit 1
fi
[ "$batches" -eq 10 ] || { echo "a batch ended without its report"; exit 1; }
echo "failed seeds: none"
