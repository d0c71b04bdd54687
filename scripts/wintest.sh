#!/usr/bin/env bash
# The Windows stage: vorn.exe, vornctl.exe and every test program that builds
# for Windows, cross-built with mingw-w64 against Qt for Windows
# (scripts/winqt.sh), then run under wine in a prefix of the build's own:
#   - the Windows test programs through ctest (QT_QPA_PLATFORM=offscreen);
#   - vornctl.exe --demo export, byte-equal to the Linux vornctl's;
#   - a wine COM port onto vorn-sim's pseudo-terminal: vornctl.exe -p COMn
#     export byte-equal to the Linux export from the same simulator (five
#     runs), and a replay through it.
# The programs run from build-win/dist/vorn, laid out as the Windows zip is
# (Qt DLLs, platforms/ and sqldrivers/ beside them).
#   scripts/wintest.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

run_tests=1
[[ ${1:-} == --no-tests ]] && run_tests=0

cache=$(scripts/winqt.sh | tail -1)
qt=$cache/qt-6.4.2-mingw-w64-x86_64
dir=build-win
mkdir -p "$dir"
top=$PWD
# The wine prefix lives outside the checkout, one per checkout: wine refuses a
# prefix that does not look owned by the user, which a folder on a shared or
# id-mapped mount may not. The temporary folder first, the user's cache next.
key=$(id -u)-$(printf %s "$top" | md5sum | cut -c1-8)
export WINEDEBUG=-all WINEARCH=win64
make_prefix() {
  export WINEPREFIX=$1
  [[ -f $WINEPREFIX/system.reg ]] && return 0
  echo "wintest: creating the wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >"$top/$dir/wineboot.log" 2>&1 || true
  wineserver -w 2>/dev/null || true
  [[ -f $WINEPREFIX/system.reg ]] && return 0
  echo "wintest: wine could not make the prefix $WINEPREFIX:" >&2
  cat "$top/$dir/wineboot.log" >&2
  ls -ld "$(dirname "$WINEPREFIX")" >&2 || true
  return 1
}
if [[ -n ${VORN_WINEPREFIX:-} ]]; then
  make_prefix "$VORN_WINEPREFIX"
else
  make_prefix "${TMPDIR:-/tmp}/vorn-wine-$key" ||
    make_prefix "${XDG_CACHE_HOME:-$HOME/.cache}/vorn/wine-$key"
fi

winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
sed -e "s|@WINEPREFIX@|$WINEPREFIX|" -e "s|@WINEPATH@|$(winpath "$qt/bin" | sed 's/\\/\\\\/g')|" \
    -e "s|@QT_PLUGIN_PATH@|$(winpath "$qt/plugins" | sed 's/\\/\\\\/g')|" \
    scripts/winerun.sh.in > "$dir/winerun.sh"
chmod +x "$dir/winerun.sh"

# One wine server for the whole stage, started before the build with no
# standard streams of ours: test discovery runs every test program under
# wine, and a server that one of them started would hold that run's output
# pipe open (CMake waits for it) for as long as other programs keep it alive.
# A server left by an earlier run that was cut off is ended first (a second
# persistent one would not start).
wineserver -k >/dev/null 2>&1 || true
wineserver -w 2>/dev/null || true
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# The first program on a new server starts wine's services (services.exe,
# winedevice.exe, ...), which inherit its standard output and error and stay
# as long as the server: the first test program, listed or run, would hold
# CMake's or ctest's pipe open until its time-out. A throwaway program starts
# them here, with no pipe of ours.
t0=$SECONDS
timeout 300 wine cmd /c exit </dev/null >/dev/null 2>&1 || echo "wintest: wine's first start did not end well (status $?)"
echo "wintest: wine's services started in $((SECONDS - t0)) s"

source scripts/ccache.sh
cmake -G Ninja -S . -B "$dir" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_PLATFORM=Windows \
  -DGTest_DIR="$cache/gtest/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$top/$dir/winerun.sh" "${ccache_flags[@]}" >/dev/null
nice cmake --build "$dir" -j"$(nproc)"

# The folder a Windows user gets (the zip): the programs, the Qt and mingw
# runtime DLLs, the platform and SQL driver plugins.
dist=$dir/dist/vorn
rm -rf "$dir/dist" && mkdir -p "$dist/platforms" "$dist/sqldrivers" "$dist/styles"
cp "$dir/app/vorn.exe" "$dir/cli/vornctl.exe" "$dist/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6SerialPort Qt6Sql libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
  cp "$qt/bin/$dll.dll" "$dist/"
done
cp "$qt"/plugins/platforms/q{windows,offscreen,minimal}.dll "$dist/platforms/"
cp "$qt/plugins/sqldrivers/qsqlite.dll" "$dist/sqldrivers/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
((run_tests)) || exit 0

export QT_QPA_PLATFORM=offscreen
failed=0
# Tests not yet passing under wine, each named with why in
# tests/wine-pending.txt (README): left out here, and counted.
pending=$(grep -v '^[[:space:]]*\(#\|$\)' tests/wine-pending.txt | awk '{print $1}' | paste -sd'|' || true)
exclude=()
[[ -n $pending ]] && exclude=(-E "^($pending)\$")
echo "wintest: $(grep -cv '^[[:space:]]*\(#\|$\)' tests/wine-pending.txt || true) entries of tests left out as pending (tests/wine-pending.txt)"
if ! ctest --test-dir "$dir" -j2 --output-on-failure --timeout 60 "${exclude[@]}"; then
  echo "wintest: tests failed under wine (listed above)" >&2
  failed=1
fi

# The programs as shipped: from dist, without Qt's folders on any path.
runs=$dir/runs
rm -rf "$runs" && mkdir -p "$runs"
# A program that does not end within a minute is ended (status 124).
wctl() { timeout 60 env -u WINEPATH -u QT_PLUGIN_PATH wine "$dist/vornctl.exe" "$@"; }
[[ -x build/cli/vornctl && -x build/sim/vorn-sim ]] || {
  [[ -f build/CMakeCache.txt ]] || cmake -S . -B build "${ccache_flags[@]}" >/dev/null
  nice cmake --build build -j"$(nproc)" --target vornctl vorn-sim
}
same() { # same WHAT A B
  if cmp -s "$2" "$3"; then
    echo "wintest: $1: byte-equal ($(wc -c < "$2") bytes)"
  else
    echo "wintest: $1: differs" >&2
    cmp "$2" "$3" >&2 || true
    failed=1
  fi
}

# The in-memory line: vornctl.exe --demo export against Linux's.
VORN_DEMO_LINE=memory build/cli/vornctl --demo export "$runs/demo-linux.txt" >/dev/null
wctl --demo export "$runs/demo-win.txt" >"$runs/demo-export.out" 2>&1 || failed=1
same "vornctl.exe --demo export" "$runs/demo-linux.txt" "$runs/demo-win.txt"
# ... to standard output as well: file bytes, no CR added.
wctl --demo export - >"$runs/demo-stdout.txt" 2>/dev/null || failed=1
same "vornctl.exe --demo export -" "$runs/demo-linux.txt" "$runs/demo-stdout.txt"
wctl --demo replay "$runs/demo-linux.txt" >"$runs/demo-replay.out" 2>&1 || { failed=1; tail -5 "$runs/demo-replay.out" >&2; }

# A wine COM port onto vorn-sim's pseudo-terminal: five exports, each
# byte-equal to Linux's from the same simulator, then a replay through it
# that sets every line.
build/sim/vorn-sim >"$runs/sim.out" 2>"$runs/sim.err" &
sim=$!
trap 'kill $sim 2>/dev/null || true; wineserver -k >/dev/null 2>&1 || true' EXIT
for _ in $(seq 100); do [[ -s $runs/sim.out ]] && break; sleep 0.1; done
dev=$(head -1 "$runs/sim.out")
ln -sfn "$dev" "$WINEPREFIX/dosdevices/com7"
build/cli/vornctl -p "$dev" export "$runs/com-linux.txt" >/dev/null
# Each run must write a file byte-equal to Linux's and end with status 0; a
# run that does not end within the time-out (status 124) fails the stage.
equal=0
for i in 1 2 3 4 5; do
  status=0
  wctl -p COM7 export "$runs/com-win$i.txt" >"$runs/com-export$i.out" 2>&1 || status=$?
  if cmp -s "$runs/com-linux.txt" "$runs/com-win$i.txt" && ((status == 0)); then
    equal=$((equal + 1))
  else
    echo "wintest: vornctl.exe -p COM7 export, run $i (status $status): $(tail -1 "$runs/com-export$i.out" | tr -d '\r')" >&2
  fi
done
echo "wintest: vornctl.exe -p COM7 export: $equal of 5 runs byte-equal to Linux's and ended with status 0"
((equal == 5)) || failed=1
status=0
wctl -p com7 replay "$runs/com-linux.txt" >"$runs/com-replay.out" 2>&1 || status=$?
last=$(tr -d '\r' < "$runs/com-replay.out" | grep -ao '[0-9]* out of [0-9]* Command Strings Set' | tail -1 || true)
echo "wintest: vornctl.exe -p com7 replay (status $status): $last"
if ((status != 0)) || ! [[ $last =~ ^([0-9]+)\ out\ of\ ([0-9]+)\ Command\ Strings\ Set$ ]] ||
   [[ ${BASH_REMATCH[1]} != "${BASH_REMATCH[2]}" || ${BASH_REMATCH[2]} == 0 ]]; then
  echo "wintest: the replay through COM7 did not set every line" >&2
  failed=1
fi
if ((failed)); then
  echo "wintest: the Windows stage failed" >&2
  exit 1
fi
echo "wintest: the Windows stage passed"
