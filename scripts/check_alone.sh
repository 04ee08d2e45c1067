#!/usr/bin/env bash
# Checks that each file the unity build compiles in a batch also compiles alone, as
# RK_UNITY=OFF and RK_TEST_UNITY=OFF compile it: a file that leans on a header or a name
# that an earlier file of its batch brought in fails here, and is named. Each file is only
# parsed (-fsyntax-only), with its build's own flags, and through ccache when it is
# installed, so a file unchanged since the last check costs next to nothing. Run it after
# scripts/build.sh, on the same BUILD_DIR; JOBS as there. On GCC's build (build/, as CI runs
# it) each file is parsed exactly as GCC's file-by-file build compiles it.
#
# A file gets no header that the file-by-file build would not give it. The program library's
# precompiled header is forced into each of its files by every build, batched or not, and is
# kept. A header a batch takes from another target (the tests' one, REUSE_FROM rk_test_pch,
# made with clang only) is dropped: GCC's file-by-file build gives a test file nothing before
# its own first line. The first file of a batch is left out when nothing was dropped, as the
# build itself compiled it with nothing before it; where a header was dropped, it is parsed
# too.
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
import json, os, re, shlex, sys

commands, launcher, deps = sys.argv[1], sys.argv[2], sys.argv[3]


def without_pch(args):
    """The arguments without a precompiled header's, and the header (or None)."""
    out, header, i = [], None, 0
    while i < len(args):
        a = args[i]
        # clang: -Xclang -include-pch -Xclang <h>.pch -Xclang -include -Xclang <h>
        if a == "-Xclang" and args[i + 1:i + 2] == ["-include-pch"]:
            header = args[i + 7]
            i += 8
        # GCC: -include <h>, with <h>.gch beside it
        elif a == "-include" and args[i + 1].endswith("/cmake_pch.hxx"):
            header = args[i + 1]
            i += 2
        else:
            out.append(a)
            i += 1
    return out, header


jobs = []
batches = 0
for entry in json.load(open(commands)):
    batch = entry["file"]
    if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", batch):
        continue
    batches += 1
    # The batch's flags without its object file, its dependency file and the batch itself.
    keep, skip = [], False
    for a in shlex.split(entry["command"]):
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif a != batch and a != "-MD":
            keep.append(a)
    bare, header = without_pch(keep)
    # The target's own folder (CMakeFiles/<target>.dir) holds the batch, and the precompiled
    # header the target makes for itself.
    own = os.path.dirname(os.path.dirname(batch))
    dropped = header is not None and os.path.dirname(header) != own
    if dropped:
        keep = bare
    sources = re.findall(r'^#include "([^"]+)"', open(batch).read(), re.M)
    for source in sources if dropped else sources[1:]:
        jobs.append((entry["directory"], keep, source))
# The tests' files, the dearest to parse, first: the last ones to finish are then short.
jobs.sort(key=lambda job: "/tests/" not in job[2])
for count, (directory, keep, source) in enumerate(jobs):
    depfile = "%s/%d.d" % (deps, count)
    command = " ".join(shlex.quote(a) for a in ([launcher] if launcher else []) + keep +
                       ["-MD", "-MF", depfile, "-fsyntax-only", source])
    failed = "echo " + shlex.quote("does not compile alone: " + source) + " >&2; exit 1"
    sys.stdout.write("cd %s && %s || { %s; }\0" % (shlex.quote(directory), command, failed))
print("check_alone: %d files of %d batches to parse alone" % (len(jobs), batches), file=sys.stderr)
PY
