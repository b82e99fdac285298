#!/usr/bin/env bash
# Where assistive technology finds the program's window, board, tiles and tool buttons, under
# the scale factors 1, 1.5 and 2: the real program under a window manager, in a private D-Bus
# session with its own accessibility bus (run by own_display.sh and dbus-run-session), checked by
# screen_positions.py against the X server's geometry and the screen's pixels.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt joins the accessibility bus without waiting for a screen reader to ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
pids=()
# Ends a process of this test, waiting for it: a TERM, and a KILL after 15 s.
end() {
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 1 150); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}
cleanup() {
    for pid in "${pids[@]}"; do
        end "$pid"
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A desktop's window manager frames the window, which moves it from where the program put it.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale "$program" >"$work/program.out" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    /usr/bin/python3 "$here/screen_positions.py" "$scale" || {
        echo "FAIL: at the scale factor $scale (the program said: $(cat "$work/program.out"))" >&2
        exit 1
    }
    end "$program_pid"
done
