"""The window as a screen reader sees it, through AT-SPI: every control is named by its caption
and described in German, a button can be pressed through its action, the riddle list exposes its
text and the status line its caption, also after a command changed it. The board is a table of
9 x 9 named cells: the keyboard's cursor is its focused cell, and a cell that changes says so.
What Orca listens to: the main window is a frame, the status line a status bar, the cursor cell
is focused after the board on arrival, and back from the entry popup (which lies inside the cell)
the cell alone is focused, without the table; the announcer's notification appears with each text
of the reading keys, block changes and edges. The worksheet dialog ("Arbeitsblätter…"): every field
is heard with its label and value on focus, a changed value is told (the combo box's new choice by a
notification), the progress bar moves at most once a second, and the result names the files.

Usage: accessibility_test.py QUADRELO_EXECUTABLE (inside a D-Bus session with an X display).
Exit code 0 on success, 1 on a failed check, 77 where no accessibility bus can be reached.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

SKIPPED = 77
# How many times slower than the optimized program the tree's programs run (QUADRELO_WAIT_FACTOR, set
# by the build for its tests): every deadline grows by it.
WAIT_FACTOR = float(os.environ.get("QUADRELO_WAIT_FACTOR") or 1)
# A wait's deadline: enough for the optimized program on a busy machine.
TIMEOUT_S = 20 * WAIT_FACTOR
# Writing a set of 300 pages takes the optimized program about 3 s on a busy machine, and over 20 s
# under the sanitizers beside another heavy test.
LONG_SET_TIMEOUT_S = 90 * WAIT_FACTOR

# The buttons and check boxes a player can reach, by their accessible names.
BUTTON_NAMES = {
    "Neue Aufgabe", "Eingabekontrolle", "Hilfe anzeigen", "Aufgabe drucken", "Hilfe geben",
    "Feld ausfüllen", "Problem lösen", "Abbruch", "Eintragen",
}
CONFLICT = "Fehlerhafte Zahl im Arbeitsfeld!"
# The riddle list as a screen reader reads it: each riddle for the ear after its cell.
RIDDLE_LINE = re.compile(r"^[A-I][1-9], \S")
CELL_NAME = re.compile(r"^[A-I][1-9] (leer|\S|Kandidaten( [1-9])+)(, Aufgabe)?$")
# X key symbols of the keys the board takes.
KEYSYMS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Return": 0xFF0D, "Delete": 0xFFFF,
           "7": 0x37, "5": 0x35, "Tab": 0xFF09, "Escape": 0xFF1B, "End": 0xFF57, "F1": 0xFFBE, "F3": 0xFFC0,
           "F4": 0xFFC1, "F5": 0xFFC2, "F6": 0xFFC3, "F7": 0xFFC4, "F8": 0xFFC5, "z": 0x7A, "y": 0x79, "t": 0x74,
           "p": 0x70, "space": 0x20}
CONTROL_KEYCODE = 37  # Control_L in the X server's default keymap
SHIFT_KEYCODE = 50  # Shift_L

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(probe, what, timeout_s=TIMEOUT_S):
    """Polls probe() until it returns something true; fails the check after timeout_s."""
    deadline = time.monotonic() + timeout_s
    while True:
        pump_events()
        try:
            value = probe()
        except GLib.Error:
            value = None  # an object that went away while the window changed
        if value:
            return value
        if time.monotonic() > deadline:
            check(False, "timed out waiting for " + what)
            return None
        time.sleep(0.05)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(application, predicate):
    return next((node for node in walk(application) if predicate(node)), None)


def named(application, role, name):
    return find(application, lambda n: n.getRole() == role and n.name == name)


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    for wanted in ("press", "click"):
        if wanted in names:
            return actions.doAction(names.index(wanted))
    check(False, "'%s' offers no press action, only %s" % (node.name, names))
    return False


def find_application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    executable = os.path.basename(sys.argv[1])

    def probe():
        if process.poll() is not None:
            sys.exit("the program ended early with exit code %d" % process.returncode)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name in ("Quadrelo", executable):
                return app
        return None

    return wait_for(probe, "the application on the accessibility bus")


def check_names_and_descriptions(app):
    buttons = [n for n in walk(app) if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)]
    check({b.name for b in buttons} == BUTTON_NAMES,
          "buttons and check boxes are named by their captions: %s" % sorted(b.name for b in buttons))
    check(len(buttons) == len(BUTTON_NAMES), "one control per name")
    descriptions = [b.description for b in buttons]
    for b in buttons:
        check(b.description.strip() != "" and b.description != b.name,
              "'%s' has a description of its own: %r" % (b.name, b.description))
    check(len(set(descriptions)) == len(descriptions), "no two controls share a description")

    board = find(app, lambda n: n.name == "Spielfeld")
    check(board is not None and board.description != "", "the board is named 'Spielfeld' and described")
    memo = named(app, pyatspi.ROLE_TEXT, "Aufgaben")
    check(memo is not None and memo.description != "", "the riddle list is named 'Aufgaben' and described")
    check(memo is not None and memo.getState().contains(pyatspi.STATE_MULTI_LINE), "the riddle list is multi-line")
    edit = named(app, pyatspi.ROLE_TEXT, "Feldinhalt")
    check(edit is not None and edit.description == "",
          "the entry field is named 'Feldinhalt' until it opens over a cell, and is not described, so it is heard briefly")
    status = find(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR and n.description.startswith("Statuszeile"))
    check(status is not None, "the status line is a status bar described as 'Statuszeile'")
    check(status is not None and status.name == "", "the status line starts empty")
    return board, memo, edit, status


def press_keys(*names):
    """Each name a key; "Ctrl+z" holds Control around it, "Ctrl+Shift+p" Shift too."""
    for name in names:
        held = []
        while name.startswith(("Ctrl+", "Shift+")):
            modifier, name = name.split("+", 1)
            held.append(CONTROL_KEYCODE if modifier == "Ctrl" else SHIFT_KEYCODE)
        for keycode in held:
            pyatspi.Registry.generateKeyboardEvent(keycode, None, pyatspi.KEY_PRESS)
        pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
        for keycode in reversed(held):
            pyatspi.Registry.generateKeyboardEvent(keycode, None, pyatspi.KEY_RELEASE)


def cell_names(board):
    table = board.queryTable()
    return [[table.getAccessibleAt(row, column).name for column in range(9)] for row in range(9)]


def check_board_table(board):
    # Not a table's role: a screen reader reads a table's whole row at each change of row (Orca's
    # "speak full row in GUI tables"); with the table interface alone it reads the cell it reaches.
    check(board.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE),
          "the board has no table's role: %s" % board.getRoleName())
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (9, 9), "9 rows, 9 columns: %d, %d" % (table.nRows, table.nColumns))
    check([table.getRowDescription(r) for r in range(9)] == list("ABCDEFGHI"), "rows A to I")
    check([table.getColumnDescription(c) for c in range(9)] == list("123456789"), "columns 1 to 9")
    cell = table.getAccessibleAt(4, 6)
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "a cell is a table cell: %s" % cell.getRoleName())
    check(pyatspi.findAncestor(cell, lambda n: n is not None and n.getRole() in (
              pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)) is None,
          "no cell lies inside an object with a table's role")
    check(cell.getIndexInParent() == 4 * 9 + 6 and board.getChildAtIndex(42).name == cell.name,
          "cells are the table's children, row first")
    for row, names in enumerate(cell_names(board)):
        for column, name in enumerate(names):
            label = "ABCDEFGHI"[row] + str(column + 1)
            check(name.startswith(label + " ") and CELL_NAME.match(name), "cell %s is named %r" % (label, name))


def check_new_task(app, memo):
    press(named(app, pyatspi.ROLE_PUSH_BUTTON, "Neue Aufgabe"))
    lines = wait_for(lambda: text_of(memo).startswith("Aufgaben\n") and text_of(memo).split("\n"),
                     "the riddle list after 'Neue Aufgabe'")
    if lines:
        check(lines[0] == "Aufgaben", "the riddle list starts with 'Aufgaben'")
        check(len(lines) > 20 and all(RIDDLE_LINE.match(line) for line in lines[1:]),
              "one riddle a line after the header: %r" % lines[:3])
        check(not any(sign in line for line in lines for sign in (":", ";", "\u201e", "\u201c", '"')),
              "no line holds a sign a screen reader spells out: %r" % lines)


def enter_into_cell(app, board, column, row, text):
    """Presses the board cell (1-based) with the mouse and commits the text through the popup."""
    x, y, width, height = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x0, y0 = (width - 432) // 2, (height - 432) // 2
    pyatspi.Registry.generateMouseEvent(x + x0 + 48 * (column - 1) + 24, y + y0 + 48 * (row - 1) + 24,
                                        pyatspi.MOUSE_B1C)

    def open_field():
        """The entry field, shown with the cell's text: a new object over each new cell."""
        field = named(app, pyatspi.ROLE_TEXT, "Eingabe für " + "ABCDEFGHI"[row - 1] + str(column))
        showing = field is not None and field.getState().contains(pyatspi.STATE_SHOWING)
        return field if showing and text_of(field) == "123456789" else None

    edit = wait_for(open_field, "the entry popup over cell %d,%d" % (column, row))
    if edit is None:
        return
    check(edit.queryEditableText().setTextContents(text), "the entry field takes text")
    press(named(app, pyatspi.ROLE_PUSH_BUTTON, "Eintragen"))
    wait_for(lambda: not edit.getState().contains(pyatspi.STATE_SHOWING), "the popup to close on commit")


def check_status_line(app, board, status):
    announced = []

    def on_name_changed(event):
        if event.source == status:
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    enter_into_cell(app, board, 1, 1, "5")
    check(status.name == "", "no conflict after one entry: %r" % status.name)
    enter_into_cell(app, board, 2, 1, "5")
    wait_for(lambda: status.name == CONFLICT, "the status line to read '%s'" % CONFLICT)
    wait_for(lambda: CONFLICT in announced, "the status line's change to be announced")
    pyatspi.Registry.deregisterEventListener(on_name_changed, "object:property-change:accessible-name")


def check_keyboard_on_the_board(board):
    """Moves the board's cursor by keys and enters a digit: each move focuses the cursor cell, each
    change of a cell announces its new name."""
    focused, renamed = [], []

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            focused.append(event.source.name)

    def on_name(event):
        if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            renamed.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    x, y, _, _ = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 5, y + 5, pyatspi.MOUSE_B1C)  # beside the cells
    wait_for(lambda: board.getState().contains(pyatspi.STATE_FOCUSED), "the board to take the focus")
    table = board.queryTable()
    a1, b1 = table.getAccessibleAt(0, 0), table.getAccessibleAt(1, 0)
    press_keys("Left", "Left", "Up")  # to A1, wherever the cursor was in row A or B
    wait_for(lambda: focused and focused[-1].startswith("A1 "), "a focus event for A1: %r" % focused)
    check(a1.getState().contains(pyatspi.STATE_FOCUSED), "A1 is the focused cell")
    press_keys("Down")
    wait_for(lambda: focused and focused[-1] == b1.name and b1.name.startswith("B1 "),
             "a focus event for B1: %r" % focused)
    check(not a1.getState().contains(pyatspi.STATE_FOCUSED), "A1 is no longer focused")
    press_keys("7", "Return")
    wait_for(lambda: any(re.match(r"^B1 7(, Aufgabe)?$", name) for name in renamed),
             "B1's new name to be announced: %r" % renamed)
    wait_for(lambda: focused and focused[-1].startswith("B1 7"), "the keyboard back on B1: %r" % focused)
    press_keys("Delete")
    wait_for(lambda: renamed and re.match(r"^B1 leer(, Aufgabe)?$", renamed[-1]),
             "B1 emptied by Delete: %r" % renamed)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    print("announced focus:", focused)
    print("announced names:", renamed)
    print("row A:", cell_names(board)[0][:4])


def check_window(app):
    window = app.getChildAtIndex(0) if app.childCount else None
    check(window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Quadrelo",
          "the main window is a frame named by its title: %s" % (window and window.getRoleName()))


def check_what_orca_hears(app, board, memo):
    """The order of focus events a screen reader settles on, and the announcer's texts."""
    focused, announced = [], []
    heard = []  # both, in the order a screen reader receives them

    def on_focus(event):
        if event.detail1 == 1:
            focused.append((event.source.getRole(), event.source.name))
            heard.append(("focus", event.source.getRole(), event.source.name))

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            announced.append(event.source.name)
            heard.append(("announce", pyatspi.ROLE_NOTIFICATION, event.source.name))

    def last_focus_is_cell(pattern):
        return focused and focused[-1][0] == pyatspi.ROLE_TABLE_CELL and re.match(pattern, focused[-1][1])

    def check_back_on_cell(keys, pattern):
        """Leaving the popup focuses the cell, and nothing between: no table, whose focus makes a
        screen reader read the table and the row. Returns what was heard from the keys on, up to a
        later event that shows that everything the keys caused has arrived."""
        start = len(heard)
        press_keys(*keys)
        wait_for(lambda: last_focus_is_cell(pattern), "%s to end on the cell %r: %r" % (keys, pattern, focused))
        # F3 reads the cell aloud after its key is handled, and so after every event the earlier keys
        # caused; one bus carries them all, in order. What came before its reading is all there is.
        press_keys("F3")
        reading = r"^B9 .*, (mit|ohne) Rätsel$"

        def up_to_reading():
            for i in range(start, len(heard)):
                if heard[i][0] == "announce" and re.match(reading, heard[i][2]):
                    return heard[start:i + 1]
            return None

        after = wait_for(up_to_reading, "F3 after %s to read the cell: %r" % (keys, heard[start:])) or []
        focuses = [(role, name) for kind, role, name in after if kind == "focus"]
        check(focuses and focuses[-1][0] == pyatspi.ROLE_TABLE_CELL and re.match(pattern, focuses[-1][1]),
              "%s leaves the cell as the last focus: %r" % (keys, after))
        check(all(name != board.name for _, name in focuses),
              "%s focuses not the board on the way to the cell: %r" % (keys, after))
        return after

    def hear(keys, pattern):
        del announced[:]
        press_keys(*keys)
        wait_for(lambda: any(re.match(pattern, text) for text in announced),
                 "%s to announce %r: %r" % ("+".join(keys), pattern, announced))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    memo.queryComponent().grabFocus()
    wait_for(lambda: memo.getState().contains(pyatspi.STATE_FOCUSED), "the riddle list to take the focus")
    del focused[:]
    press_keys("Tab")  # from the riddle list to the board
    wait_for(lambda: last_focus_is_cell(r"^B1 "), "arrival on the board to end on the cursor cell: %r" % focused)
    board_focus = (board.getRole(), board.name)
    check(board_focus in focused and focused.index(board_focus) < len(focused) - 1,
          "the board's own focus comes before its cell's: %r" % focused)
    check(board.description and len(board.description.split()) < 10,
          "arrival reads a short description: %r" % board.description)

    hear(["F3"], r"^B1 leer, (mit|ohne) Rätsel$")  # emptied by Delete above
    hear(["Right", "Right", "Right"], r"^Block 2$")
    hear(["End", "Right"], r"^Rand$")
    hear(["F5"], r"^Zeile B, (nichts gesetzt|gesetzt( [1-9])+, fehlen( [1-9])+(, offen B[1-9]((, B[1-9])* und B[1-9])?)?)$")
    hear(["F6"], r"^Spalte 9, (nichts gesetzt|gesetzt( [1-9])+, fehlen( [1-9])+(, offen [A-I]9((, [A-I]9)* und [A-I]9)?)?)$")
    hear(["Shift+F5"], r"^\d+ Felder? offen\. ")
    hear(["F7"], r"^Block 3, ")
    hear(["F4"], r"^B9 (Rätsel, \S.*|ohne Rätsel)$")
    check(not any(sign in text for text in announced for sign in "|²³^"),
          "the riddle is spelt for the ear: %r" % announced)
    hear(["F1"], r"^Sudoku mit 9 × 9 Feldern.* F3 liest das Feld")
    # F8 lands on the next open cell and Shift+F8 back, each heard as the cell's focus.
    del focused[:]
    press_keys("F8")
    wait_for(lambda: last_focus_is_cell(r"^C1 (leer|Kandidaten( [1-9])+)(, Aufgabe)?$"),
             "F8 to land on the open cell C1: %r" % focused)
    press_keys("Shift+F8")
    wait_for(lambda: last_focus_is_cell(r"^B9 "), "Shift+F8 to go back to B9: %r" % focused)

    # The entry popup: named for its cell, its field focused, and the cell focused again after it.
    b9 = board.queryTable().getAccessibleAt(1, 8).name
    del focused[:]
    press_keys("5")
    edit = wait_for(lambda: named(app, pyatspi.ROLE_TEXT, "Eingabe für B9"), "the entry field named 'Eingabe für B9'")
    wait_for(lambda: focused and focused[-1] == (pyatspi.ROLE_TEXT, "Eingabe für B9"),
             "the entry field to be focused: %r" % focused)
    check(text_of(edit) == "5", "the typed digit is the field's text: %r" % text_of(edit))
    popup = edit.parent if edit is not None else None
    check(popup is not None and popup.name == "" and popup.description == "",
          "the popup itself is unnamed and undescribed, which a screen reader passes over: %r" % popup)
    # The popup is a part of the cell it edits, so that leaving it for the cell is no arrival in the
    # table: a screen reader would read the table and the cell's whole row.
    cell = pyatspi.findAncestor(edit, lambda n: n is not None and n.getRole() == pyatspi.ROLE_TABLE_CELL)
    check(cell is not None and cell.name == b9, "the entry field lies inside the cell B9: %r" % cell)
    check_back_on_cell(["Escape"], re.escape(b9) + "$")
    press_keys("5")
    wait_for(lambda: focused and focused[-1] == (pyatspi.ROLE_TEXT, "Eingabe für B9"), "the popup again: %r" % focused)
    committed = check_back_on_cell(["Return"], r"^B9 5(, Aufgabe)?$")
    check(not any(kind == "announce" and CONFLICT in text for kind, _, text in committed),
          "B9 takes no part in row A's clash, which the status line shows already: %r" % committed)
    # A9 joins row A's clash: the verdict names its cells, after the cell's focus, which says the
    # cell once.
    del heard[:]
    press_keys("Up", "5", "Return")
    verdict = r"^Fehlerhafte Zahl im Arbeitsfeld! 5 doppelt in Zeile A, A1, A2 und A9$"
    wait_for(lambda: any(kind == "announce" and re.match(verdict, text) for kind, _, text in heard),
             "Enter to announce the verdict: %r" % heard)
    cell_focus = [i for i, (kind, role, _) in enumerate(heard)
                  if kind == "focus" and role == pyatspi.ROLE_TABLE_CELL]
    spoken = [i for i, (kind, _, text) in enumerate(heard) if kind == "announce" and re.match(verdict, text)]
    check(cell_focus and spoken and spoken[-1] > cell_focus[-1],
          "the verdict is announced after the cell's focus: %r" % heard)
    press_keys("Delete", "Down")

    # Results that no focus carries.
    hear(["Delete"], r"^B9 leer$")
    hear(["Ctrl+z"], r"^Rückgängig, B9 5$")
    hear(["Ctrl+y"], r"^Wiederholen, B9 leer$")
    hear(["Ctrl+t"], r"^Tipp, ")
    del announced[:]
    press(named(app, pyatspi.ROLE_PUSH_BUTTON, "Neue Aufgabe"))
    wait_for(lambda: any(re.match(r"^Neue Aufgabe, \d+ Rätsel$", text) for text in announced),
             "'Neue Aufgabe' to announce its riddles: %r" % announced)
    del announced[:]
    press(named(app, pyatspi.ROLE_PUSH_BUTTON, "Hilfe geben"))
    wait_for(lambda: any(re.match(r"^Hilfe geben, ", text) for text in announced),
             "'Hilfe geben' to announce what it wrote: %r" % announced)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")


def heard_label(node):
    """What a screen reader says as a field's label: the label that names it (its buddy's
    relation), and its own name where that differs (a combo box's name is its choice)."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            label = relation.getTarget(0).name.replace(":", "").strip()
            if node.getRole() == pyatspi.ROLE_COMBO_BOX or node.name in ("", label):
                return label
            return label + " " + node.name
    return node.name


def heard_value(node):
    """What a screen reader says as a field's value."""
    role = node.getRole()
    if role == pyatspi.ROLE_CHECK_BOX:
        return "checked" if node.getState().contains(pyatspi.STATE_CHECKED) else "not checked"
    if role == pyatspi.ROLE_COMBO_BOX:
        return node.name  # a combo box is named by its choice
    if role in (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        try:
            return text_of(node)
        except NotImplementedError:
            return str(node.queryValue().currentValue)
    return None


# What speech-dispatcher spells out at its default punctuation level.
SPELT_MARKS = ':;/()"\'„“”'

# The dialog's fields in Tab order, by the label a screen reader says with each.
DIALOG_LABELS = ["Anzahl der Aufgaben", "Schwierigkeit", "Stufe von", "Stufe bis", "Rätsel je Aufgabe", "Rätsel bis Klasse",
                 "Thema Rechnen", "Thema Geometrie", "Thema Sprache", "Thema Natur", "Thema Kultur",
                 "Startwert", "Neuer Startwert", "Satz", "Lösungen", "Titel", "Datei", "Datei wählen"]


def check_worksheet_dialog(app):
    """Every field of "Arbeitsblätter…" heard with its label and value on focus and on change;
    the progress bar not flooding the screen reader; the result with where the files are."""
    focused, announced, values, checked, progress = [], [], [], [], []
    order = []  # focus and caret events of text fields, in turn

    def heeding(listener):
        """A listener that ignores events of objects gone before they are read."""
        def wrapped(event):
            try:
                listener(event)
            except GLib.Error:
                pass
        return wrapped

    @heeding
    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)
            order.append(("focus", event.source.name))

    @heeding
    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            announced.append(event.source.name)

    @heeding
    def on_value(event):
        if event.source.getRole() == pyatspi.ROLE_PROGRESS_BAR:
            progress.append(time.monotonic())
        else:
            values.append((event.source.getRole(), heard_label(event.source), heard_value(event.source)))

    @heeding
    def on_text(event):
        if event.source.getRole() in (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT):
            values.append((event.source.getRole(), heard_label(event.source), heard_value(event.source)))

    @heeding
    def on_caret(event):
        order.append(("caret", event.source.name))

    @heeding
    def on_checked(event):
        checked.append((event.source.name, event.detail1))

    listeners = [(on_focus, "object:state-changed:focused"), (on_showing, "object:state-changed:showing"),
                 (on_value, "object:property-change:accessible-value"), (on_text, "object:text-changed"),
                 (on_checked, "object:state-changed:checked"), (on_caret, "object:text-caret-moved")]
    for listener, kind in listeners:
        pyatspi.Registry.registerEventListener(listener, kind)
    press_keys("Ctrl+Shift+p")
    dialog = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == "Arbeitsblätter"),
                      "the dialog 'Arbeitsblätter'")
    if dialog is None:
        return
    def reached(label):
        return focused and heard_label(focused[-1]).endswith(label)

    wait_for(lambda: reached(DIALOG_LABELS[0]), "the first field's focus")

    # On focus: each field with its label and its value.
    heard = []
    for label in DIALOG_LABELS[1:]:
        press_keys("Tab")
        wait_for(lambda: reached(label), "Tab to reach %r: %r" % (label, [heard_label(n) for n in focused[-3:]]))
        node = focused[-1]
        heard.append((heard_label(node), heard_value(node)))
        if node.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT):
            check(heard_value(node) not in (None, ""), "%r is heard with its value: %r" % (label, heard[-1]))
        check(node.description != "", "%r is described" % label)
        # A combo box's name is its visible choice; the dialog says the choice in words instead.
        own_name = "" if node.getRole() == pyatspi.ROLE_COMBO_BOX else node.name
        check(not any(m in node.description + own_name + heard_label(node) for m in SPELT_MARKS),
              "%r is heard without marks to spell: %r" % (label, (heard_label(node), node.description)))
        if label == "Lösungen":  # a combo box's choice is not read with it: the dialog says it
            wait_for(lambda: "Lösungen, angehängt" in announced, "the choice said on focus: %r" % announced)
        if label == "Titel":  # empty: a caret moved before the focus leaves it unheard by Orca
            events = [kind for kind, name in order if name == "Titel"]
            check(events and events[0] == "focus", "the empty title field's focus comes first: %r" % events)
    print("dialog fields heard:", heard)
    check(("Lösungen", "angehängt") in heard, "the key's choice is heard with its label: %r" % heard)

    # On change: the combo box's choice by a notification, a spin box's and a check box's by their
    # own events.
    del announced[:]
    press_keys("Shift+Tab", "Shift+Tab", "Shift+Tab")  # from "Datei wählen" back to "Lösungen"
    wait_for(lambda: reached("Lösungen"), "the key's choice focused: %r" % [heard_label(n) for n in focused[-3:]])
    press_keys("Up")
    wait_for(lambda: "Lösungen, keine" in announced, "the new choice to be said: %r" % announced)
    press_keys("Down")
    wait_for(lambda: "Lösungen, angehängt" in announced, "the new choice to be said: %r" % announced)
    press_keys("Up")
    wait_for(lambda: announced and announced[-1] == "Lösungen, keine", "the choice back: %r" % announced)
    count = next(n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    count.queryComponent().grabFocus()
    wait_for(lambda: reached("Anzahl der Aufgaben"), "the count focused")
    del values[:]
    press_keys("Up")
    wait_for(lambda: any(label == "Anzahl der Aufgaben" and value == "29" for _, label, value in values),
             "the count's new value to be told: %r" % values)
    topic = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and n.name == "Thema Kultur")
    topic.queryComponent().grabFocus()
    wait_for(lambda: focused and focused[-1].name == "Thema Kultur", "a topic focused")
    press_keys("space")
    wait_for(lambda: ("Thema Kultur", 0) in checked, "the topic's new state to be told: %r" % checked)
    press_keys("space")
    wait_for(lambda: ("Thema Kultur", 1) in checked, "the topic's new state to be told: %r" % checked)

    # A long set: the bar moves at most once a second; the result names the file and its folder.
    folder = tempfile.mkdtemp()
    count.queryValue().currentValue = 300
    file_field = next(n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_TEXT and n.name == "Datei")
    file_field.queryEditableText().setTextContents(os.path.join(folder, "viele.pdf"))
    del announced[:], progress[:]
    started = time.monotonic()
    press(named(dialog, pyatspi.ROLE_PUSH_BUTTON, "Erstellen"))
    box = wait_for(lambda: find(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                                and any("fertig" in c.name for c in walk(n) if c.getRole() == pyatspi.ROLE_LABEL)),
                   "the message that the sheets are done", LONG_SET_TIMEOUT_S)
    elapsed = time.monotonic() - started
    print("300 tasks written in %.1f s" % elapsed)
    check(len(progress) <= elapsed + 2, "%d moves of the progress bar in %.1f s" % (len(progress), elapsed))
    if box is not None:
        press(find(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    done = wait_for(lambda: next((t for t in announced if t.startswith("Arbeitsblätter fertig")), None),
                    "the result to be said: %r" % announced)
    check(done and "viele.pdf" in done and os.path.basename(folder) in done
          and not any(m in done for m in SPELT_MARKS),
          "the result names the file and its folder in words, without marks to spell: %r" % done)
    print("dialog said:", announced)
    shutil.rmtree(folder, ignore_errors=True)
    for listener, kind in listeners:
        pyatspi.Registry.deregisterEventListener(listener, kind)


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
    process = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        try:
            pyatspi.Registry.getDesktop(0).childCount
        except GLib.Error as error:
            print("SKIP: no accessibility bus:", error)
            return SKIPPED
        app = find_application(process)
        if app is None:
            return 1
        board, memo, edit, status = check_names_and_descriptions(app)
        if None in (board, memo, edit, status):
            return 1
        check_window(app)
        check_board_table(board)
        check_new_task(app, memo)
        check_status_line(app, board, status)
        check_board_table(board)
        check_keyboard_on_the_board(board)
        check_what_orca_hears(app, board, memo)
        check_worksheet_dialog(app)
    finally:
        process.terminate()
        process.wait(timeout=TIMEOUT_S)
    print("%d failed checks" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
