#!/usr/bin/env bash
# ThreadSanitizer run: vornctl and vorn-sim built with -fsanitize=thread, a
# replay onto eight simulated trackers at once while two of them die and one
# hangs up mid-answer. Fails on any data race report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/ccache.sh

cmake -S . -B build-tsan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVORN_TSAN=ON -DVORN_BUILD_TESTS=OFF "${ccache_flags[@]}" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target vornctl vorn-sim

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
ports=()
for i in 1 2 3 4 5 6 7 8; do
  extra=()
  [[ $i == 8 ]] && extra=(--hang-up-after 12)
  build-tsan/sim/vorn-sim --imei "86123405001234$i" "${extra[@]}" >"$work/sim$i.out" 2>"$work/sim$i.err" &
  pids+=($!)
done
for i in 1 2 3 4 5 6 7 8; do
  for _ in $(seq 100); do [[ -s $work/sim$i.out ]] && break; sleep 0.1; done
  ports+=(-p "$(head -1 "$work/sim$i.out")")
done

# Two trackers unplugged while the replay runs.
( sleep 1.5; kill "${pids[2]}" "${pids[5]}" 2>/dev/null || true ) &
status=0
VORNCTL_READ_TIMEOUT_MS=500 build-tsan/cli/vornctl replay tests/data/export_golden.txt "${ports[@]}" \
    >"$work/replay.out" 2>"$work/replay.err" || status=$?
if ((status == 66)) || grep -q "ThreadSanitizer" "$work/replay.err" "$work"/sim*.err; then
  cat "$work/replay.err" "$work"/sim*.err >&2
  echo "tsan: data race reported" >&2
  exit 1
fi
# The dead and the hung-up trackers leave lines unanswered: exit 1, not 0.
if ((status != 1)); then
  cat "$work/replay.out" "$work/replay.err" >&2
  echo "tsan: replay ended with $status, expected 1" >&2
  exit 1
fi
echo "tsan: 8-port replay with dying trackers: no race, exit $status"
