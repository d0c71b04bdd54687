#!/usr/bin/env bash
# Qt 6.4.2 for Windows (mingw-w64, posix threads) and GoogleTest built with
# the same toolchain, in a cache folder shared by every checkout:
#   $VORN_WINQT_CACHE/qt-6.4.2-mingw-w64-x86_64   Qt (unpacked from the archive)
#   $VORN_WINQT_CACHE/gtest                       GoogleTest from Debian's source
# The archive is unpacked only when the cache does not hold this very one.
# Without the archive, scripts/winqt-build.sh makes it from Debian's qt6-base
# source (about 45 minutes on two cores).
#   scripts/winqt.sh     prints the cache folder on its last line
set -euo pipefail
cd "$(dirname "$0")/.."

name=qt-6.4.2-mingw-w64-x86_64
cache=${VORN_WINQT_CACHE:-$HOME/.cache/vorn/winqt}
# shared/ sits beside the checkout (as in CI's clone).
archive=${VORN_WINQT_ARCHIVE:-$PWD/../shared/winqt/$name.tar.xz}
mkdir -p "$cache"

if [[ ! -f $archive ]]; then
  archive=$cache/rebuild/$name.tar.xz
  if [[ ! -f $archive ]]; then
    echo "winqt: no $name.tar.xz; building Qt for Windows from Debian's source in $cache/rebuild" >&2
    W=$cache/rebuild scripts/winqt-build.sh >&2
  fi
fi

sum=$(sha256sum "$archive" | cut -d' ' -f1)
if [[ ! -d $cache/$name || $(cat "$cache/$name.sha256" 2>/dev/null) != "$sum" ]]; then
  echo "winqt: unpacking $archive" >&2
  rm -rf "${cache:?}/$name" "$cache/$name.sha256"
  tar -xJf "$archive" -C "$cache"
  echo "$sum" > "$cache/$name.sha256"
fi

# GoogleTest: Debian's source (package googletest), same compiler and flags
# as the tests that link it. Rebuilt when the toolchain file or the source
# version changes.
toolchain=$PWD/cmake/mingw-w64.cmake
gsum=$( (cat "$toolchain"; dpkg-query -W -f='${Version}' googletest) | sha256sum | cut -d' ' -f1)
if [[ ! -f $cache/gtest/lib/cmake/GTest/GTestConfig.cmake || $(cat "$cache/gtest.sha256" 2>/dev/null) != "$gsum" ]]; then
  echo "winqt: building GoogleTest for Windows" >&2
  rm -rf "$cache/build-gtest" "$cache/gtest" "$cache/gtest.sha256"
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  nice cmake -G Ninja -S /usr/src/googletest -B "$cache/build-gtest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/gtest" -DBUILD_GMOCK=OFF "${launcher[@]}" >&2
  nice cmake --build "$cache/build-gtest" -j"$(nproc)" >&2
  cmake --install "$cache/build-gtest" >/dev/null
  rm -rf "$cache/build-gtest"
  echo "$gsum" > "$cache/gtest.sha256"
fi
echo "$cache"
