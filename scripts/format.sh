#!/usr/bin/env bash
# Formats every C++ source file of the project with .clang-format.
#   scripts/format.sh           format in place
#   scripts/format.sh --check   list the files formatting would change (status 1 if any)
set -euo pipefail
cd "$(dirname "$0")/.."
cf=$(command -v clang-format-14 || command -v clang-format || true)
[[ -n $cf ]] || { echo "format.sh: clang-format is not installed (apt-get install clang-format)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --check ]]; then
  bad=0
  for f in "${files[@]}"; do
    if ! "$cf" --dry-run -Werror "$f" >/dev/null 2>&1; then
      echo "not formatted: $f (scripts/format.sh)"
      bad=1
    fi
  done
  exit $bad
fi
"$cf" -i "${files[@]}"
