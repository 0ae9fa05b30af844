#!/usr/bin/env bash
# Builds and runs every test: the debug build, the address and undefined-behaviour sanitizer build,
# and the thread-sanitizer build of the tests that cross threads. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
for preset in dev asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target test_platform_threads
ctest --preset tsan -j "$jobs"
