#!/usr/bin/env bash
# Builds the release version of the game and starts it; any arguments go to the program
# (for example --headless --frames 600 --screenshot shot.png, or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pomerune pomerune_assets
exec build/release/app/pomerune "$@"
