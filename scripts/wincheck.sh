#!/usr/bin/env bash
# The Windows compile check: every source of the programs (vorn, vornctl and
# their libraries; not the tests) compiled for Windows by mingw-w64 g++ in
# syntax-only mode against Qt 6's own headers, which are the same on every
# platform. The file list, include folders and definitions come from CMake
# configured for Windows's platform files (VORN_PLATFORM=Windows) on this
# host. Fails on any error.
#   scripts/wincheck.sh            check in build-wincheck/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cxx=x86_64-w64-mingw32-g++-posix
dir=build-wincheck
cmake -S . -B "$dir" -DVORN_PLATFORM=Windows -DVORN_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
list="$dir/wincheck-sources.txt"
cmake -DDATABASE="$dir/compile_commands.json" -DSOURCE_DIR="$PWD" -DOUTPUT="$list" -P cmake/wincheck.cmake

total=$(wc -l < "$list")
if ((total == 0)); then
  echo "wincheck: no sources found" >&2
  exit 1
fi
# A POSIX-only file must not be among them: each has a Windows counterpart.
if grep -E $'\t[^\t]*(_posix|_linux|_pty|ptypeer)\\.cpp\t' "$list" | cut -f2; then
  echo "wincheck: POSIX-only sources above are selected for Windows" >&2
  exit 1
fi

check() {
  local directory=$1 source=$2 flags=$3
  # The flags are shell-quoted as CMake wrote them (-DVORN_VERSION=\"1.9.0\").
  if ! out=$(cd "$directory" && eval "$cxx -fsyntax-only $flags \"\$source\"" 2>&1); then
    printf 'FAIL %s\n%s\n' "$source" "$out"
    return 1
  fi
  [[ -z $out ]] || printf '%s\n' "$out"
  printf 'ok   %s\n' "${source#"$PWD"/}"
}
export -f check
export cxx PWD

failed=0
while IFS=$'\t' read -r directory source flags; do
  printf '%s\0%s\0%s\0' "$directory" "$source" "$flags"
done < "$list" | xargs -0 -n3 -P"$(nproc)" bash -c 'check "$@"' _ || failed=1
if ((failed)); then
  echo "wincheck: the Windows compile check failed" >&2
  exit 1
fi
echo "wincheck: $total sources compile for Windows"
