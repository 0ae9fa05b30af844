#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: the debug build, the address and undefined-behaviour sanitizer build,
# the thread-sanitizer build of the tests that cross threads, and the game as the Android app's
# shared library (built against the host's JDK, so that it does not rot). Fails when any fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Every C++ file as the project's .clang-format lays it out (fix with clang-format -i).
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
    echo "test: files above are not formatted; run clang-format -i on them" >&2
    exit 1
fi

jobs=$(nproc)
for preset in dev asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target test_platform_threads test_storage_threads test_engine_threads
ctest --preset tsan -j "$jobs"

# The Android library: the nine Java_ entry points, JNI_OnLoad and SDL_main exported, no desktop
# host inside.
cmake --preset jni
cmake --build --preset jni -j "$jobs"
library=build/jni/app/android/libmain.so
exports=$(nm -D --defined-only "$library" | grep -cE ' T (Java_varnek_lomat_|JNI_OnLoad$|SDL_main$)')
if [ "$exports" -ne 11 ] || nm -C "$library" | grep -q 'platform::DesktopHost'; then
    echo "test: $library does not export what the Android host binds to" >&2
    exit 1
fi
