#!/usr/bin/env bash
# Plays the real program on the X display it is given (run by own_display.sh): the window appears,
# New Game hides the gap tile, a click next to the gap moves the gap, arrow keys on the board move
# it on, also when pressed faster than a tile slides, Load Image puts a picture chosen in its
# dialog on the board, then a 20000 x 12000 JPEG, Exit ends with status 0.
set -euo pipefail

program=$1
make_large_picture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/e2e/board_on_x11.sh
source "$(dirname "$0")/board_on_x11.sh"

"$program" &
pid=$!

window=$(await 100 xdotool search --onlyvisible --name '^Tavolux$') ||
    fail "no window titled Tavolux appeared"
[ "$(xdotool getwindowname "$window")" = "Tavolux" ] || fail "wrong window title"
sleep 0.5

[ -z "$(gap_cell)" ] || fail "the board shows a gap before New Game"
click 47 26
eventually one_gap || fail "after New Game the board shows not exactly one gap: '$gap'"

neighbour=$(row_neighbour "$gap")
click_cell "$neighbour"
eventually gap_in "$neighbour" || fail "the gap went from $gap to '$moved', expected $neighbour"

# The keyboard: New Game (Alt+N) puts the focus on the board, where an arrow slides the tile on
# its far side into the gap, so the gap goes the other way: Left moves it one cell right.
# Alt+R first shows the whole picture, so that the gap seen after Alt+N is the new game's.
xdotool windowfocus --sync "$window"
xdotool key alt+r
no_gap() { [ -z "$(gap_cell)" ]; }
eventually no_gap || fail "after Alt+R the board still shows a gap"
xdotool key alt+n
eventually one_gap || fail "after Alt+N the board shows not exactly one gap: '$gap'"
for arrow in Left Up Right Down; do
    column=$(((gap - 1) % 4))
    row=$(((gap - 1) / 4))
    case $arrow in
    Left) [ "$column" -lt 3 ] && expected=$((gap + 1)) || expected=$gap ;;
    Right) [ "$column" -gt 0 ] && expected=$((gap - 1)) || expected=$gap ;;
    Up) [ "$row" -lt 3 ] && expected=$((gap + 4)) || expected=$gap ;;
    Down) [ "$row" -gt 0 ] && expected=$((gap - 4)) || expected=$gap ;;
    esac
    xdotool key "$arrow"
    eventually gap_in "$expected" || fail "$arrow moved the gap from $gap to '$moved', expected $expected"
    gap=$moved
done

# Arrows pressed faster than a tile slides each take their turn: from the top-left corner, six
# presses 25 ms apart take the gap along the top row and down the last column to cell 16, where
# no shorter run of them ends.
while [ $(((gap - 1) % 4)) -gt 0 ]; do
    xdotool key Right
    eventually gap_in $((gap - 1)) || fail "Right moved the gap from $gap to '$moved'"
    gap=$moved
done
while [ "$gap" -gt 4 ]; do
    xdotool key Down
    eventually gap_in $((gap - 4)) || fail "Down moved the gap from $gap to '$moved'"
    gap=$moved
done
xdotool key --delay 25 Left Left Left Up Up Up
eventually gap_in 16 || fail "six quick arrows took the gap from cell 1 to '$moved', expected 16"
gap=$moved

# Load Image: a picture of four coloured quadrants, its full name typed into the dialog. A PAM
# file, so that the program's ImageMagick module has to be found and loaded.
picture=$work/quadrants.pam
"$convert" -size 200x200 xc:red xc:lime +append \( -size 200x200 xc:blue xc:yellow +append \) \
    -append "$picture"
# The program's visible windows other than the main one, such as its dialog.
other_window() {
    xdotool search --onlyvisible --pid "$pid" | grep -vx "$window"
}
load_image "$picture"
eventually board_shows_quadrants "$red" "$green" "$blue" "$yellow" ||
    fail "after Load Image $mismatch"

# A 240-megapixel photo: its centred square is cut into sixteen cells of their own colours, one
# per tile (make_large_picture's colours), each shown within JPEG's error.
large=$work/large.jpg
"$make_large_picture" jpeg 20000 12000 "$large"
load_image "$large"
board_shows_sixteen_cells() {
    local shot=$work/large-loaded.png c column row red green blue colour
    import -window "$window" "$shot"
    for c in $(seq 0 15); do
        column=$((c % 4))
        row=$((c / 4))
        red=$(((c & 1) ? 230 : 30))
        green=$(((c >> 1 & 1) ? 230 : 30))
        [ "$c" -ge 8 ] && green=128
        blue=$(((c >> 2 & 1) ? 230 : 30))
        colour=$("$convert" "$shot" \
            -crop 40x40+$((board_left + cell * column + 15))+$((board_top + cell * row + 15)) \
            +repage -scale 1x1! -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:)
        read -r r g b <<<"$colour"
        if [ $((r - red)) -gt 12 ] || [ $((red - r)) -gt 12 ] || [ $((g - green)) -gt 12 ] ||
            [ $((green - g)) -gt 12 ] || [ $((b - blue)) -gt 12 ] || [ $((blue - b)) -gt 12 ]; then
            mismatch="tile $((c + 1)) shows $colour, expected $red $green $blue"
            return 1
        fi
    done
}
eventually board_shows_sixteen_cells || fail "after loading the 20000 x 12000 JPEG $mismatch"

click 455 26
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the gap moved by click, by four arrow keys and by six quick ones, ending in cell $gap;" \
    "the loaded pictures filled the board;" \
    "Exit ended the program with status 0"
