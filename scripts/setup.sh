#!/usr/bin/env bash
# Installs the Debian 12 packages vorn needs to build, test and run.
# Only what is missing is installed, so a ready machine is not touched.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
          libqt6serialport6 qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev libgtest-dev googletest xauth xvfb qt6-base-private-dev
          clang clang-format libclang-rt-14-dev lintian man-db bash-completion desktop-file-utils
          libqt6sql6-sqlite libqt6sql6-psql libpq-dev postgresql libsqlite3-dev sqlite3 g++-mingw-w64-x86-64-posix
          ninja-build ccache wine wine64 xz-utils
          fonts-dejavu-core fonts-noto-mono fonts-urw-base35)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}; run this as root (or with sudo)." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
