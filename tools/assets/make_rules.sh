#!/usr/bin/env bash
# Makes the rules document RKA-rules.pdf from tools/assets/rules/rules.ms, showing VERSION
# (the project's) on its title and at the foot of every page:
#   tools/assets/make_rules.sh VERSION OUT.pdf
# The build runs it (assets/CMakeLists.txt) into the program folder's files.
#
# Needs groff (ms macros and tbl) and ps2pdf (ghostscript):
#   apt-get install groff ghostscript
# The same source and version give the same bytes wherever the build folder lies: the time
# is fixed (SOURCE_DATE_EPOCH) and ps2pdf is handed bare file names, since the document id
# it writes is made from the names it is given.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: make_rules.sh VERSION OUT.pdf" >&2
  exit 2
fi
VERSION=$1
OUT=$(realpath -m "$2")
SRC="$(cd "$(dirname "$0")" && pwd)/rules/rules.ms"

for tool in groff ps2pdf; do
  command -v "$tool" >/dev/null || { echo "make_rules: $tool is missing" >&2; exit 1; }
done

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1735689600}   # 2025-01-01
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

groff -t -ms -Tps -dpaper=letter -P-pletter -dversion="$VERSION" "$SRC" > rules.ps
ps2pdf -dPDFSETTINGS=/prepress -dEmbedAllFonts=true -dSubsetFonts=true \
  -sPAPERSIZE=letter -dDEVICEWIDTHPOINTS=612 -dDEVICEHEIGHTPOINTS=792 \
  rules.ps RKA-rules.pdf
mkdir -p "$(dirname "$OUT")"
mv RKA-rules.pdf "$OUT"
