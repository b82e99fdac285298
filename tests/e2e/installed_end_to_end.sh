#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and plays the installed program end to end, so that
# it runs with what the install put beside it and nothing from the build tree.
set -euo pipefail
cmake=$1 build_dir=$2 own_display=$3 make_large_picture=$4
here=$(dirname "$0")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$build_dir" --prefix /usr >/dev/null
"$own_display" 1024x768x24 "$here/end_to_end.sh" "$root/usr/bin/tavolux" "$make_large_picture"
