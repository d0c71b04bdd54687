#!/usr/bin/env bash
# Sets up, builds and starts the GUI with the built-in simulated tracker.
# Without a display it starts under a virtual one (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "No display found: starting under xvfb-run (nothing will be visible)." >&2
  exec xvfb-run -a build/app/vorn --demo "$@"
fi
exec build/app/vorn --demo "$@"
