#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the run need
# and this machine lacks. Safe to run again: it installs nothing already present.
set -euo pipefail
pkgs=(cmake g++ make pkg-config ccache lld
      qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
      libsqlite3-dev sqlite3
      libgtest-dev googletest libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev
      fonts-liberation fonts-liberation2 fonts-dejavu-core
      python3
      # the splash picture and the rules document, made with the project's version
      imagemagick fonts-dejavu-extra groff ghostscript
      xvfb xauth time poppler-utils
      # the German locale's sources, from which a test makes a locale with a decimal comma
      locales
      chromium
      # the Debian package (scripts/package.sh) and its checks (scripts/package_check.sh)
      dpkg-dev file lintian desktop-file-utils appstream)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
