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
cmake --build "$dir" --target rk_fuzz -j"$(nproc)"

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
passed=0
for t in "${targets[@]}"; do
  read -r name seeds extra <<< "$t"
  corpus=$(mktemp -d)
  log="$dir/$name.log"
  # shellcheck disable=SC2086  # the extra options are words of their own
  if "$dir/fuzz/$name" -max_total_time="$seconds" -artifact_prefix="$dir/" $extra "$corpus" "fuzz/seeds/$seeds" \
       > "$log" 2>&1; then
    echo "$name: $(ls "$corpus" | wc -l) inputs kept in ${seconds}s, no finding"
    passed=$((passed + 1))
  else
    tail -n 40 "$log"
    echo "$name found a fault (the input is in $dir/); fuzz: $passed passed, 1 failed"
    rm -rf "$corpus"
    exit 1
  fi
  rm -rf "$corpus"
done
"$dir/fuzz/runtime_ubsan_tests" --gtest_brief=1
echo "fuzz: $passed passed, 0 failed"
