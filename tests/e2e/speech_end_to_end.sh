#!/usr/bin/env bash
# A whole game played from the keyboard alone while the Orca screen reader listens, as a blind
# player would play it. Run by own_display.sh and dbus-run-session: the private session bus brings
# its own accessibility bus. speech-dispatcher speaks through libao's null device, and Orca's debug
# log keeps every line that Orca spoke; speech_game.py plays and checks the events, then the log.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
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
    # Orca starts speech-dispatcher, which would outlive the test.
    local speechd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    if [ -f "$speechd" ]; then
        kill "$(cat "$speechd")" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A desktop, as the player has: the window manager gives the focus back to the main window when
# the win's message box closes.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The machine has no sound card: speech goes to libao's null driver.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/"
echo 'AudioOutputMethod "libao"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"

# Orca runs once for each user: one that another test left is let end first.
for _ in $(seq 1 100); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.2
done
pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca runs for this user"
orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
"$program" >"$work/program.out" 2>&1 &
program_pid=$!
pids+=("$program_pid")

/usr/bin/python3 "$here/speech_game.py" play "$work/expected.json" ||
    fail "the game as the accessibility bus tells it (Orca said: $(cat "$work/orca.out"))"

# Orca writes out its log as it ends. It ends before the program: a screen reader that still has
# events of a program that has gone waits on them.
end "$orca"
wait "$orca" || true

xdotool key alt+x
for _ in $(seq 1 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"

/usr/bin/python3 "$here/speech_game.py" speech "$work/orca.log" "$work/expected.json"
