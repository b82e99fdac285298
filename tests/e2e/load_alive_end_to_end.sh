#!/usr/bin/env bash
# Loads a 20000 x 12000 PNG through the real Load Image dialog on a bare X display (run by
# own_display.sh: no window manager, no compositor, so nothing but the program repaints what the
# dialog covered) and watches the board every 50 ms meanwhile: once the dialog has closed, the board
# never shows its remains, only its picture until the loaded one comes. Then Exit during a second
# load of the file ends the program with status 0.
set -euo pipefail

program=$1
make_large_picture=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# shellcheck source=tests/e2e/board_on_x11.sh
source "$here/board_on_x11.sh"
# The python of Debian, which has Xlib.
watch_board() {
    /usr/bin/python3 "$here/watch_board.py" "$@"
}

large=$work/large.png
"$make_large_picture" png 20000 12000 "$large"

"$program" &
pid=$!
window=$(await 100 xdotool search --onlyvisible --name '^Tavolux$') ||
    fail "no window titled Tavolux appeared"
sleep 0.5
other_window() {
    xdotool search --onlyvisible --pid "$pid" | grep -vx "$window"
}
# Without a window manager the window stands where the program put it.
eval "$(xdotool getwindowgeometry --shell "$window")"
board_x=$((X + board_left))
board_y=$((Y + board_top))
watch_board reference "$work/board" "$board_x" "$board_y"

click 251 26
dialog=$(await 100 other_window) || fail "Load Image showed no dialog"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# Over the board's middle, so that the board has the dialog's image to lose.
if [ "$X" -ge $((board_x + 140)) ] || [ $((X + WIDTH)) -le $((board_x + 140)) ] ||
    [ "$Y" -ge $((board_y + 140)) ] || [ $((Y + HEIGHT)) -le $((board_y + 140)) ]; then
    fail "the dialog (${WIDTH}x$HEIGHT at $X,$Y) does not cover the board's middle"
fi
xdotool windowfocus --sync "$dialog"
xdotool type --delay 10 "$large"
watch_board watch "$work/board" "$board_x" "$board_y" "$dialog" >"$work/watch.log" &
watcher=$!
sleep 0.2
xdotool key Return
wait "$watcher" || fail "the board during the load: $(cat "$work/watch.log")"
cat "$work/watch.log"

load_image "$large"
click 455 26
for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 30 s of Exit during a load"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "Exit during a load ended the program with status $status"
echo "Exit during a load ended the program with status 0"
