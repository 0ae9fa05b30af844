#!/usr/bin/env bash
# Builds the release version of the game and starts it; any arguments go to the program
# (for example --headless --frames 600 --screenshot shot.png, --demo, or --help). Without a
# display the program says so and plays its demo headless into a temporary folder. The program
# runs in the caller's folder, so relative paths in the arguments mean what they say there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
    cd "$root"
    scripts/setup.sh
    cmake --preset release >/dev/null
    # Quiet when it builds; the whole output when it does not.
    if ! log=$(cmake --build --preset release -j "$(nproc)" --target pomerune pomerune_assets 2>&1); then
        echo "$log" >&2
        exit 1
    fi
)
exec "$root/build/release/app/pomerune" "$@"
