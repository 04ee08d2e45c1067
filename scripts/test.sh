#!/usr/bin/env bash
# Builds, then runs every test (headless: no display needed).
# BUILD_DIR and RK_SANITIZE=ON as for scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
