#!/usr/bin/env bash
# Builds the release version and starts it; any arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pomerune-sim
exec build/release/tools/sim/pomerune-sim "$@"
