#!/usr/bin/env bash
# Start-up speed and memory of Tavolux against the smallest Qt Widgets program, on a private
# X server. Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail

repo_root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$repo_root/build}
rounds=${2:-15}
cmake --build "$build_dir" --target tavolux minimal_label startup_probe >/dev/null

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build_dir/bin/startup_probe" "$rounds" "$build_dir/bin/minimal_label" "$build_dir/bin/tavolux"
