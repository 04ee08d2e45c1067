#!/usr/bin/env bash
# Builds the rules document assets/program/RKA-rules.pdf from
# tools/assets/rules/rules.ms.
#
# Needs groff (ms macros and tbl) and ps2pdf (ghostscript):
#   apt-get install groff ghostscript
# The PDF is committed; the build only copies it, so run this script again
# only when the text changes. A fixed SOURCE_DATE_EPOCH keeps reruns identical.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SRC="$ROOT/tools/assets/rules/rules.ms"
OUT="$ROOT/assets/program/RKA-rules.pdf"

for tool in groff ps2pdf; do
  command -v "$tool" >/dev/null || { echo "make_rules: $tool is missing" >&2; exit 1; }
done

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1735689600}   # 2025-01-01
WORK=$(mktemp -d)
trap 'rm -rf "$WORK" "$OUT.part"' EXIT

groff -t -ms -Tps -dpaper=letter -P-pletter "$SRC" > "$WORK/rules.ps"
ps2pdf -dPDFSETTINGS=/prepress -dEmbedAllFonts=true -dSubsetFonts=true \
  -sPAPERSIZE=letter -dDEVICEWIDTHPOINTS=612 -dDEVICEHEIGHTPOINTS=792 \
  "$WORK/rules.ps" "$OUT.part"     # a fixed output name keeps the document id fixed
mv "$OUT.part" "$OUT"
echo "made $OUT ($(stat -c %s "$OUT") bytes)"
