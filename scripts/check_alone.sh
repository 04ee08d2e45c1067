#!/usr/bin/env bash
# Checks that each file the unity build compiles in a batch also compiles alone, as
# RK_UNITY=OFF and RK_TEST_UNITY=OFF compile it: a file that leans on a header or a name
# that an earlier file of its batch brought in fails here. Each file is only parsed
# (-fsyntax-only), with its build's own flags and precompiled header, and through ccache
# when it is installed, so a file unchanged since the last check costs next to nothing; the
# first file of a batch is left out, as the build itself compiles it with nothing before
# it. Run it after scripts/build.sh, on the same BUILD_DIR (with clang, whose precompiled
# header serves the tests too, it costs least); JOBS as there.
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
python3 - "$dir/compile_commands.json" "$launcher" "$deps" <<'PY' | xargs -0 -r -n1 -P"${JOBS:-$(nproc)}" bash -c
import json, re, shlex, sys

commands, launcher, deps = sys.argv[1], sys.argv[2], sys.argv[3]
count = 0
for entry in json.load(open(commands)):
    batch = entry["file"]
    if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", batch):
        continue
    # The batch's flags without its object file, its dependency file and the batch itself.
    keep, skip = [launcher] if launcher else [], False
    for a in shlex.split(entry["command"]):
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif a != batch and a != "-MD":
            keep.append(a)
    for source in re.findall(r'^#include "([^"]+)"', open(batch).read(), re.M)[1:]:
        count += 1
        depfile = "%s/%d.d" % (deps, count)
        command = " ".join(shlex.quote(a) for a in keep + ["-MD", "-MF", depfile, "-fsyntax-only", source])
        failed = "echo " + shlex.quote("does not compile alone: " + source) + " >&2; exit 1"
        sys.stdout.write("cd %s && %s || { %s; }\0" % (shlex.quote(entry["directory"]), command, failed))
PY
