# shellcheck shell=bash disable=SC2034,SC2154
# What the end-to-end scripts share when they play the program's window on an X display: waiting
# for the program, clicking, and reading the board from screenshots. The script that sources this
# sets $work (a scratch folder), and $window once the program's window is there; it may set
# $patience, the number of fifths of a second that a check is retried (five seconds by default).

convert=/usr/bin/convert

# The board's client area inside the window, and the board colour that shows in the gap.
board_left=41
board_top=113
cell=70
gap_colour='srgb(218,173,129)'

red='srgb(255,0,0)'
green='srgb(0,255,0)'
blue='srgb(0,0,255)'
yellow='srgb(255,255,0)'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a check again and again until it passes: the program answers within a frame or two, but a
# busy machine may delay it.
eventually() {
    for _ in $(seq 1 "${patience:-25}"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Prints the first line of a command's output once there is one, trying every tenth of a second
# up to the given number of times.
await() {
    local tries=$1 line
    shift
    for _ in $(seq 1 "$tries"); do
        line=$("$@" 2>/dev/null | head -n 1) || true
        if [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Clicks the middle of a cell (1 ... 16).
click_cell() {
    click $((board_left + cell * (($1 - 1) % 4) + 35)) $((board_top + cell * (($1 - 1) / 4) + 35))
}

# Prints the number of colours in a cell's inside and the colour of its first pixel.
cell_colours() {
    local shot=$1 c=$2
    "$convert" "$shot" \
        -crop 60x60+$((board_left + cell * ((c - 1) % 4) + 5))+$((board_top + cell * ((c - 1) / 4) + 5)) \
        +repage -format '%k %[pixel:p{0,0}]\n' info:
}

# Prints the cell (1 ... 16) that shows only the board colour, or nothing.
gap_cell() {
    local shot=$work/shot.png c colours colour
    import -window "$window" "$shot"
    for c in $(seq 1 16); do
        read -r colours colour < <(cell_colours "$shot" "$c")
        if [ "$colours" = 1 ] && [ "$colour" = "$gap_colour" ]; then
            echo "$c"
        fi
    done
}

# Whether the board shows exactly one gap; it is left in $gap.
one_gap() {
    gap=$(gap_cell)
    [ -n "$gap" ] && [ "$(echo "$gap" | wc -l)" = 1 ]
}

# Whether the gap is in the cell given; where it is is left in $moved.
gap_in() {
    moved=$(gap_cell)
    [ "$moved" = "$1" ]
}

# A neighbour of a cell in the same row: the left one, or the right one from the first column.
row_neighbour() {
    if [ $((($1 - 1) % 4)) -gt 0 ]; then echo $(($1 - 1)); else echo $(($1 + 1)); fi
}

# Whether every cell of the board, the gap's included, shows its quadrant's colour; the arguments
# are the colours of the top-left, top-right, bottom-left and bottom-right quadrants. What differs
# is left in $mismatch.
board_shows_quadrants() {
    local shot=$work/loaded.png c column row expected colours colour
    local quadrants=("$@")
    import -window "$window" "$shot"
    for c in $(seq 1 16); do
        column=$(((c - 1) % 4))
        row=$(((c - 1) / 4))
        expected=${quadrants[$((row / 2 * 2 + column / 2))]}
        read -r colours colour < <(cell_colours "$shot" "$c")
        if [ "$colours" != 1 ] || [ "$colour" != "$expected" ]; then
            mismatch="cell $c shows $colours colours from $colour, expected $expected"
            return 1
        fi
    done
}

# Chooses a file in the Load Image dialog by typing its full name. The sourcing script defines
# other_window, which prints the program's visible windows other than the main one.
load_image() {
    local dialog
    click 251 26
    dialog=$(await 100 other_window) || fail "Load Image showed no dialog"
    sleep 0.5
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "$1"
    xdotool key Return
    await 100 no_other_window >/dev/null || fail "the Load Image dialog did not close"
}

no_other_window() {
    other_window >/dev/null || echo none
}
