#!/usr/bin/env bash
# Plays the Windows program under Wine on the X display it is given (run under xvfb-run): the
# window "Tavolux" appears, New Game hides the gap tile, a click next to the gap moves it, Load
# Image puts a PNG (Qt's reader), a TGA (the ImageMagick module) and an EMF (drawn by GDI), each
# chosen in the real dialog, on the board, the About box opens and closes, and Exit ends the
# program with status 0.
set -euo pipefail

program=$1
write_metafile=$2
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

wine "$program" &
pid=$!

window=
for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Tavolux$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Tavolux appeared"
sleep 1

eventually() {
    for _ in $(seq 1 50); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The visible windows other than the main one, such as a dialog.
other_window() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" | head -n 1 || true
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

if [ $(((gap - 1) % 4)) -gt 0 ]; then neighbour=$((gap - 1)); else neighbour=$((gap + 1)); fi
click $((board_left + cell * ((neighbour - 1) % 4) + 35)) $((board_top + cell * ((neighbour - 1) / 4) + 35))
gap_moved() {
    moved=$(gap_cell)
    [ "$moved" = "$neighbour" ]
}
eventually gap_moved || fail "the gap went from $gap to '$moved', expected $neighbour"

# Chooses a file in the Load Image dialog by typing its Windows name (Wine shows / as Z:).
load_image() {
    click 251 26
    dialog=
    for _ in $(seq 1 100); do
        dialog=$(other_window)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "Load Image showed no dialog"
    sleep 1
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "Z:${1//\//\\}"
    xdotool key Return
    for _ in $(seq 1 100); do
        [ -z "$(other_window)" ] && break
        sleep 0.1
    done
}

# Every cell of the board, the gap's included, shows its quadrant's colour; the arguments are the
# colours of the top-left, top-right, bottom-left and bottom-right quadrants.
board_shows_quadrants() {
    local shot=$work/loaded.png c column row expected colours colour
    local quadrants=("$@")
    import -window "$window" "$shot"
    for c in $(seq 1 16); do
        column=$(((c - 1) % 4))
        row=$(((c - 1) / 4))
        expected=${quadrants[$((row / 2 * 2 + column / 2))]}
        read -r colours colour < <("$convert" "$shot" \
            -crop 60x60+$((board_left + cell * column + 5))+$((board_top + cell * row + 5)) \
            +repage -format '%k %[pixel:p{0,0}]\n' info:)
        if [ "$colours" != 1 ] || [ "$colour" != "$expected" ]; then
            mismatch="cell $c shows $colours colours from $colour, expected $expected"
            return 1
        fi
    done
}

# Three pictures whose quadrants differ, so that each load is seen to change the board.
red='srgb(255,0,0)' green='srgb(0,255,0)' blue='srgb(0,0,255)' yellow='srgb(255,255,0)'
"$convert" -size 200x200 xc:blue xc:yellow +append \( -size 200x200 xc:red xc:lime +append \) \
    -append "$work/quadrants.png"
"$convert" -size 200x200 xc:lime xc:red +append \( -size 200x200 xc:yellow xc:blue +append \) \
    -append "$work/quadrants.tga"
wine "$write_metafile" 280 280 "Z:${work//\//\\}\\quadrants.emf"
load_image "$work/quadrants.png"
eventually board_shows_quadrants "$blue" "$yellow" "$red" "$green" ||
    fail "after loading the PNG $mismatch"
load_image "$work/quadrants.tga"
eventually board_shows_quadrants "$green" "$red" "$yellow" "$blue" ||
    fail "after loading the TGA $mismatch"
load_image "$work/quadrants.emf"
eventually board_shows_quadrants "$red" "$green" "$blue" "$yellow" ||
    fail "after loading the EMF $mismatch"

click 353 26
about=
for _ in $(seq 1 100); do
    about=$(other_window)
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || fail "About showed no window"
xdotool windowfocus --sync "$about"
xdotool key Escape
eventually test -z "$(other_window)" || fail "the About box did not close"

click 455 26
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the gap moved by a click; PNG, TGA and EMF loaded through the dialog filled the board;" \
    "About opened and closed; Exit ended the program with status 0"
