#!/usr/bin/env bash
# Makes the Debian package from the release build (scripts/package.sh: a build already made
# is reused, only the package's own files are added) and checks it: the tree it installs,
# its dependencies, lintian, the desktop entry and the AppStream metadata; then, unpacked
# into a temporary root whose files are made read-only, the installed command's --help,
# --version and a wrong option (no display, no user's folder; a help or version that cannot
# be written fails), the installed program started offscreen (-platform=offscreen, no
# display) for a new user (the user's folder is made with the sample league, a new file of
# the user's) and the installed-tree test (a league change and a printout land in the user's
# folder). Nothing may be written into the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
passed=0
fail() {
  echo "package check failed: $*" >&2
  echo "package: $passed passed, 1 failed"
  exit 1
}
ok() {
  echo "ok: $*"
  passed=$((passed + 1))
}
start=$SECONDS

pkg=$(bash scripts/package.sh | tail -n 1)
echo "package: $pkg ($((SECONDS - start)) s)"
case "$(basename "$pkg")" in
  rinkora_*_"$(dpkg --print-architecture)".deb) ok "named $(basename "$pkg")" ;;
  *) fail "the package's name $(basename "$pkg")" ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$pkg" "$root"

# The tree: the program in /usr/lib/rinkora, started by /usr/bin/rinkora; what it only reads
# in /usr/share/rinkora; the desktop's files; the documentation. Nothing elsewhere.
[ "$(readlink "$root/usr/bin/rinkora")" = ../lib/rinkora/rinkora ] || fail "/usr/bin/rinkora is no relative link to the executable"
for f in usr/lib/rinkora/rinkora usr/lib/rinkora/rk_sound.so \
         usr/share/rinkora/FAC_Data.txt usr/share/rinkora/Credits.txt usr/share/rinkora/RKA-rules.pdf \
         "usr/share/rinkora/Sample League.mdb" usr/share/rinkora/sounds/start.wav usr/share/rinkora/pictures/splash.png \
         usr/share/applications/org.rinkora.Rinkora.desktop usr/share/metainfo/org.rinkora.Rinkora.metainfo.xml \
         usr/share/doc/rinkora/copyright usr/share/doc/rinkora/changelog.gz usr/share/man/man1/rinkora.1.gz; do
  [ -f "$root/$f" ] || fail "/$f is missing"
done
for size in 48 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.rinkora.Rinkora.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size px icon"
done
[ -x "$root/usr/lib/rinkora/rinkora" ] || fail "the executable cannot be run"
stray=$(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) | grep -Ev '^\./usr/(bin/rinkora|lib/rinkora/|share/(rinkora|applications|metainfo|icons/hicolor|doc/rinkora)/|share/man/man1/rinkora\.1\.gz$)' || true)
[ -z "$stray" ] || fail "files outside the program's folders: $stray"
ok "the tree holds the program, its files, the desktop's files and the documentation"

# Dependencies from the binaries (the sound module, loaded at run time, brings Qt
# Multimedia), the X platform plugin and the fonts by hand, nothing of the build.
depends=$(dpkg-deb -f "$pkg" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libsqlite3-0 qt6-qpa-plugins fonts-liberation; do
  grep -qE "(^|, )$lib( |,|$)" <<< "$depends" || fail "Depends lacks $lib"
done
if grep -qE -- '-dev( |,|$)|googletest|libgtest|libbenchmark' <<< "$depends"; then fail "Depends names a build package"; fi
ok "Depends"

# One version in the package, its changelog and its metadata.
version=$(dpkg-deb -f "$pkg" Version)
changelog=$(gzip -dc "$root/usr/share/doc/rinkora/changelog.gz" | sed -n '1s/^rinkora (\([^)]*\)).*/\1/p')
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/org.rinkora.Rinkora.metainfo.xml" | head -n 1 | cut -d'"' -f2)
[ "$version" = "$changelog" ] && [ "$version" = "$release" ] ||
  fail "versions differ: package $version, changelog $changelog, metadata $release"
ok "version $version"

t=$SECONDS
lintian --fail-on error "$pkg" || fail "lintian reports an error"
ok "lintian, no error ($((SECONDS - t)) s)"
desktop-file-validate "$root/usr/share/applications/org.rinkora.Rinkora.desktop" || fail "desktop-file-validate"
ok "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.rinkora.Rinkora.metainfo.xml" || fail "appstreamcli validate"
ok "AppStream metadata"

# The tree's files read-only, as a read-only image or a package store that keeps its files so
# has them: what the program copies into the user's folder is the user's to write all the same.
find "$root" -type f -exec chmod a-w {} +

# Everything the tree holds, to see afterwards that nothing was written into it.
snapshot() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
snapshot > "$work/before"

# The installed command at a terminal without a display: --help and --version print and
# exit, a wrong option is refused by name; none of them makes the user's folder.
cli_home="$work/cli-home"
mkdir "$cli_home"
run_cli() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$cli_home" XDG_DATA_HOME= "$root/usr/bin/rinkora" "$@"; }
said=$(run_cli --version) || fail "rinkora --version ended with status $?"
echo "rinkora --version: $said"
[ "$said" = "rinkora $version" ] || fail "rinkora --version printed '$said' in a package of $version"
run_cli --help > "$work/help.txt" || fail "rinkora --help ended with status $?"
grep -q '^Usage: rinkora' "$work/help.txt" && grep -q '\.local/share/rinkora' "$work/help.txt" &&
  grep -q 'man rinkora' "$work/help.txt" || { cat "$work/help.txt"; fail "rinkora --help"; }
status=0
run_cli --frobnicate > "$work/wrong.txt" 2>&1 || status=$?
echo "rinkora --frobnicate: status $status: $(cat "$work/wrong.txt")"
[ "$status" -ne 0 ] && grep -q "'frobnicate'" "$work/wrong.txt" || fail "rinkora --frobnicate was not refused by name"
grep -qx "Try 'rinkora --help'." "$work/wrong.txt" || fail "rinkora --frobnicate did not say to try rinkora --help"
# A help or version that does not reach standard output (a full disc, a closed descriptor)
# fails, and says so on standard error.
for option in --help --version; do
  for out in full closed; do
    status=0
    if [ "$out" = full ]; then
      run_cli "$option" > /dev/full 2> "$work/unwritten.txt" || status=$?
    else
      run_cli "$option" >&- 2> "$work/unwritten.txt" || status=$?
    fi
    echo "rinkora $option, standard output $out: status $status: $(cat "$work/unwritten.txt")"
    [ "$status" -ne 0 ] && grep -q "^rinkora: Could not write the ${option#--} to standard output: " "$work/unwritten.txt" ||
      fail "rinkora $option with standard output $out did not fail saying so"
  done
done
[ -z "$(ls -A "$cli_home")" ] || fail "the command line made files for the user: $(cd "$cli_home" && find .)"
ok "rinkora --help, --version and a wrong option answer without a display or the user's folder, and fail where standard output takes nothing"

# The installed executable, started as a new user would start it at a terminal without a
# display, offscreen by Qt's option written with an equals sign: it makes the user's folder
# and copies the sample league, and keeps running (the splash, then the menus). The copy
# certainly comes unless the program stops; a whole start of the program (Qt, its plugins,
# the fonts) on a machine the benchmarks load is given a minute before it counts as slow.
home="$work/home"
mkdir "$home"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="" \
  "$root/usr/bin/rinkora" -platform=offscreen > "$work/run.log" 2>&1 &
pid=$!
sample="$home/.local/share/rinkora/Sample League.mdb"
patience=60
t=$SECONDS
until [ -f "$sample" ]; do
  kill -0 "$pid" 2> /dev/null || break
  if [ $((SECONDS - t)) -ge "$patience" ]; then
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    cat "$work/run.log" 2> /dev/null || true
    fail "the installed program's first start was slow: still running and no sample league in the new user's folder after $patience s"
  fi
  sleep 0.1
done
echo "the sample league after $((SECONDS - t)) s"
sleep 1
alive=yes
kill -0 "$pid" 2> /dev/null || alive=no
kill "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
[ "$alive" = yes ] || { cat "$work/run.log"; fail "the installed program stopped at its start"; }
cmp -s "$sample" "$root/usr/share/rinkora/Sample League.mdb" || { cat "$work/run.log"; fail "no sample league in the new user's folder"; }
mode=$(stat -c %a "$sample")
[ "$mode" = "$(printf '%o' $((0666 & ~$(umask))))" ] || fail "the sample league copied from the read-only tree has mode $mode, not a new file's"
ok "the installed program's first start makes the user's folder with the sample league"

cmake --build "$dir" --target installed_tree_tests -j"${JOBS:-$(nproc)}" > "$work/test_build.log" ||
  { cat "$work/test_build.log"; fail "the installed-tree test does not build"; }
RK_INSTALLED_ROOT="$root" QT_QPA_PLATFORM=offscreen "$dir/tests/installed_tree_tests" --gtest_brief=1 \
  > "$work/test.log" 2>&1 || { cat "$work/test.log"; fail "the installed-tree test"; }
grep -q '^\[  PASSED  \] 1 test' "$work/test.log" && ! grep -q SKIPPED "$work/test.log" ||
  { cat "$work/test.log"; fail "the installed-tree test did not run"; }
ok "a league change and a printout go into the user's folder"

snapshot > "$work/after"
diff "$work/before" "$work/after" || fail "the installed tree was written to"
ok "nothing was written into the installed tree"
echo "package check: $((SECONDS - start)) s"
echo "package: $passed passed, 0 failed"
