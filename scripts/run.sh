#!/usr/bin/env bash
# Builds, then starts the program in its program folder on the bundled sample league.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build/bin
exec ./rinkora "$@"
