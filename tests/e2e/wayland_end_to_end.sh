#!/usr/bin/env bash
# Plays the real program natively on Wayland: Weston runs with its X11 back end on the X display
# it is given (run by own_display.sh, on a screen larger than Weston's 1024 x 768), the program on
# Weston. New Game, one move, then the window manager's requests through Weston's own key bindings
# (maximize, back, full screen, back) and a resize by the compositor: the program must live
# through each with the game as it was, and Exit must end it with status 0.
set -euo pipefail

program=$1
work=$(mktemp -d)
convert=/usr/bin/convert

# The window's colours that find it on the screen: the board pane's, and the board's in the gap.
pane_colour='srgb(228,196,163)'
gap_colour='srgb(218,173,129)'
# In the window's client area: the board pane's first pane-coloured pixel (inside its two
# bevels), the board, the step display's text area, the tool buttons.
pane_left=2
pane_top=56
board_left=41
board_top=113
cell=70
steps_area=199x11+4+456

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston_pid=
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}

# The software renderer: the test needs no graphics driver.
weston --backend=x11-backend.so --use-pixman --socket=tavolux-test --width=1024 --height=768 \
    --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
output=
for _ in $(seq 1 100); do
    output=$(grep -o 'window id [0-9]*' "$work/weston.log" 2>/dev/null | grep -o '[0-9]*$') || true
    [ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/tavolux-test" ] && break
    sleep 0.1
done
[ -n "$output" ] || fail "Weston did not start"

WAYLAND_DISPLAY=tavolux-test QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
program_pid=$!

running() {
    kill -0 "$program_pid" 2>/dev/null
}

# Runs a check again and again for up to ten seconds, until it passes.
eventually() {
    for _ in $(seq 1 50); do
        "$@" && return 0
        running || fail "the program ended while waiting for: $*"
        sleep 0.2
    done
    return 1
}

shot=$work/shot.png
# Sets left and top to the window's client area on Weston's screen, from a fresh screenshot.
locate() {
    local box
    import -window "$output" "$shot"
    box=$("$convert" "$shot" -fill black +opaque "$pane_colour" -format "%@" info: 2>/dev/null)
    [[ $box =~ ^[1-9][0-9]*x[1-9][0-9]*\+([0-9]+)\+([0-9]+)$ ]] || return 1
    left=$((BASH_REMATCH[1] - pane_left))
    top=$((BASH_REMATCH[2] - pane_top))
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ]
}

# The pointer first enters and settles: a press in the same breath as the motion can reach the
# program before it knows where the pointer is. Then it leaves, since Weston draws it into the
# screenshots.
click() {
    xdotool mousemove --window "$output" $((left + $1)) $((top + $2)) sleep 0.2 click 1 \
        mousemove --window "$output" 1000 740
}

# Prints the cell (1 ... 16) that shows only the board colour, or nothing. One call of convert
# measures all sixteen cells.
gap_cell() {
    local c crops=()
    for c in $(seq 1 16); do
        crops+=(\( -clone 0 -crop "60x60+$((left + board_left + cell * ((c - 1) % 4) + 5))+$((
            top + board_top + cell * ((c - 1) / 4) + 5))" +repage \))
    done
    "$convert" "$shot" "${crops[@]}" -delete 0 -format '%k %[pixel:p{0,0}]\n' info: |
        grep -nx "1 $gap_colour" | cut -d: -f1 || true
}

# A fingerprint of the step display's text.
steps_text() {
    local width=${steps_area%%x*} rest=${steps_area#*x}
    local height=${rest%%+*} offset=${rest#*+}
    local x=${offset%%+*} y=${offset#*+}
    "$convert" "$shot" -crop "${width}x${height}+$((left + x))+$((top + y))" +repage rgb:- | md5sum
}

eventually locate || fail "no Tavolux window appeared on Weston"
sleep 0.5
locate
# Weston's X11 back end learns where the pointer is when it enters Weston's window, and takes no
# motion before: the pointer starts inside that window, so it goes out and comes in again first.
xdotool mousemove 1200 1000 sleep 0.2 mousemove --window "$output" 1000 740 sleep 0.2
steps_before=$(steps_text)

click 47 26
one_gap() {
    locate && gap=$(gap_cell) && [ -n "$gap" ] && [ "$(echo "$gap" | wc -l)" = 1 ]
}
eventually one_gap || fail "after New Game the board shows not exactly one gap"

if [ $(((gap - 1) % 4)) -gt 0 ]; then neighbour=$((gap - 1)); else neighbour=$((gap + 1)); fi
click $((board_left + cell * ((neighbour - 1) % 4) + 35)) \
    $((board_top + cell * ((neighbour - 1) / 4) + 35))
moved_and_counted() {
    locate && [ "$(gap_cell)" = "$neighbour" ] && [ "$(steps_text)" != "$steps_before" ]
}
eventually moved_and_counted || fail "the move did not reach the gap or the step count"
steps_after_move=$(steps_text)

# The game as the move left it: the gap in the neighbour's cell, the same step count.
game_goes_on() {
    locate && [ "$(gap_cell)" = "$neighbour" ] && [ "$(steps_text)" = "$steps_after_move" ]
}

# Weston's bindings with its default modifier: Super+Shift+M toggles maximized, Super+Shift+F
# full screen, for the focused window; Super with the right button drags a resize.
xdotool windowfocus --sync "$output"
for request in "maximize:super+shift+m" "restore:super+shift+m" \
    "full screen:super+shift+f" "leave full screen:super+shift+f"; do
    name=${request%%:*}
    before=$(locate && echo "$left,$top")
    xdotool key "${request#*:}"
    sleep 1
    running || fail "the program ended on the $name request"
    eventually game_goes_on || fail "after the $name request the game is not as it was"
    [ "$name" != maximize ] || [ "$left,$top" != "$before" ] ||
        fail "the maximize request did not reach the window"
done

locate
xdotool mousemove --window "$output" $((left + 300)) $((top + 300)) keydown super mousedown 3 \
    mousemove --window "$output" $((left + 450)) $((top + 420)) mouseup 3 keyup super
sleep 1
running || fail "the program ended on a resize"
eventually game_goes_on || fail "after a resize the game is not as it was"

locate
click 455 26
for _ in $(seq 1 50); do
    running || break
    sleep 0.1
done
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "on Weston: the move from cell $neighbour counted; maximize, restore, full screen," \
    "leave full screen and a resize left the game as it was; Exit ended with status 0"
