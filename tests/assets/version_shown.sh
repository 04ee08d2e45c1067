#!/usr/bin/env bash
# Everything the program folder shows the version on takes the project's: the rules document
# of the build, and the program folder's files made by the build's own asset rules
# (assets/CMakeLists.txt) in a small project of another version, whose credits and guide must
# say that version and whose splash must differ from the build's in the version alone.
#   version_shown.sh SOURCE_DIR BUILD_DIR WORK_DIR PROJECT_VERSION OTHER_VERSION GENERATOR
set -euo pipefail
src=$1 build=$2 work=$3 version=$4 other=$5 generator=$6

fail() { echo "FAILED: $*" >&2; exit 1; }

# Every "Version x.y.z" of a rules document: one at its title and one at the foot of each page.
check_guide() {
  local pdf=$1 want=$2 pages text found
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  text=$(pdftotext -layout "$pdf" -)
  found=$(grep -o 'Version [0-9][0-9.]*[0-9]' <<< "$text" | sort | uniq -c | sed 's/^ *//')
  [ "$found" = "$((pages + 1)) Version $want" ] ||
    fail "$pdf: wanted \"Version $want\" $((pages + 1)) times (title and $pages pages), found: ${found:-none}"
  grep -q "Velquard Games — Version $want\$" <<< "$text" || fail "$pdf: no title line with Version $want"
  for ((p = 1; p <= pages; p++)); do
    pdftotext -f $p -l $p -layout "$pdf" - | grep -q "Rinkora Game Rules.*Version $want\$" ||
      fail "$pdf: page $p has no foot with Version $want"
  done
}

check_guide "$build/bin/RKA-rules.pdf" "$version"

rm -rf "$work"
mkdir -p "$work/source"
cat > "$work/source/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(RinkoraAssets VERSION $other LANGUAGES NONE)
set(RK_PROGRAM_DIR \${CMAKE_BINARY_DIR}/bin)
add_subdirectory("$src/assets" assets)
EOF
cmake -S "$work/source" -B "$work/build" -G "$generator" > "$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "the asset rules did not configure at version $other"; }
cmake --build "$work/build" --target rk_assets > "$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "the asset rules did not build at version $other"; }
made=$work/build/bin

grep -q $'^Version '"$other"$'\r$' "$made/Credits.txt" || fail "the credits have no line \"Version $other\""
check_guide "$made/RKA-rules.pdf" "$other"

# The splash: the same picture but for the version at the bar's right end.
ours=$build/bin/pictures/splash.png theirs=$made/pictures/splash.png
[ "$(identify -format %wx%h "$theirs")" = "$(identify -format %wx%h "$ours")" ] || fail "the splash's size changed"
differing=$(compare -metric AE "$ours" "$theirs" null: 2>&1 || true)
[ "$differing" -gt 0 ] 2>/dev/null || fail "the splash at $other is the splash at $version (differing pixels: $differing)"
# The box of the differing pixels: "WxH+X+Y".
box=$(convert "$ours" "$theirs" -compose difference -composite -format '%@' info:)
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no box of differences: $box"
w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
# The version stands right of the middle of the bar's navy foot (below its stripes at 411).
((x >= 453 && y >= 412 && x + w <= 906 && y + h <= 433)) ||
  fail "the splash at $other differs outside the version, in $box"
echo "the version shown: $version in the build, $other in a build of that version (splash differs in $box)"
