#!/usr/bin/env bash
# Qt 6.4.2 for Windows (x86_64-w64-mingw32, posix threads), cross-built on Debian 12 from Debian's own
# qt6-base 6.4.2 source and qtserialport 6.4.2 (the tarball beside this script): Core, Gui, Widgets,
# Sql + SQLite driver, Test, SerialPort; platform plugins windows, offscreen, minimal. The host's Qt
# 6.4.2 (Debian) supplies moc, rcc and uic. Debian's tarball has no SQLite: its amalgamation is made
# from Debian's sqlite3 source package and dropped into src/3rdparty/sqlite; the tablet headers it also
# lacks come from Debian's libwine-dev.
#
#   W=/some/folder  ./build-qt.sh [phase...]     (default: prereq sqlite qtbase qtserialport runtime sizes)
# scripts/winqt.sh runs this only when the archive is missing. Each phase leaves a stamp in $W/stamps (FORCE=1 redoes it).
set -euo pipefail

W=${W:-$HOME/.cache/vorn/winqt-rebuild}
QTSRC_TARBALL=${QTSRC_TARBALL:-$W/src/qt6-base_6.4.2+dfsg.orig.tar.xz}
HERE=$(cd "$(dirname "$0")" && pwd); TC_PROJECT=$HERE/../cmake/mingw-w64.cmake
# qtserialport 6.4.2 source (Debian's mirror has its source description, not its tarball)
SERIALPORT_TARBALL=${SERIALPORT_TARBALL:-${VORN_WINQT_ARCHIVE:+$(dirname "$VORN_WINQT_ARCHIVE")}/qtserialport-everywhere-src-6.4.2.tar.xz}
J=${J:-2}
NICE="nice -n 19"
QT=$W/qt                      # the installed Qt for Windows
QB=$W/src/qtbase-everywhere-src-6.4.2
TC=$W/mingw-toolchain.cmake
mkdir -p "$W"/{src,logs,stamps}
LOG=$W/logs

timed() { # timed NAME command...: runs, logs, appends wall time to times.txt
  local name=$1; shift
  local t0=$(date +%s) rc
  set +e
  ( set -e; "$@" ) >"$LOG/$name.log" 2>&1   # a subshell, so set -e holds inside
  rc=$?
  set -e
  if ((rc == 0)); then
    echo "$name $(( $(date +%s) - t0 ))s ok" | tee -a "$LOG/times.txt"
  else
    echo "$name $(( $(date +%s) - t0 ))s FAILED rc=$rc (see $LOG/$name.log)" | tee -a "$LOG/times.txt"
    return $rc
  fi
}
want() { # want PHASE: true when the phase should run
  [[ ${FORCE:-0} = 1 || ! -e $W/stamps/$1 ]]
}
done_() { touch "$W/stamps/$1"; }

toolchain() {
  # The project's own toolchain file: one place for the mingw-w64 settings.
  cp "$TC_PROJECT" "$TC"
}

phase_prereq() {
  local need=()
  for p in g++-mingw-w64-x86-64-posix wine64 wine cmake ninja-build qt6-base-dev qt6-base-dev-tools xvfb imagemagick tcl dpkg-dev; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
  done
  if ((${#need[@]})); then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${need[@]}"
  fi
  # Debian's source packages (qt6-base, sqlite3) need a deb-src entry.
  if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # the same archive as the binary packages, for sources
    sed -n '1,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' \
      > /etc/apt/sources.list.d/vorn-winqt-src.sources
    apt-get update
  fi
  if [[ ! -f $QTSRC_TARBALL ]]; then
    (cd "$(dirname "$QTSRC_TARBALL")" && apt-get source --download-only qt6-base=6.4.2+dfsg-10)
  fi
}

phase_sqlite() { # SQLite amalgamation (sqlite3.c) from Debian's sqlite3 source
  rm -rf "$W/src/sqlite" && mkdir -p "$W/src/sqlite" && cd "$W/src/sqlite"
  apt-get source --download-only sqlite3
  tar -xJf sqlite3_*.orig.tar.xz
  cd sqlite3-*/ && mkdir -p bld && cd bld
  $NICE ../configure --disable-tcl
  $NICE make sqlite3.c
}

phase_qtbase() {
  rm -rf "$QB" "$W/build-qtbase"
  tar -xJf "$QTSRC_TARBALL" -C "$W/src"
  mkdir -p "$QB/src/3rdparty/sqlite"
  local s; s=$(echo "$W"/src/sqlite/sqlite3-*/)
  cp "$s"bld/sqlite3.c "$s"bld/sqlite3.h "$s"src/sqlite3ext.h "$QB/src/3rdparty/sqlite/"
  # The windows platform plugin includes <wintab.h> and <pktdef.h> (tablet
  # support), which the dfsg tarball dropped from src/3rdparty/wintab and
  # mingw-w64 does not ship. Wine's own (Debian libwine-dev) stand in, behind a
  # shim for the two Winelib macros they use.
  (cd "$W/src" && rm -rf libwine-x libwine-dev_*.deb && apt-get download libwine-dev \
     && mkdir libwine-x && dpkg-deb -x libwine-dev_*.deb libwine-x)
  local wt=$QB/src/3rdparty/wintab
  mkdir -p "$wt"
  cp "$W"/src/libwine-x/usr/include/wine/wine/windows/wintab.h "$wt/wine_wintab.h"
  cp "$W"/src/libwine-x/usr/include/wine/wine/windows/{pktdef.h,wintabx.h} "$wt/"
  cat > "$wt/wintab.h" <<'EOT'
/* Shim: Wine's wintab.h (Debian libwine-dev) in place of the header Debian's dfsg tarball removed. */
#pragma once
#include <windows.h>
#ifndef WINELIB_NAME_AW
# ifdef UNICODE
#  define WINELIB_NAME_AW(name) name##W
# else
#  define WINELIB_NAME_AW(name) name##A
# endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
# define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
# define API WINAPI
#endif
#include "wine_wintab.h"
EOT
  # With direct2d off (no Direct2D plugin wanted) Qt 6.4.2's Gui leaves out
  # QWindowsDirectWriteFontDatabase, yet the windows plugin refers to it
  # whenever directwrite3 is on: qwindows.dll fails to link. Make the plugin
  # ask for both features, as Gui's CMakeLists does.
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$QB/src/plugins/platforms/windows/qwindowsintegration.cpp"
  $NICE cmake -G Ninja -S "$QB" -B "$W/build-qtbase" \
    -DCMAKE_TOOLCHAIN_FILE="$TC" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$QT" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_network=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_oci=OFF \
    -DFEATURE_sql_db2=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
  $NICE ninja -C "$W/build-qtbase" -j"$J"
  $NICE ninja -C "$W/build-qtbase" install
}

phase_qtserialport() {
  rm -rf "$W/src/qtserialport" "$W/build-qtserialport" && mkdir -p "$W/src/qtserialport"
  tar -xJf "$SERIALPORT_TARBALL" -C "$W/src/qtserialport" --strip-components=1
  # qt.toolchain.cmake (written by the Qt install) chains $TC and knows QT_HOST_PATH.
  $NICE cmake -G Ninja -S "$W/src/qtserialport" -B "$W/build-qtserialport" \
    -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$QT" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  $NICE ninja -C "$W/build-qtserialport" -j"$J"
  $NICE ninja -C "$W/build-qtserialport" install
}

phase_runtime() { # the mingw runtime DLLs beside Qt's, as Qt's own mingw kits ship them
  cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
     /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
     /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$QT/bin/"
}

phase_sizes() { # the archive scripts/winqt.sh unpacks: $W/qt-6.4.2-mingw-w64-x86_64.tar.xz
  local name=qt-6.4.2-mingw-w64-x86_64
  cp "$TC" "$QT/mingw-toolchain.cmake"
  du -sh "$QT" | tee "$LOG/size-qt.txt"
  rm -rf "$W/$name" && cp -a "$QT" "$W/$name"
  (cd "$W" && $NICE tar -cJf "$W/$name.tar.xz" "$name") && ls -l "$W/$name.tar.xz" | tee -a "$LOG/size-qt.txt"
  rm -rf "$W/$name"
}

all_phases=(prereq sqlite qtbase qtserialport runtime sizes)
phases=("${@:-${all_phases[@]}}")
toolchain
for p in "${phases[@]}"; do
  if want "$p"; then
    timed "$p" "phase_$p"
    done_ "$p"
  else
    echo "$p: stamp present, skipped"
  fi
done
