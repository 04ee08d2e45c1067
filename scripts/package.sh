#!/usr/bin/env bash
# Builds the release program (the build of scripts/build.sh, in build/ or $BUILD_DIR: only
# what the installed tree holds, not the tests) and makes its Debian package with CPack from
# the project's install rules. The last line printed is the package's path,
# <build>/rinkora_<version>_<arch>.deb; install it with
#   sudo apt install ./build/rinkora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
RK_TARGET=installable bash scripts/build.sh
dir=${BUILD_DIR:-build}
log="$dir/cpack.log"
if ! (cd "$dir" && cpack -G DEB) > "$log" 2>&1; then
  cat "$log"
  echo "cpack could not make the package (its output is above, and in $log)" >&2
  exit 1
fi
cat "$log"
# CPack's own line: "CPack: - package: <path> generated."
pkg=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log" | tail -n 1)
[ -f "$pkg" ] || { echo "cpack named no package" >&2; exit 1; }
echo "$pkg"
