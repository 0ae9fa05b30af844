#!/usr/bin/env bash
# Runs COMMAND with DISPLAY naming a virtual X server (Xvfb, 1280 x 1400) of its own, which ends
# with it; exits with the command's status. The server picks a free display number itself, so
# that runs side by side never meet.
#   on_virtual_display.sh COMMAND [ARG ...]
set -euo pipefail
log=$(mktemp)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1400x24 -nolisten tcp > "$log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 -u "$display_fd" display_number; then
    echo "on_virtual_display: Xvfb did not start" >&2
    cat "$log" >&2
    exit 1
fi
export DISPLAY=":$display_number"
status=0
"$@" || status=$?
exit "$status"
