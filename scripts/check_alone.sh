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
#
# Most test files begin with GoogleTest's header, the dearest part of their parse. On GCC's
# build such a file is parsed with that one header precompiled (kept in <build>/check_alone/):
# as it is the file's own first line, the file sees exactly what it would see without it. A
# project folder that would change which headers GoogleTest's own includes find rules it out
# for that file.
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
python3 - "$dir" "$launcher" "$deps" <<'PY' | xargs -0 -r -n1 -P"${JOBS:-$(nproc)}" bash -c
import hashlib, json, os, re, shlex, subprocess, sys

build, launcher, deps = sys.argv[1], sys.argv[2], sys.argv[3]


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


def include_dirs(args):
    return [args[i + 1] for i, a in enumerate(args[:-1]) if a in ("-I", "-isystem")] + \
           [a[2:] for a in args if a.startswith("-I") and len(a) > 2]


def without_include_dirs(args):
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-I", "-isystem"):
            skip = True
        elif not (a.startswith("-I") and len(a) > 2):
            out.append(a)
    return tuple(out)


def leads_with_gtest(source):
    text = re.sub(r"/\*.*?\*/", "", open(source).read(), flags=re.S)
    for line in text.splitlines():
        line = re.sub(r"//.*", "", line).strip()
        if line:
            return line == "#include <gtest/gtest.h>"
    return False


jobs = []
batches = 0
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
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
        jobs.append([entry["directory"], keep, source, None])

# GoogleTest's header precompiled, one for each set of flags (include folders aside) that
# enough files share to pay for its making. GCC only: it falls back on the header itself
# where the precompiled one does not fit, where clang would stop.
gnu = bool(jobs) and "clang" not in subprocess.run([jobs[0][1][0], "--version"], capture_output=True,
                                                   text=True).stdout
groups = {}
if gnu:
    for job in jobs:
        if "-include" not in job[1] and leads_with_gtest(job[2]):
            groups.setdefault(without_include_dirs(job[1]), []).append(job)
made = []
for key, members in groups.items():
    if len(members) < 3:
        continue
    folder = os.path.join(os.path.abspath(build), "check_alone", hashlib.sha1("\0".join(key).encode()).hexdigest()[:16])
    hxx, gch, made_deps = (os.path.join(folder, n) for n in ("gtest.hxx", "gtest.hxx.gch", "gtest.d"))
    fresh = os.path.exists(gch) and os.path.exists(made_deps)
    if fresh:
        stamp = os.path.getmtime(gch)
        listed = open(made_deps).read().replace("\\\n", " ").split(":", 1)[1].split()
        fresh = all(os.path.exists(h) and os.path.getmtime(h) <= stamp for h in listed)
    if not fresh:
        os.makedirs(folder, exist_ok=True)
        with open(hxx, "w") as f:
            f.write("#include <gtest/gtest.h>\n")
        process = subprocess.Popen(list(key) + ["-x", "c++-header", hxx, "-o", gch + ".new", "-MD", "-MF", made_deps])
    else:
        process = None
    made.append((process, hxx, gch, made_deps, members))

# The files without it go first, while it is made.
def emit(jobs):
    for directory, keep, source, pch in jobs:
        emit.count += 1
        depfile = "%s/%d.d" % (deps, emit.count)
        command = " ".join(shlex.quote(a) for a in ([launcher] if launcher else []) + keep +
                           (["-Winvalid-pch", "-include", pch] if pch else []) +
                           ["-MD", "-MF", depfile, "-fsyntax-only", source])
        failed = "echo " + shlex.quote("does not compile alone: " + source) + " >&2; exit 1"
        sys.stdout.write("cd %s && %s || { %s; }\0" % (shlex.quote(directory), command, failed))
    sys.stdout.flush()
emit.count = 0

system = [d.strip() for d in subprocess.run(
    [jobs[0][1][0], "-xc++", "-E", "-v", "/dev/null"], capture_output=True, text=True).stderr.split(
    "#include <...> search starts here:")[1].split("End of search list.")[0].split()] if made else []
later = []
for process, hxx, gch, made_deps, members in made:
    later.extend(members)
emit([job for job in jobs if job not in later])
for process, hxx, gch, made_deps, members in made:
    if process is not None:
        if process.wait() != 0:
            emit(members)
            continue
        os.replace(gch + ".new", gch)
    # The headers the precompiled one read, as named from the system's folders.
    names = []
    for h in open(made_deps).read().replace("\\\n", " ").split(":", 1)[1].split():
        for d in sorted(system, key=len, reverse=True):
            if h.startswith(d + "/"):
                names.append(h[len(d) + 1:])
                break
    for job in members:
        if not any(os.path.exists(os.path.join(job[0], d, n)) for d in include_dirs(job[1]) for n in names):
            job[3] = hxx
    emit(members)
print("check_alone: %d files of %d batches to parse alone, %d of them after GoogleTest's header precompiled"
      % (len(jobs), batches, sum(1 for job in jobs if job[3])), file=sys.stderr)
PY
