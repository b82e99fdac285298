#!/usr/bin/env bash
# Start-up speed and memory of the Windows build of Tavolux under Wine against the smallest Qt
# Widgets program built with the same SDK, in alternating runs on a private X server. The probe is
# the build machine's own (bench/StartupProbe.cpp), built in the Linux build folder.
# Usage: bench/wine_startup.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [ROUNDS]
set -euo pipefail

repo_root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$repo_root/build}
windows_build_dir=${2:-$repo_root/build-windows}
rounds=${3:-15}
cmake --build "$build_dir" --target startup_probe >/dev/null
cmake --build "$windows_build_dir" --target tavolux minimal_label windows_runtime >/dev/null

export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tavolux/wine}" WINEDEBUG=-all
# Both programs find their DLLs beside them, as on a player's computer.
unset WINEPATH
# Wine's own server stays up between the runs, as Windows itself is already running when a
# player starts a program.
# shellcheck disable=SC2016 # the inner script's arguments
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wineserver -p
    "$1" "$2" --with wine "$3" "$4"
    wineserver -k' probe "$build_dir/bin/startup_probe" "$rounds" \
    "$windows_build_dir/bin/minimal_label.exe" "$windows_build_dir/bin/tavolux.exe"
