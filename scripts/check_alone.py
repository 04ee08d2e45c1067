#!/usr/bin/env python3
"""The commands of the file-by-file check (scripts/check_alone.sh), one for each batched file.

Usage: check_alone.py <build folder> <compiler launcher or ""> <folder for dependency files>

Writes one shell command a file to stdout, each ended by a NUL byte (for xargs -0), and last
a count of them to stderr. Each command parses one file (-fsyntax-only) with its batch's own
flags and, when it fails, prints "does not compile alone: <file>" and exits 1.

A file gets no header that the file-by-file build would not give it. The program library's
precompiled header is forced into each of its files by every build, batched or not, and is
kept. A header a batch takes from another target (the tests' one, REUSE_FROM rk_test_pch,
made with clang only) is dropped: GCC's file-by-file build gives a test file nothing before
its own first line. The first file of a batch is left out when nothing was dropped, as the
build itself compiled it with nothing before it; where a header was dropped, it is parsed
too.

Most test files begin with GoogleTest's header, the dearest part of their parse. On GCC's
build such a file is parsed with that one header precompiled (kept in <build>/check_alone/):
as it is the file's own first line, the file sees exactly what it would see without it. A
project folder that would change which headers GoogleTest's own includes find rules it out
for that file. The files without it are written first, while it is made.
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

# A group of files needs at least this many to pay for the making of its header.
GROUP_MINIMUM = 3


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
    """The folders the arguments search for headers (-I and -isystem)."""
    return [args[i + 1] for i, a in enumerate(args[:-1]) if a in ("-I", "-isystem")] + \
           [a[2:] for a in args if a.startswith("-I") and len(a) > 2]


def without_include_dirs(args):
    """The arguments without their header folders, as a key that files can share."""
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
    """Whether the file's first line of code includes GoogleTest's header."""
    text = re.sub(r"/\*.*?\*/", "", open(source).read(), flags=re.S)
    for line in text.splitlines():
        line = re.sub(r"//.*", "", line).strip()
        if line:
            return line == "#include <gtest/gtest.h>"
    return False


def batch_flags(entry):
    """The batch's flags without its object file, its dependency file and the batch itself."""
    batch = entry["file"]
    keep, skip = [], False
    for a in shlex.split(entry["command"]):
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif a != batch and a != "-MD":
            keep.append(a)
    return keep


def files_of_batches(build):
    """Each batched file to parse as [folder, flags, file, header precompiled], and how many batches."""
    jobs = []
    batches = 0
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        batch = entry["file"]
        if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", batch):
            continue
        batches += 1
        keep = batch_flags(entry)
        bare, header = without_pch(keep)
        # The target's own folder (CMakeFiles/<target>.dir) holds the batch, and the
        # precompiled header the target makes for itself.
        own = os.path.dirname(os.path.dirname(batch))
        dropped = header is not None and os.path.dirname(header) != own
        if dropped:
            keep = bare
        sources = re.findall(r'^#include "([^"]+)"', open(batch).read(), re.M)
        for source in sources if dropped else sources[1:]:
            jobs.append([entry["directory"], keep, source, None])
    return jobs, batches


def is_gnu(jobs):
    """Whether the files are parsed by GCC, on whose build alone GoogleTest's header is precompiled."""
    # GCC falls back on the header itself where the precompiled one does not fit; clang stops.
    return bool(jobs) and "clang" not in subprocess.run([jobs[0][1][0], "--version"], capture_output=True,
                                                        text=True).stdout


def gtest_groups(jobs):
    """The files that begin with GoogleTest's header and force in no other, by flags less folders."""
    groups = {}
    for job in jobs:
        if "-include" not in job[1] and leads_with_gtest(job[2]):
            groups.setdefault(without_include_dirs(job[1]), []).append(job)
    return groups


def headers_read(made_deps):
    """The headers a dependency file lists."""
    return open(made_deps).read().replace("\\\n", " ").split(":", 1)[1].split()


def is_fresh(gch, made_deps):
    """Whether the precompiled header is there and newer than every header it read."""
    if not (os.path.exists(gch) and os.path.exists(made_deps)):
        return False
    stamp = os.path.getmtime(gch)
    return all(os.path.exists(h) and os.path.getmtime(h) <= stamp for h in headers_read(made_deps))


def start_gtest_pch(build, key):
    """Starts making a group's GoogleTest header precompiled in the background, unless it is fresh."""
    # Returns the making (or None), the header, the precompiled one and its dependency file.
    folder = os.path.join(os.path.abspath(build), "check_alone", hashlib.sha1("\0".join(key).encode()).hexdigest()[:16])
    hxx, gch, made_deps = (os.path.join(folder, n) for n in ("gtest.hxx", "gtest.hxx.gch", "gtest.d"))
    if is_fresh(gch, made_deps):
        return None, hxx, gch, made_deps
    os.makedirs(folder, exist_ok=True)
    with open(hxx, "w") as f:
        f.write("#include <gtest/gtest.h>\n")
    process = subprocess.Popen(list(key) + ["-x", "c++-header", hxx, "-o", gch + ".new", "-MD", "-MF", made_deps])
    return process, hxx, gch, made_deps


def system_include_dirs(compiler):
    """The compiler's own header folders, as its preprocessor lists them."""
    return [d.strip() for d in subprocess.run(
        [compiler, "-xc++", "-E", "-v", "/dev/null"], capture_output=True, text=True).stderr.split(
        "#include <...> search starts here:")[1].split("End of search list.")[0].split()]


def names_from_system(headers, system):
    """The headers as named from the system's folders (the longest folder that holds each)."""
    names = []
    for h in headers:
        for d in sorted(system, key=len, reverse=True):
            if h.startswith(d + "/"):
                names.append(h[len(d) + 1:])
                break
    return names


def shadows_gtest(job, names):
    """Whether a header folder of the file's holds one of those headers, found before the system's."""
    return any(os.path.exists(os.path.join(job[0], d, n)) for d in include_dirs(job[1]) for n in names)


class Commands:
    """Writes each file's command, numbering its dependency file in the order written."""

    def __init__(self, launcher, deps):
        self.launcher, self.deps, self.count = launcher, deps, 0

    def emit(self, jobs):
        """Writes the commands that parse the files, then flushes them to the runner."""
        for directory, keep, source, pch in jobs:
            self.count += 1
            depfile = "%s/%d.d" % (self.deps, self.count)
            command = " ".join(shlex.quote(a) for a in ([self.launcher] if self.launcher else []) + keep +
                               (["-Winvalid-pch", "-include", pch] if pch else []) +
                               ["-MD", "-MF", depfile, "-fsyntax-only", source])
            failed = "echo " + shlex.quote("does not compile alone: " + source) + " >&2; exit 1"
            sys.stdout.write("cd %s && %s || { %s; }\0" % (shlex.quote(directory), command, failed))
        sys.stdout.flush()


def main():
    """Writes every batched file's command, those after GoogleTest's precompiled header last."""
    build, launcher, deps = sys.argv[1], sys.argv[2], sys.argv[3]
    jobs, batches = files_of_batches(build)
    groups = gtest_groups(jobs) if is_gnu(jobs) else {}
    made = [(*start_gtest_pch(build, key), members) for key, members in groups.items()
            if len(members) >= GROUP_MINIMUM]
    system = system_include_dirs(jobs[0][1][0]) if made else []
    later = [job for *_, members in made for job in members]
    commands = Commands(launcher, deps)
    commands.emit([job for job in jobs if job not in later])
    for process, hxx, gch, made_deps, members in made:
        if process is not None:
            # A header that cannot be made leaves its files to be parsed without it.
            if process.wait() != 0:
                commands.emit(members)
                continue
            os.replace(gch + ".new", gch)
        names = names_from_system(headers_read(made_deps), system)
        for job in members:
            if not shadows_gtest(job, names):
                job[3] = hxx
        commands.emit(members)
    print("check_alone: %d files of %d batches to parse alone, %d of them after GoogleTest's header precompiled"
          % (len(jobs), batches, sum(1 for job in jobs if job[3])), file=sys.stderr)


if __name__ == "__main__":
    main()
