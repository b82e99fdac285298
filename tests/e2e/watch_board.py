#!/usr/bin/python3
"""Watches the board of the program's window straight from the X server while a picture loads.

  watch_board.py reference FILE X Y
      grabs the board, whose top-left corner is at X, Y on the screen, into FILE.
  watch_board.py watch FILE X Y DIALOG
      grabs the board every 50 ms from before the Load Image dialog DIALOG (a window id) closes
      until the board shows the loaded picture, whose sixteen cells have the flat colours of
      make_large_picture. From 0.3 s after the dialog was seen closed (a few frames, for a busy
      machine; a program that paints nothing while it decodes shows the dialog's remains for the
      whole decode, over a second), each cell of every grab must show either what FILE shows
      there or its loaded colour: anything else is what was over the board (the dialog) and was
      never painted over.

Prints what it saw, and exits with 1 when the board showed anything else or the picture never
came.
"""

import sys
import time

from Xlib import X, display, error

SIDE = 280
CELL = 70
PERIOD = 0.05
GRACE = 0.3
# Long enough for a load that the machine is slow at.
PATIENCE = 60
# A loaded cell is judged by its middle: the square of a 20000 x 12000 picture, scaled to 466 x
# 280 and cut, does not fall exactly on the picture's cells along its edges.
MARGIN = 15


def loaded_colour(c):
    red = 230 if c & 1 else 30
    green = 128 if c >= 8 else (230 if c >> 1 & 1 else 30)
    blue = 230 if c >> 2 & 1 else 30
    return bytes((blue, green, red))


def grab(screen, x, y):
    """The board as rows of 32-bit pixels, blue, green, red and a pad byte."""
    image = screen.root.get_image(x, y, SIDE, SIDE, X.ZPixmap, 0xFFFFFFFF)
    return image.data


def row_bytes(data, c, row, left, width):
    """Row `row` of cell c (0 ... 15, row by row) from column `left`, `width` pixels."""
    top = CELL * (c // 4)
    start = ((top + row) * SIDE + CELL * (c % 4) + left) * 4
    return data[start:start + 4 * width]


def same_cell(data, reference, c):
    return all(row_bytes(data, c, r, 0, CELL) == row_bytes(reference, c, r, 0, CELL)
               for r in range(CELL))


def loaded_cell(data, c):
    pixel = loaded_colour(c)
    width = CELL - 2 * MARGIN
    for r in range(MARGIN, CELL - MARGIN):
        row = row_bytes(data, c, r, MARGIN, width)
        if any(row[i:i + 3] != pixel for i in range(0, len(row), 4)):
            return False
    return True


def dialog_mapped(connection, dialog):
    try:
        return dialog.get_attributes().map_state != X.IsUnmapped
    except (error.BadWindow, error.BadDrawable):
        # Qt destroys the dialog's window soon after hiding it.
        return False


def reference(path, x, y):
    connection = display.Display()
    with open(path, 'wb') as out:
        out.write(grab(connection.screen(), x, y))


def watch(path, x, y, dialog_id):
    with open(path, 'rb') as source:
        board = source.read()
    connection = display.Display()
    screen = connection.screen()
    dialog = connection.create_resource_object('window', dialog_id)
    start = time.monotonic()
    closed_at = None
    watched = 0
    while time.monotonic() - start < PATIENCE:
        moment = time.monotonic()
        if closed_at is None and not dialog_mapped(connection, dialog):
            closed_at = moment
        settled = closed_at is not None and moment - closed_at >= GRACE
        data = grab(screen, x, y)
        states = ['new' if loaded_cell(data, c) else 'old' if same_cell(data, board, c)
                  else 'other' for c in range(16)]
        if settled and 'other' in states:
            cells = [str(c + 1) for c in range(16) if states[c] == 'other']
            print(f"{moment - closed_at:.3f} s after the dialog closed, cells {' '.join(cells)} "
                  "show neither the board's picture nor the loaded one")
            return 1
        if settled and all(state == 'new' for state in states):
            print(f"the board was clean in {watched} grabs over the "
                  f"{moment - closed_at:.3f} s between the dialog's closing and the picture")
            if watched < 5:
                print("too few grabs before the picture came: the load was too quick to watch")
                return 1
            return 0
        if settled:
            watched += 1
        time.sleep(max(0.0, PERIOD - (time.monotonic() - moment)))
    print('the dialog never closed' if closed_at is None else 'the picture never came')
    return 1


def main(argv):
    command, path, x, y = argv[1], argv[2], int(argv[3]), int(argv[4])
    if command == 'reference':
        reference(path, x, y)
        return 0
    return watch(path, x, y, int(argv[5], 0))


if __name__ == '__main__':
    sys.exit(main(sys.argv))
