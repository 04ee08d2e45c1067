#!/usr/bin/env bash
# Builds the fuzz targets with clang (build folder build-fuzz/, or $FUZZ_BUILD_DIR) and runs
# each on its seeds for a few seconds ($FUZZ_SECONDS, 5 unless told), then the number
# readers' own tests under UndefinedBehaviorSanitizer. A finding stops the script: the input
# that broke the reader is left in the build folder (crash-*), to be replayed with
#   build-fuzz/fuzz/<target> <that file>
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-5}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DRK_FUZZ=ON > /dev/null
cmake --build "$dir" --target rk_fuzz -j"${JOBS:-$(nproc)}"

# target, seed folder, extra options
targets=(
  "fuzz_val val -dict=fuzz/numbers.dict"
  "fuzz_color_literal color_literal -dict=fuzz/numbers.dict"
  "fuzz_text_file text_file"
  "fuzz_card_file card_file -max_len=8192"
  "fuzz_settings_line settings_line -max_len=100000 -dict=fuzz/numbers.dict"
  # A walk that goes round for ever is a finding too: -timeout stops it.
  "fuzz_league_file league_file -max_len=4096 -timeout=5"
)
# Each target fuzzes on one core for its seconds; as many run at once as there are cores
# (JOBS, all unless told), so a run on more cores is as thorough and ends sooner.
run_target() {
  local name=$1 seeds=$2 extra=$3 corpus
  corpus=$(mktemp -d)
  # shellcheck disable=SC2086  # the extra options are words of their own
  if "$dir/fuzz/$name" -max_total_time="$seconds" -artifact_prefix="$dir/" $extra "$corpus" "fuzz/seeds/$seeds" \
       > "$dir/$name.log" 2>&1; then
    echo "$name: $(ls "$corpus" | wc -l) inputs kept in ${seconds}s, no finding" > "$dir/$name.result"
  else
    echo failed > "$dir/$name.result"
  fi
  rm -rf "$corpus"
}
names=()
for t in "${targets[@]}"; do
  read -r name seeds extra <<< "$t"
  names+=("$name")
  rm -f "$dir/$name.result"
  while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-$(nproc)}" ]; do wait -n; done
  run_target "$name" "$seeds" "$extra" &
done
wait
passed=0
for name in "${names[@]}"; do
  if [ "$(cat "$dir/$name.result")" = failed ]; then
    tail -n 40 "$dir/$name.log"
    echo "$name found a fault (the input is in $dir/); fuzz: $passed passed, 1 failed"
    exit 1
  fi
  cat "$dir/$name.result"
  passed=$((passed + 1))
done
"$dir/fuzz/runtime_ubsan_tests" --gtest_brief=1
echo "fuzz: $passed passed, 0 failed"
