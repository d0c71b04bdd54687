#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each one for
# SECONDS (default 60) over its seed corpus in fuzz/corpus/<target>.
# New inputs go to build-fuzz/corpus/<target>; a crash stops with its input
# saved in build-fuzz/ and a non-zero exit.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/ccache.sh

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_answers fuzz_export fuzz_replay fuzz_settingfile fuzz_args)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVORN_FUZZ=ON -DVORN_BUILD_TESTS=OFF "${ccache_flags[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
# The protocol trace stays off; the targets' own output (usage texts of the
# argument fuzzer) is not wanted: standard output is closed.
export QT_LOGGING_RULES="*.debug=false"
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t: ${seconds}s"
  status=0
  (cd build-fuzz && "./fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
      -close_fd_mask=1 "corpus/$t" "../fuzz/corpus/$t") >"build-fuzz/$t.log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units|^stat::average_exec_per_sec|^SUMMARY|property failed" \
      "build-fuzz/$t.log" || true
  if ((status)); then
    tail -40 "build-fuzz/$t.log" >&2
    echo "$t failed (exit $status)" >&2
    exit 1
  fi
done
