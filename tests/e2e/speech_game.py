#!/usr/bin/python3
"""Plays a whole game of the running program from the keyboard alone, as a blind player would,
and checks what a screen reader hears of it.

  speech_game.py play EXPECTED   plays, listening on the accessibility bus with pyatspi, and
                                 writes what the screen reader should have said to EXPECTED
  speech_game.py speech LOG EXPECTED
                                 checks Orca's debug log against it

The board is read from the tiles' accessible names and solved by a small solver here; the keys go
to the window through xdotool. Every check that fails ends the script with a message and status 1.
"""

import heapq
import itertools
import json
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SIDE = 4
SOLVED = tuple(list(range(1, SIDE * SIDE)) + [0])
WIN_MESSAGE = "Congratulations! You won!"
# The arrow key that slides the tile on the far side of the gap into it, by the way the gap goes.
KEY_FOR_GAP_STEP = {1: "Left", -1: "Right", SIDE: "Up", -SIDE: "Down"}
# How long Orca may take to come to an event: it reads nothing of a window that is gone by then.
ORCA_LAG = 1.5
# Seconds between one move's news and the next key.
PLAYER_PAUSE = 0.3
WORD_FOR_KEY = {"Left": "left", "Right": "right", "Up": "up", "Down": "down"}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


# ---- The solver.


def estimate(cells):
    """The moves left, roughly: each tile's distance from home, and two more for each pair of
    tiles in their home row or column that stand there in the wrong order."""
    total = 0
    for index, tile in enumerate(cells):
        if tile:
            home = tile - 1
            total += abs(index // SIDE - home // SIDE) + abs(index % SIDE - home % SIDE)
    for line in range(SIDE):
        row = [(t - 1) % SIDE for t in cells[line * SIDE:(line + 1) * SIDE]
               if t and (t - 1) // SIDE == line]
        column = [(t - 1) // SIDE for t in cells[line::SIDE] if t and (t - 1) % SIDE == line]
        for homes in (row, column):
            total += 2 * sum(1 for a, b in itertools.combinations(homes, 2) if a > b)
    return total


def solve(cells):
    """The cells that the gap steps into, one by one, to the solved board: weighted A*, quick
    and short enough. The cells are given row by row, 0 for the gap."""
    start = tuple(cells)
    frontier = [(estimate(start), 0, start)]
    previous = {start: None}
    cost = {start: 0}
    while frontier:
        _, steps, state = heapq.heappop(frontier)
        if state == SOLVED:
            path = []
            while previous[state] is not None:
                path.append(state.index(0))
                state = previous[state]
            return path[::-1]
        if steps > cost[state]:
            continue
        gap = state.index(0)
        for step in KEY_FOR_GAP_STEP:
            target = gap + step
            if not 0 <= target < SIDE * SIDE or (abs(step) == 1 and target // SIDE != gap // SIDE):
                continue
            following = list(state)
            following[gap], following[target] = following[target], 0
            following = tuple(following)
            taken = steps + 1
            if taken < cost.get(following, taken + 1):
                cost[following] = taken
                previous[following] = state
                heapq.heappush(frontier, (taken + 2 * estimate(following), taken, following))
    fail("the board read from the tiles' names cannot be solved")


# ---- The accessibility bus.


class Notifications:
    """The texts of the notifications that the program shows, in order."""

    def __init__(self):
        self.texts = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.texts.append(event.source.name)
        except Exception:
            pass


def pump_until(condition, seconds, what):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.02)
    fail("waited %g s for %s" % (seconds, what))


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def program():
    app = application("Tavolux")
    if app is not None:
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


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def focused_objects(frame):
    return [(node.getRole(), node.name) for node in [frame, *descendants(frame)]
            if node.getState().contains(pyatspi.STATE_FOCUSED)]


def expect_one_focused(frame, role, name, when):
    holders = focused_objects(frame)
    if holders != [(role, name)]:
        fail("%s the focus is held by %s, expected only %s %r" % (when, holders, role, name))


def await_focus(frame, role, name, when):
    """Waits until the object given, and no other, holds the focus."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 10
    while focused_objects(frame) != [(role, name)] and time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    expect_one_focused(frame, role, name, when)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


TILE_NAME = re.compile(r"Tile (\d+), row (\d), column (\d)$")
EMPTY_NAME = re.compile(r"Empty, row (\d), column (\d)$")


def read_board(board):
    """The cells row by row, 0 for the gap (empty, or its tile shown), from the accessible names
    of the board's children."""
    cells = [None] * (SIDE * SIDE)
    for child in board:
        tile = TILE_NAME.match(child.name)
        empty = EMPTY_NAME.match(child.name)
        if tile:
            number, row, column = (int(x) for x in tile.groups())
            number %= SIDE * SIDE
        elif empty:
            number, (row, column) = 0, (int(x) for x in empty.groups())
        else:
            fail("a child of the board is named %r" % child.name)
        index = (row - 1) * SIDE + column - 1
        if cells[index] is not None:
            fail("two children of the board claim row %d, column %d" % (row, column))
        cells[index] = number
    if sorted(c for c in cells if c is not None) != list(range(SIDE * SIDE)):
        fail("the board's children name the cells %s" % cells)
    return cells


def move_news(cells, target):
    gap = cells.index(0)
    tile = cells[target]
    step = gap - target
    word = {1: "right", -1: "left", SIDE: "down", -SIDE: "up"}[step]
    return "Tile %d moved %s to row %d, column %d." % (tile, word, gap // SIDE + 1, gap % SIDE + 1)


def refusable_key(cells):
    """An arrow key that moves nothing on this board: the gap has a wall on its far side."""
    gap = cells.index(0)
    for name, wall in (("Left", gap % SIDE == SIDE - 1), ("Right", gap % SIDE == 0),
                       ("Up", gap // SIDE == SIDE - 1), ("Down", gap // SIDE == 0)):
        if wall:
            return name
    return None


def play(expected_file):
    heard = Notifications()
    pump_until(lambda: application("orca"), 30, "Orca on the accessibility bus")
    # Orca listens a moment after it has joined the bus.
    time.sleep(2)
    frame = pump_until(program, 30, "the program's frame on the accessibility bus")
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavolux$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    pump_until(lambda: focused_objects(frame), 10, "the focus in the window")

    key("alt+n")
    board = find(frame, pyatspi.ROLE_PANEL, "Board")
    if board is None:
        fail("no panel named Board")
    await_focus(frame, pyatspi.ROLE_PANEL, "Board", "after New Game")
    if board.childCount != SIDE * SIDE:
        fail("the board has %d children" % board.childCount)
    cells = read_board(board)
    path = solve(cells)
    print("the board %s, solved in %d moves" % (cells, len(path)))

    spoken = []
    for number, target in enumerate(path):
        if number == len(path) - 1:
            refused = refusable_key(cells)
            if refused is None:
                fail("the gap stands beside no wall before the last move")
            spoken.append("No tile can move %s." % WORD_FOR_KEY[refused])
            key(refused)
            pump_until(lambda: len(heard.texts) == len(spoken), 5,
                       "the news of the refused %s key" % refused)
        news = move_news(cells, target)
        spoken.append(news)
        key(KEY_FOR_GAP_STEP[target - cells.index(0)])
        pump_until(lambda: len(heard.texts) >= len(spoken), 5, "the news " + news)
        if heard.texts != spoken:
            fail("the notifications were %s, expected %s" % (heard.texts, spoken))
        # A player's pace: Orca speaks each news a moment after the event that brings it.
        time.sleep(PLAYER_PAUSE)
        cells[cells.index(0)], cells[target] = cells[target], 0
        # The last move brings the win's message box, which takes the focus.
        if number % 10 == 0 and number < len(path) - 1:
            expect_one_focused(frame, pyatspi.ROLE_PANEL, "Board", "after move %d" % (number + 1))
    if tuple(read_board(board)) != SOLVED:
        fail("after the last move the board reads %s" % read_board(board))

    # The win's message box: its text, without the blanks around it, then Return closes it.
    def message_box():
        app = frame.parent
        for window in app:
            if window is not None and window != frame:
                label = find(window, pyatspi.ROLE_LABEL, WIN_MESSAGE)
                if label is not None:
                    return window
        return None

    pump_until(message_box, 10, "the message box saying " + WIN_MESSAGE)
    # Orca comes to the box some time after it appears, and reads nothing of a closed box.
    time.sleep(ORCA_LAG)
    key("Return")
    await_focus(frame, pyatspi.ROLE_PANEL, "Board", "after the message box")
    # The board is locked after the win.
    spoken.append("No game is running. New Game starts one.")
    key("Left")
    pump_until(lambda: len(heard.texts) == len(spoken), 5, "the news of an arrow after the win")

    status_bar = find(frame, pyatspi.ROLE_STATUS_BAR)
    if status_bar is None:
        fail("the window has no status bar")
    texts = [child.name for child in status_bar if child.getRole() == pyatspi.ROLE_LABEL]
    steps = "Steps = %d" % len(path)
    if len(texts) != 2 or texts[0] != steps or not re.fullmatch(r"Time: \d+ sec", texts[1]):
        fail("the status bar reads %s, expected %r and the time" % (texts, steps))
    # Orca's command that reads the status bar: Orca+KP_Enter twice, Insert being Orca's key.
    time.sleep(ORCA_LAG)
    key("Insert+KP_Enter", "Insert+KP_Enter")
    time.sleep(ORCA_LAG)

    # Tab to the picture list: its row takes the focus from the list.
    key("Tab")
    await_focus(frame, pyatspi.ROLE_LIST_ITEM, "Fly", "after Tab to the list")
    if find(frame, pyatspi.ROLE_LIST, "Pictures") is None:
        fail("no list named Pictures")
    time.sleep(ORCA_LAG)
    key("shift+Tab")
    await_focus(frame, pyatspi.ROLE_PANEL, "Board", "after Shift+Tab back to the board")
    time.sleep(ORCA_LAG)
    if heard.texts != spoken:
        fail("after the game the notifications were %s, expected %s"
             % (heard.texts, spoken))
    with open(expected_file, "w") as out:
        json.dump({"news": spoken, "steps": steps}, out)
    print("%d moves and two refused keys, each announced once; the status bar reads %s"
          % (len(path), texts))


NEWS_LINE = re.compile(r"Tile \d+ moved .*|No tile can move .*|No game is running.*")


def speech(log_file, expected_file):
    with open(expected_file) as source:
        expected = json.load(source)
    with open(log_file, errors="replace") as source:
        log = source.read()
    if "bad content sent to speak()" in log:
        fail("Orca was sent something it cannot speak")
    lines = re.findall(r"SPEECH OUTPUT: '(.*?)'", log)
    print("What Orca said:\n  " + "\n  ".join(lines))
    news = [line for line in lines if NEWS_LINE.fullmatch(line)]
    if news != expected["news"]:
        fail("Orca announced %s, expected %s" % (news, expected["news"]))
    wins = sum(line.count(WIN_MESSAGE) for line in lines)
    if wins != 1:
        fail("Orca said %r %d times" % (WIN_MESSAGE, wins))
    # Orca names the status bar, then reads its texts one by one.
    status = lines.index("statusbar.") if "statusbar." in lines else None
    if status is None or lines[status + 1] != expected["steps"] + "." \
            or not re.fullmatch(r"Time: \d+ sec\.", lines[status + 2]):
        fail("Orca's status bar command did not read %r and the time" % expected["steps"])
    if "Pictures." not in lines or lines[lines.index("Pictures.") + 1] != "Fly.":
        fail("Orca did not read the list of pictures and the row it stands on")
    print("Orca said each of the %d announcements once, the win once, read the status bar and "
          "the list's row" % len(news))


if __name__ == "__main__":
    if sys.argv[1:2] == ["play"] and len(sys.argv) == 3:
        play(sys.argv[2])
    elif sys.argv[1:2] == ["speech"] and len(sys.argv) == 4:
        speech(sys.argv[2], sys.argv[3])
    else:
        fail("usage: speech_game.py play EXPECTED | speech LOG EXPECTED")
