#!/usr/bin/env bash
# Plays the Windows program under Wine on the X display it is given (run by own_display.sh): the
# window "Tavolux" appears, New Game hides the gap tile, a click next to the gap moves it, Load
# Image puts a PNG (Qt's reader), a TGA (the ImageMagick module) and an EMF (drawn by GDI), each
# chosen in the real dialog, on the board, the About box opens and closes, and Exit ends the
# program with status 0.
set -euo pipefail

program=$1
write_metafile=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Wine starts slower and answers slower than a native program.
patience=50
# shellcheck source=tests/e2e/board_on_x11.sh
source "$(dirname "$0")/../e2e/board_on_x11.sh"

# The name Wine gives a file of this machine (its root is drive Z:).
windows_name() {
    echo "Z:${1//\//\\}"
}

# Wine's windows belong to its own processes, so the other windows are told by their titles.
other_window() {
    xdotool search --onlyvisible --name '.' | grep -vx "$window"
}

wine "$program" &
pid=$!

window=$(await 300 xdotool search --onlyvisible --name '^Tavolux$') ||
    fail "no window titled Tavolux appeared"
sleep 1

[ -z "$(gap_cell)" ] || fail "the board shows a gap before New Game"
click 47 26
eventually one_gap || fail "after New Game the board shows not exactly one gap: '$gap'"

neighbour=$(row_neighbour "$gap")
click_cell "$neighbour"
eventually gap_in "$neighbour" || fail "the gap went from $gap to '$moved', expected $neighbour"

# Three pictures whose quadrants differ, so that each load is seen to change the board.
"$convert" -size 200x200 xc:blue xc:yellow +append \( -size 200x200 xc:red xc:lime +append \) \
    -append "$work/quadrants.png"
# ImageMagick's own TGA writer stores top-down rows under a bottom-up header; netpbm's is right.
"$convert" -size 200x200 xc:lime xc:red +append \( -size 200x200 xc:yellow xc:blue +append \) \
    -append "$work/tga-quadrants.ppm"
ppmtotga -norle "$work/tga-quadrants.ppm" >"$work/quadrants.tga" 2>/dev/null
wine "$write_metafile" 280 280 "$(windows_name "$work/quadrants.emf")"
load_image "$(windows_name "$work/quadrants.png")"
eventually board_shows_quadrants "$blue" "$yellow" "$red" "$green" ||
    fail "after loading the PNG $mismatch"
load_image "$(windows_name "$work/quadrants.tga")"
eventually board_shows_quadrants "$green" "$red" "$yellow" "$blue" ||
    fail "after loading the TGA $mismatch"
load_image "$(windows_name "$work/quadrants.emf")"
eventually board_shows_quadrants "$red" "$green" "$blue" "$yellow" ||
    fail "after loading the EMF $mismatch"

click 353 26
# The box opens on its OK button, so Enter closes it.
about=$(await 100 xdotool search --onlyvisible --name '^About$') || fail "About showed no box"
xdotool windowfocus --sync "$about"
xdotool key Return
await 100 no_other_window >/dev/null || fail "the About box did not close"

click 455 26
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the gap moved by a click; PNG, TGA and EMF loaded through the dialog filled the board;" \
    "About opened and closed; Exit ended the program with status 0"
