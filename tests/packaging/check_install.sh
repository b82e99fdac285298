#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop needs to list and start
# the game: the program, a valid desktop entry and AppStream data, the icon at every size, and
# the licence and credit files.
set -euo pipefail
cmake=$1 build_dir=$2 desktop_file_validate=$3 appstreamcli=$4
app_id=org.tavolux.Tavolux
prefix=/usr

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null
share="$root$prefix/share"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -x "$root$prefix/bin/tavolux" ] || fail "bin/tavolux is missing or not executable"

desktop="$share/applications/$app_id.desktop"
"$desktop_file_validate" "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Exec=tavolux' "$desktop" || fail "the desktop entry must start tavolux without arguments"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon_name" = "$app_id" ] || fail "desktop entry names icon '$icon_name', expected $app_id"

"$appstreamcli" validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
"$appstreamcli" validate-tree --no-net "$root$prefix" || fail "appstreamcli rejects the install tree"

hicolor="$share/icons/hicolor"
[ -s "$hicolor/scalable/apps/$icon_name.svg" ] || fail "scalable icon missing"
# A PNG's width and height are the big-endian words at bytes 16 and 20 of its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 32 48 64 128 256; do
    png="$hicolor/${size}x${size}/apps/$icon_name.png"
    if [ ! -s "$png" ]; then
        fail "icon ${size}x${size} missing"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "icon ${size}x${size} is $(png_size "$png")"
    fi
done

doc="$share/doc/tavolux"
for file in LICENSE CREDITS.md pictures/SOURCES.md; do
    [ -s "$doc/$file" ] || fail "$doc/$file missing"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$doc/LICENSE" || fail "LICENSE is not the GPL"

exit "$failures"
