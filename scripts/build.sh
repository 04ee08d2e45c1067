#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); the program folder is <build>/bin.
# RK_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${BUILD_DIR:-build}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DRK_SANITIZE=${RK_SANITIZE:-OFF} > /dev/null
cmake --build "$dir" -j"$(nproc)"
