#!/bin/sh
# Renders tavolux.ico from the program icon's drawing. The icon is committed because a Windows
# build machine has neither tool; run this again after changing resources/icons/tavolux.svg.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg="$here/../../resources/icons/tavolux.svg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$svg"
done
/usr/bin/convert "$work/16.png" "$work/32.png" "$work/48.png" "$work/256.png" "$here/tavolux.ico"
