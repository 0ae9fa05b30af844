#!/usr/bin/env bash
# The program in a real X window: it plays a few seconds and quits, then plays until it is hung
# up on. Both must end with status 0, which under the address sanitizer also means no leak but
# those of window-leaks.supp; the hang-up must end it as a quit does. Run on a display, as
# on_virtual_display.sh gives one.
#   window_run_check.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$here/window-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
printf 'wait 2\ntap 320 568\nwait 2\nquit\n' > "$work/play.txt"
"$program" --data-dir "$work/played" --script "$work/play.txt" \
    > "$work/play.out" 2> "$work/play.err" || {
    echo "window_run_check: the window run ended with status $?" >&2
    cat "$work/play.err" >&2
    exit 1
}

printf 'wait 86400\n' > "$work/long.txt"
"$program" --data-dir "$work/hung" --script "$work/long.txt" \
    > "$work/hung.out" 2> "$work/hung.err" &
game=$!
for _ in $(seq 1 300); do
    [ -e "$work/hung/save.sqlite3" ] && break
    sleep 0.1
done
sleep 1
kill -HUP "$game"
status=0
wait "$game" || status=$?
if [ "$status" -ne 0 ]; then
    echo "window_run_check: a hang-up ended the window with status $status" >&2
    cat "$work/hung.err" >&2
    exit 1
fi
