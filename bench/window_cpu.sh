#!/usr/bin/env bash
# The processor time of the game in a real window, two builds in turn: the room with its fans
# cheering and the title screen, 25 seconds each, RUNS times (default 3), A B A B ... Each line
# is one run: scene, build, user + system seconds, wall seconds.
#   bench/window_cpu.sh PROGRAM_A PROGRAM_B [RUNS]
# The room is reached once, headless, by window_room_cheer.script with PROGRAM_A; every room run
# starts from a fresh copy of that save, every title run from an empty data folder. On the
# display named by DISPLAY, else on a virtual X server of its own.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec "$(dirname "$0")/../tests/window/on_virtual_display.sh" "$0" "$@"
fi
program_a=$1
program_b=$2
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SDL_AUDIODRIVER=dummy

"$program_a" --headless --dt 0.05 --data-dir "$work/room" \
    --script "$here/window_room_cheer.script" > /dev/null

# timed SCENE NAME PROGRAM: one window run, its processor and wall seconds.
timed() {
    local data="$work/run"
    rm -rf "$data"
    local script="$here/window_title_run.script"
    if [ "$1" = room ]; then
        cp -r "$work/room" "$data"
        script="$here/window_room_run.script"
    fi
    /usr/bin/time -f "$1 $2 %U %S %e" -o "$work/time" "$3" --data-dir "$data" --script "$script" \
        > /dev/null 2>&1
    awk '{ printf "%s %s cpu %.2f s wall %.1f s\n", $1, $2, $3 + $4, $5 }' "$work/time"
}

for scene in room title; do
    for _ in $(seq 1 "$runs"); do
        timed "$scene" A "$program_a"
        timed "$scene" B "$program_b"
    done
done
