#!/usr/bin/env bash
# Peak resident memory of the program with its main menu shown, beside a bare Qt window
# measured the same way: all at once, each on its own virtual X server, each ended after
# the same time (the main menu shows some 32 seconds after the start).
# Usage: bench/memory/measure.sh [build folder] [seconds]
set -euo pipefail
build=${1:-build}
secs=${2:-40}
prog="$build/bin/rinkora"
bare="$build/bench/bare_window"
for f in "$prog" "$bare"; do [ -x "$f" ] || { echo "missing $f (build rinkora and bare_window)" >&2; exit 1; }; done
out=$(mktemp -d)
# Each is ended by the timeout (status 124); one that stopped on its own measured nothing.
peak() { xvfb-run -a /usr/bin/time -f '%x %M' -o "$out/$1" timeout "$secs" "${@:2}" >/dev/null 2>&1 || true; }
peak prog "$prog" &
peak bare "$bare" &
peak plain "$bare" --no-text &
wait
for f in prog bare plain; do
  status=$(tail -1 "$out/$f" 2>/dev/null | cut -d' ' -f1)
  [ "$status" = 124 ] || { echo "$f did not run until it was ended (status ${status:-none})" >&2; rm -rf "$out"; exit 1; }
done
p=$(tail -1 "$out/prog" | cut -d' ' -f2); b=$(tail -1 "$out/bare" | cut -d' ' -f2); n=$(tail -1 "$out/plain" | cut -d' ' -f2)
rm -rf "$out"
awk -v p="$p" -v b="$b" -v n="$n" 'BEGIN {
  printf "program              %6d KiB (%.1f MiB)\n", p, p / 1024
  printf "bare window          %6d KiB (%.1f MiB)  program / bare %.3f\n", b, b / 1024, p / b
  printf "bare window, no text %6d KiB (%.1f MiB)  program / bare %.3f\n", n, n / 1024, p / n
}'
