#!/usr/bin/env bash
# Builds what the program needs (not the tests), then starts it in its program folder on the
# bundled sample league.
set -euo pipefail
cd "$(dirname "$0")/.."
RK_TARGET=program bash scripts/build.sh
cd build/bin
exec ./rinkora "$@"
