#!/usr/bin/env bash
# Checks that each file the unity build compiles in a batch also compiles alone, as
# RK_UNITY=OFF and RK_TEST_UNITY=OFF compile it: a file that leans on a header or a name
# that an earlier file of its batch brought in fails here, and is named. Each file is only
# parsed (-fsyntax-only), with its build's own flags, and through ccache when it is
# installed, so a file unchanged since the last check costs next to nothing. Run it after
# scripts/build.sh, on the same BUILD_DIR; JOBS as there. On GCC's build (build/, as CI runs
# it) each file is parsed exactly as GCC's file-by-file build compiles it. Which files, with
# which flags and headers: scripts/check_alone.py, which writes the commands run here.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
launcher=
if command -v ccache > /dev/null; then
  # As scripts/build.sh sets it. A miss is looked up by the compiler's list of the headers
  # read (depend mode) rather than by a run of the preprocessor first, which would cost half
  # as much again as the parse.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_DEPEND=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=ccache
fi
deps=$(mktemp -d)
trap 'rm -rf "$deps"' EXIT
python3 scripts/check_alone.py "$dir" "$launcher" "$deps" | xargs -0 -r -n1 -P"${JOBS:-$(nproc)}" bash -c
