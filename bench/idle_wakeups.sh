#!/usr/bin/env bash
# How often Tavolux wakes while a game runs and nothing slides: starts it on a private X server,
# presses New Game and counts the context switches of all its threads over ten seconds.
# Usage: bench/idle_wakeups.sh [BUILD_DIR]
set -euo pipefail

build_dir=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build_dir"
fi
export QT_QPA_PLATFORM=xcb

switches() {
    cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { sum += $2 } END { print sum }'
}

"$build_dir/bin/tavolux" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^Tavolux$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 47 26 click 1
# Move the pointer off the window so that no hover effect counts.
xdotool mousemove 1000 700
sleep 1
before=$(switches "$pid")
sleep 10
after=$(switches "$pid")
echo "while a game runs: $(((after - before) / 10)) wake-ups per second (context switches of all threads)"
