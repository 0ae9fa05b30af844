#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the demo from there; then checks what a
# packager looks for, and that a program with no assets to be found says so and fails.
# Argument: the build folder.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
lonely=$(mktemp -d)
trap 'rm -rf "$prefix" "$lonely"' EXIT

fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
# The installed program finds share/pomerune from its own folder, whatever the working folder.
(cd / && "$prefix/bin/pomerune" --demo) >"$prefix/demo.txt" || fail "the installed demo failed"
grep -q 'contact sheet' "$prefix/demo.txt" || fail "the demo wrote no contact sheet"
rm -rf "$(sed -n 's/^demo: [0-9]* screenshots in //p' "$prefix/demo.txt")"

for file in share/applications/varnek.lomat.pomerune.desktop \
    share/metainfo/varnek.lomat.pomerune.metainfo.xml share/doc/pomerune/LICENSE \
    share/pomerune/generated.stamp share/pomerune/fonts/LICENSE-M+FONTS.txt; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/varnek.lomat.pomerune.png" ] ||
        fail "no ${size}x${size} icon"
done
# Debian's M+ fonts are linked, not copied.
for font in "$prefix"/share/pomerune/fonts/*.ttf; do
    [ -L "$font" ] || fail "$(basename "$font") is a copy, not a link to the system's font"
done
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/varnek.lomat.pomerune.metainfo.xml" \
        >/dev/null || fail "the metainfo does not validate"
fi

# Moved away from every asset folder, the program says so and ends with an error.
cp "$prefix/bin/pomerune" "$lonely/pomerune"
if "$lonely/pomerune" --demo >"$lonely/said.txt" 2>&1; then
    fail "a program without assets exited 0"
fi
grep -q 'no game assets found' "$lonely/said.txt" || fail "no reason given: $(cat "$lonely/said.txt")"
[ "$(wc -l <"$lonely/said.txt")" -eq 1 ] || fail "more than one line for missing assets"
# The same program with the assets named on the command line plays.
"$lonely/pomerune" --assets "$prefix/share/pomerune" --headless --frames 2 \
    --data-dir "$prefix/data" >/dev/null || fail "--assets did not stand in for the found folder"
echo "install test: installed into $prefix and played the demo from there"
