#!/usr/bin/python3
"""Checks that assistive technology finds the running program's window where the screen shows it,
under the scale factor given (QT_SCALE_FACTOR of the program):

  screen_positions.py SCALE

The positions are read from the accessibility bus with pyatspi, in screen coordinates, and held
against the window's geometry as the X server has it (xwininfo) and against the screen's pixels
(screenshots of the root window): a click inside a tool button's corners presses it, the empty
cell's rectangle shows only the board's colour, a tile's rectangle shows that tile's picture
before and after it moves, and asking what is at a point (a tool button's corner, a tile's or a
list row's middle) finds what the screen shows there.
Every check that fails ends the script with a message and status 1.
"""

import math
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib
from PIL import Image, ImageChops

SIDE = 4
# The colour of the board that shows in the empty cell.
GAP_COLOUR = (218, 173, 129)
EMPTY_NAME = re.compile(r"Empty, row (\d), column (\d)$")
TILE_NAME = re.compile(r"Tile (\d+), row (\d), column (\d)$")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump_until(condition, seconds, what):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail("waited %g s for %s" % (seconds, what))


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tavolux":
            for window in app:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
                    return window
    return None


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and name.match(node.name):
            return node
    return None


def extents(node):
    """x, y, width and height on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def window_geometry():
    """The program's window as the X server has it: the client area, on the screen; None
    before the window is shown."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavolux$"],
                             capture_output=True, text=True).stdout.split()
    if not windows:
        return None
    window = windows[0]
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    value = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


class Screen:
    """Screenshots of the whole screen."""

    def __init__(self, folder):
        self.path = folder + "/screen.png"

    def shot(self):
        subprocess.run(["import", "-window", "root", self.path], check=True)
        return Image.open(self.path).convert("RGB")


def inside(box, margin):
    """The pixels of a rectangle less a margin on each side, as PIL crops: the edges of a widget
    drawn at a fractional scale blend with its neighbours."""
    x, y, width, height = box
    return x + margin, y + margin, x + width - margin, y + height - margin


def colours(image):
    return image.getcolors(maxcolors=1 << 20)


def near(found, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(found, expected))


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def same(a, b):
    return (a.getRole(), a.name) == (b.getRole(), b.name)


def deepest_at(root, x, y):
    """What assistive technology finds at a point of the screen, as a screen reader's mouse
    review asks for it: the child at the point, down to the last."""
    node = root
    while True:
        child = node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if child is None or same(child, node):
            return node
        node = child


def check(scale):
    # A rectangle is off by a pixel at most, where a fractional scale rounds.
    tolerance = 0 if scale == int(scale) else 1
    margin = math.ceil(3 * scale)
    frame = pump_until(program, 30, "the program's frame on the accessibility bus")
    geometry = pump_until(window_geometry, 10, "the program's window on the X display")
    # Once the window is mapped, a window manager may still move it into its frame.
    time.sleep(0.5)
    geometry = window_geometry()
    if not near(extents(frame), geometry, tolerance):
        fail("the frame is at %s, the window at %s" % (extents(frame), geometry))

    left, top, width, height = geometry
    for node in descendants(frame):
        box = extents(node)
        if node.getState().contains(pyatspi.STATE_SHOWING) and box[2] > 0 and box[3] > 0:
            if not (box[0] >= left - tolerance and box[1] >= top - tolerance and
                    box[0] + box[2] <= left + width + tolerance and
                    box[1] + box[3] <= top + height + tolerance):
                fail("%s %r is at %s, outside the window at %s"
                     % (node.getRoleName(), node.name, box, geometry))

    board = find(frame, pyatspi.ROLE_PANEL, re.compile("Board$"))
    if board is None:
        fail("no panel named Board")
    cells = [extents(child) for child in board]
    covered = (min(c[0] for c in cells), min(c[1] for c in cells),
               max(c[0] + c[2] for c in cells), max(c[1] + c[3] for c in cells))
    board_box = extents(board)
    if not near(covered, inside(board_box, 0), tolerance):
        fail("the board is at %s, its cells cover %s" % (board_box, covered))

    # The tool buttons where they are seen: a click just inside a corner presses the button.
    buttons = {name: find(frame, pyatspi.ROLE_PUSH_BUTTON, re.compile(re.escape(name) + "$"))
               for name in ("New Game", "Restore Image")}
    for name, button in buttons.items():
        if button is None:
            fail("no button named %s" % name)

    def empty():
        return find(board, pyatspi.ROLE_LABEL, EMPTY_NAME)

    def shown():
        return find(board, pyatspi.ROLE_LABEL, re.compile("Tile 16, row 4, column 4$"))

    for name, corner, outcome, what in (
            ("New Game", "top left", empty, "an empty cell"),
            ("Restore Image", "bottom right", shown, "the whole picture"),
            ("New Game", "bottom right", empty, "an empty cell")):
        x, y, w, h = extents(buttons[name])
        inner = inside((x, y, w, h), margin)
        point = inner[:2] if corner == "top left" else (inner[2] - 1, inner[3] - 1)
        found = deepest_at(frame, *point)
        if not same(found, buttons[name]):
            fail("at %s, inside %s's %s corner, the bus finds %s %r"
                 % (point, name, corner, found.getRoleName(), found.name))
        click(*point)
        pump_until(outcome, 5, "%s after a click at %s, inside %s's %s corner %s"
                   % (what, point, name, corner, (x, y, w, h)))

    with tempfile.TemporaryDirectory() as folder:
        screen = Screen(folder)
        gap = empty()
        row, column = (int(n) for n in EMPTY_NAME.match(gap.name).groups())
        gap_box = extents(gap)
        # A tile beside the empty cell, in its row.
        neighbour = column - 1 if column > 1 else column + 1
        tile = find(board, pyatspi.ROLE_PUSH_BUTTON,
                    re.compile(r"Tile \d+, row %d, column %d$" % (row, neighbour)))
        number = TILE_NAME.match(tile.name).group(1)
        tile_box = extents(tile)

        shot = screen.shot()
        empty_pixels = colours(shot.crop(inside(gap_box, margin)))
        if [colour for _, colour in empty_pixels] != [GAP_COLOUR]:
            fail("the empty cell's rectangle %s shows %s, not only the board's colour %s"
                 % (gap_box, sorted(empty_pixels, reverse=True)[:3], GAP_COLOUR))
        picture = shot.crop(inside(tile_box, margin))
        if len(colours(picture)) < 50:
            fail("tile %s's rectangle %s shows %d colours, not a picture"
                 % (number, tile_box, len(colours(picture))))

        tile.queryAction().doAction(0)
        moved = re.compile(r"Tile %s, row %d, column %d$" % (number, row, column))
        # The tile is seen where it is as it slides; its slide ends in the empty cell.
        pump_until(lambda: moved.match(tile.name) and extents(tile) == gap_box, 5,
                   "tile %s at the empty cell's %s (it is named %r, at %s)"
                   % (number, gap_box, tile.name, extents(tile)))
        now_empty = extents(empty())
        if not near(now_empty, tile_box, 0):
            fail("the empty cell is at %s, tile %s left %s" % (now_empty, number, tile_box))

        def tile_shows_its_picture():
            shot = screen.shot()
            seen = shot.crop(inside(extents(tile), margin))
            difference = ImageChops.difference(seen, picture).convert("L")
            # The pixels that differ by more than a little, where the scale blends edges.
            differing = sum(difference.point(lambda v: 255 if v > 24 else 0).histogram()[255:])
            gap_pixels = colours(shot.crop(inside(now_empty, margin)))
            return (differing <= seen.width * seen.height // 100 and
                    [colour for _, colour in gap_pixels] == [GAP_COLOUR])

        pump_until(tile_shows_its_picture, 5, "tile %s's picture at its rectangle %s, and the "
                   "board's colour at %s, once the tile has slid"
                   % (number, extents(tile), now_empty))

        tile_box = extents(tile)
        centre = (tile_box[0] + tile_box[2] // 2, tile_box[1] + tile_box[3] // 2)
        found = deepest_at(frame, *centre)
        if not same(found, tile):
            fail("at the middle of tile %s, %s, the bus finds %s %r"
                 % (number, centre, found.getRoleName(), found.name))
    # A row of the picture list, which the list itself places.
    row = find(frame, pyatspi.ROLE_LIST_ITEM, re.compile("Maple$"))
    if row is None:
        fail("no list item named Maple")
    x, y, w, h = extents(row)
    found = deepest_at(frame, x + w // 2, y + h // 2)
    if not same(found, row):
        fail("at the middle of the list item Maple, %s, the bus finds %s %r"
             % ((x + w // 2, y + h // 2), found.getRoleName(), found.name))
    print("scale %g: the window at %s, the board at %s, each where the screen shows it"
          % (scale, geometry, board_box))


if __name__ == "__main__":
    check(float(sys.argv[1]))
