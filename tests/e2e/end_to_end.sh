#!/usr/bin/env bash
# Plays the real program on the X display it is given (run under xvfb-run): the window appears,
# New Game hides the gap tile, a click next to the gap moves the gap, arrow keys on the board move
# it on, Load Image puts a picture chosen in its dialog on the board, then a 20000 x 12000 JPEG,
# Exit ends with status 0.
set -euo pipefail

program=$1
make_large_picture=$2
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

# Runs a check again and again for up to five seconds, until it passes: the program answers
# within a frame or two, but a busy machine may delay it.
eventually() {
    for _ in $(seq 1 25); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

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

one_gap() {
    gap=$(gap_cell)
    [ -n "$gap" ] && [ "$(echo "$gap" | wc -l)" = 1 ]
}

click 47 26
eventually one_gap || fail "after New Game the board shows not exactly one gap: '$gap'"

# A neighbour in the same row: the left one, or the right one from the first column.
if [ $(((gap - 1) % 4)) -gt 0 ]; then neighbour=$((gap - 1)); else neighbour=$((gap + 1)); fi
click $((board_left + cell * ((neighbour - 1) % 4) + 35)) $((board_top + cell * ((neighbour - 1) / 4) + 35))
gap_moved() {
    moved=$(gap_cell)
    [ "$moved" = "$neighbour" ]
}
eventually gap_moved || fail "the gap went from $gap to '$moved', expected $neighbour"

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
    keyed() {
        moved=$(gap_cell)
        [ "$moved" = "$expected" ]
    }
    eventually keyed || fail "$arrow moved the gap from $gap to '$moved', expected $expected"
    gap=$moved
done

# Load Image: a picture of four coloured quadrants, its full name typed into the dialog. A PCX
# file, so that the program's ImageMagick module has to be found and loaded.
picture=$work/quadrants.pcx
"$convert" -size 200x200 xc:red xc:lime +append \( -size 200x200 xc:blue xc:yellow +append \) \
    -append "$picture"
# Chooses a file in the Load Image dialog by typing its full name.
load_image() {
    click 251 26
    dialog=
    for _ in $(seq 1 50); do
        dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" |
            head -n 1) || true
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "Load Image showed no dialog"
    sleep 0.5
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "$1"
    xdotool key Return
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qvx "$window" || break
        sleep 0.1
    done
}
load_image "$picture"
# Every cell of the board, the gap's included, shows its quadrant's colour.
board_shows_quadrants() {
    local shot=$work/loaded.png c column row expected colours colour
    import -window "$window" "$shot"
    for c in $(seq 1 16); do
        column=$(((c - 1) % 4))
        row=$(((c - 1) / 4))
        case $((row / 2))$((column / 2)) in
        00) expected='srgb(255,0,0)' ;;
        01) expected='srgb(0,255,0)' ;;
        10) expected='srgb(0,0,255)' ;;
        11) expected='srgb(255,255,0)' ;;
        esac
        read -r colours colour < <("$convert" "$shot" \
            -crop 60x60+$((board_left + cell * column + 5))+$((board_top + cell * row + 5)) \
            +repage -format '%k %[pixel:p{0,0}]\n' info:)
        if [ "$colours" != 1 ] || [ "$colour" != "$expected" ]; then
            mismatch="cell $c shows $colours colours from $colour, expected $expected"
            return 1
        fi
    done
}
eventually board_shows_quadrants || fail "after Load Image $mismatch"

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
echo "the gap moved by click and by four arrow keys, ending in cell $gap;" \
    "the loaded pictures filled the board;" \
    "Exit ended the program with status 0"
