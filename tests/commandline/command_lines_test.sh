#!/usr/bin/env bash
# Every program answers --help and --version on standard output with status 0, and refuses an
# unknown option with one line and then the usage, on standard error, with status 2.
# Arguments: the programs.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

fail() {
    echo "command line test: $*" >&2
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    "$program" --help >"$out" 2>"$err"
    status=$?
    [ $status -eq 0 ] || fail "$name --help ended with $status"
    grep -q '^usage: ' "$out" || fail "$name --help printed no usage on standard output"
    [ -s "$err" ] && fail "$name --help wrote to standard error"

    "$program" --version >"$out" 2>"$err"
    status=$?
    [ $status -eq 0 ] || fail "$name --version ended with $status"
    grep -qE "^$name [0-9]+\.[0-9]+" "$out" || fail "$name --version printed '$(cat "$out")'"

    "$program" --no-such-option >"$out" 2>"$err"
    status=$?
    [ $status -eq 2 ] || fail "$name --no-such-option ended with $status"
    [ "$(head -n 1 "$err")" = "$name: unknown option: --no-such-option" ] ||
        fail "$name said '$(head -n 1 "$err")'"
    sed -n 2p "$err" | grep -q '^usage: ' || fail "$name gave no usage after the unknown option"
    [ -s "$out" ] && fail "$name wrote to standard output for a bad option"
done
exit $((failures > 0))
