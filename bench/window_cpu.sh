#!/usr/bin/env bash
# The processor time of the game in a real window (on a virtual X server), two builds in turn:
# the room with its fans cheering and the title screen, 25 seconds each, RUNS times (default 3),
# A B A B ... Each line is one run: scene, build, user + system seconds, wall seconds.
#   bench/window_cpu.sh PROGRAM_A PROGRAM_B [RUNS]
# The room is reached once, headless, by window_room_cheer.script with PROGRAM_A; every room run
# starts from a fresh copy of that save, every title run from an empty data folder.
set -euo pipefail
program_a=$1
program_b=$2
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1400x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" display_number
export DISPLAY=":$display_number"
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
