#!/usr/bin/env bash
# Plays the real program on the X display it is given (run under xvfb-run): the window appears,
# New Game hides the gap tile, a click next to the gap moves the gap, Exit ends with status 0.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert

# The board's client area inside the window, and the board colour that shows in the gap.
board_left=41
board_top=113
cell=70
gap_colour='srgb(218,173,129)'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" &
pid=$!

window=
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^Tavolux$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Tavolux appeared"
[ "$(xdotool getwindowname "$window")" = "Tavolux" ] || fail "wrong window title"
sleep 0.5

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Prints the cell (1 ... 16) that shows only the board colour, or nothing.
gap_cell() {
    local shot=$work/shot.png c x y colours colour
    import -window "$window" "$shot"
    for c in $(seq 1 16); do
        x=$((board_left + cell * ((c - 1) % 4) + 5))
        y=$((board_top + cell * ((c - 1) / 4) + 5))
        read -r colours colour < <("$convert" "$shot" -crop 60x60+$x+$y +repage \
            -format '%k %[pixel:p{0,0}]\n' info:)
        if [ "$colours" = 1 ] && [ "$colour" = "$gap_colour" ]; then
            echo "$c"
        fi
    done
}

[ -z "$(gap_cell)" ] || fail "the board shows a gap before New Game"

click 47 26
sleep 0.5
gap=$(gap_cell)
[ -n "$gap" ] || fail "no gap found after New Game"
[ "$(echo "$gap" | wc -l)" = 1 ] || fail "more than one gap: $gap"

# A neighbour in the same row: the left one, or the right one from the first column.
if [ $(((gap - 1) % 4)) -gt 0 ]; then neighbour=$((gap - 1)); else neighbour=$((gap + 1)); fi
click $((board_left + cell * ((neighbour - 1) % 4) + 35)) $((board_top + cell * ((neighbour - 1) / 4) + 35))
sleep 0.6
moved=$(gap_cell)
[ "$moved" = "$neighbour" ] || fail "the gap went from $gap to '$moved', expected $neighbour"

click 455 26
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "gap moved from cell $gap to cell $moved; Exit ended the program with status 0"
