#!/usr/bin/env bash
# Plays the real program under a window manager that frames its windows (run by own_display.sh):
# the main window and the About box are centred by their frames once the window manager has
# framed them; pressing on one row of the picture list, dragging to another and releasing puts the
# second picture on the board and in the preview and leaves its row highlighted; a right click and
# Ctrl+Space keep all three in step.
set -euo pipefail

program=$1
pictures=$2
work=$(mktemp -d)
convert=/usr/bin/convert
names=(fly maple newyear apples fungus)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# Without the window manager there is no frame to centre by.
kill -0 "$wm" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
"$program" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

# Waits up to 20 s: screenshots are slow on a busy machine.
eventually() {
    for _ in $(seq 1 100); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

window=
for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Tavolux$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Tavolux appeared"

read -r screen_width screen_height < <(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')

# Sets left top width height to the client area of a window, on the screen.
client_area() {
    local info
    info=$(xwininfo -id "$1")
    left=$(sed -n 's/ *Absolute upper-left X: *//p' <<<"$info")
    top=$(sed -n 's/ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/ *Width: *//p' <<<"$info")
    height=$(sed -n 's/ *Height: *//p' <<<"$info")
}

# Whether the window manager has framed the window and the frame (client area and the frame's
# extents) is centred on the screen, to within a pixel: twice its centre is the screen's size.
frame_centred() {
    local extents frame_left frame_right frame_top frame_bottom x y
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    offset="unknown: no frame"
    [ -n "$extents" ] || return 1
    IFS=, read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    [ "$frame_top" -gt 0 ] || return 1
    client_area "$1"
    x=$((2 * (left - frame_left) + frame_left + width + frame_right - screen_width))
    y=$((2 * (top - frame_top) + frame_top + height + frame_bottom - screen_height))
    offset="$x,$y (doubled)"
    [ "${x#-}" -le 2 ] && [ "${y#-}" -le 2 ]
}
eventually frame_centred "$window" || fail "the main window's frame is off centre by $offset"

# Sets window_left and window_top to the main window's client area on the screen.
locate() {
    client_area "$window"
    window_left=$left window_top=$top
}

for p in "${!names[@]}"; do
    for size in 280 134; do
        "$convert" "$pictures/${names[$p]}.png" -resize "${size}x${size}!" "$work/$p-$size.png"
    done
done

# The built-in picture (0 ... 4) that a 280 x 280 or a 134 x 134 part of the screen comes
# closest to.
closest_picture() {
    local part=$1 size=$2 best=-1 best_error=2 p error
    for p in "${!names[@]}"; do
        error=$(compare -metric RMSE "$part" "$work/$p-$size.png" null: 2>&1 |
            sed -n 's/.*(\(.*\))/\1/p')
        if awk -v e="$error" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then
            best=$p best_error=$error
        fi
    done
    echo "$best"
}

# Board, preview and highlighted row, as picture numbers.
shown() {
    local shot=$work/screen.png x y rows="" row colour
    locate
    import -window root "$shot"
    "$convert" "$shot" -crop "280x280+$((window_left + 41))+$((window_top + 113))" +repage \
        "$work/board.png"
    "$convert" "$shot" -crop "134x134+$((window_left + 365))+$((window_top + 59))" +repage \
        "$work/preview.png"
    for row in 0 1 2 3 4; do
        x=$((window_left + 366))
        y=$((window_top + 198 + 50 * row + 25))
        colour=$("$convert" "$shot" -format "%[pixel:p{$x,$y}]" info:)
        [ "$colour" = "srgb(255,255,255)" ] || [ "$colour" = "white" ] || rows="$rows$row"
    done
    echo "$(closest_picture "$work/board.png" 280) $(closest_picture "$work/preview.png" 134) $rows"
}

# Board, preview and highlight all name picture $1.
all_show() {
    now=$(shown)
    [ "$now" = "$1 $1 $1" ]
}

row_point() {
    locate
    echo $((window_left + 365 + 60)) $((window_top + 198 + 50 * $1 + 25))
}

eventually all_show 0 || fail "at start board, preview and highlight show '$now', not picture 0"

# New Game, then press on "New Year", drag to "Apples" and release there.
locate
xdotool mousemove $((window_left + 47)) $((window_top + 26)) click 1
sleep 0.3
# shellcheck disable=SC2046
xdotool mousemove $(row_point 2) mousedown 1
sleep 0.2
# shellcheck disable=SC2046
xdotool mousemove $(row_point 3)
sleep 0.2
xdotool mouseup 1
eventually all_show 3 || fail "after a drag from row 2 to row 3 the three show '$now'"

# shellcheck disable=SC2046
xdotool mousemove $(row_point 1) click 3
eventually all_show 1 || fail "after a right click on row 1 the three show '$now'"

xdotool key ctrl+space
sleep 0.3
all_show 1 || fail "after Ctrl+Space the three show '$now'"

# The main window has stayed where it was centred; About opens its box centred too, and Enter
# closes it.
frame_centred "$window" || fail "the main window's frame has moved off centre, by $offset"
locate
xdotool mousemove $((window_left + 353)) $((window_top + 26)) click 1
about=
for _ in $(seq 1 50); do
    about=$(xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n 1) || true
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || fail "About showed no box"
eventually frame_centred "$about" || fail "the About box's frame is off centre by $offset"
xdotool windowfocus --sync "$about" key Return

locate
xdotool mousemove $((window_left + 455)) $((window_top + 26)) click 1
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "both windows centred by their frames; drag, right click and Ctrl+Space kept board," \
    "preview and highlight in step"
