"""The two halves of orca_speech.sh.

drive KEYS: gives the window named "Quadrelo" the keyboard (without a window manager, through Xlib)
and sends the keys through AT-SPI, a pause after each for Orca to finish.
measure LOG: splits Orca's debug log at each key pressed, times what Orca said after it with
espeak-ng (German, default rate) and prints the seconds per key and the averages per move (arrow
keys) and per entry (the key that opens the popup and Enter).
"""

import ctypes
import re
import subprocess
import sys
import tempfile
import time
import wave

PAUSE_S = 2.5
ROUND = " ".join(["Right"] * 8 + ["Down"] * 8 + ["Left"] * 8 + ["Up"] * 8)
DEFAULT_KEYS = "Alt+n Tab " + ROUND + " F8 5 Return F8 7 Return F8 3 Return F8 5 Return"
KEYSYMS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Tab": 0xFF09, "Return": 0xFF0D,
           "Escape": 0xFF1B, "Home": 0xFF50, "End": 0xFF57, "Delete": 0xFFFF, "Menu": 0xFF67}
KEYSYMS.update({"F%d" % n: 0xFFBE + n - 1 for n in range(1, 13)})
MODIFIER_KEYCODES = {"Shift": 50, "Alt": 64, "Ctrl": 37}  # the X server's default keymap
MOVES = ("Left", "Right", "Up", "Down")


def focus_window(title):
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)

    def find(window):
        name = ctypes.c_char_p()
        if x11.XFetchName(display, window, ctypes.byref(name)) and name.value == title.encode():
            return window
        root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        children = ctypes.POINTER(ctypes.c_ulong)()
        if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                              ctypes.byref(count)):
            return None
        for i in range(count.value):
            found = find(children[i])
            if found:
                return found
        return None

    window = find(x11.XDefaultRootWindow(display))
    if not window:
        sys.exit("no window named %s" % title)
    x11.XRaiseWindow(display, window)
    x11.XSetInputFocus(display, window, 2, 0)  # RevertToParent, CurrentTime
    x11.XSync(display, 0)


def drive(keys):
    import pyatspi
    focus_window("Quadrelo")
    time.sleep(2)
    for chord in (keys or DEFAULT_KEYS).split():
        *modifiers, name = chord.split("+")
        for modifier in modifiers:
            pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None, pyatspi.KEY_PRESS)
        keysym = KEYSYMS.get(name, ord(name[0]) if len(name) == 1 else None)
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        for modifier in reversed(modifiers):
            pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None, pyatspi.KEY_RELEASE)
        time.sleep(PAUSE_S)
    time.sleep(3 * PAUSE_S)


def seconds(text, scratch):
    if not text.strip():
        return 0.0
    subprocess.run(["espeak-ng", "-v", "de", "-w", scratch, text], check=True)
    with wave.open(scratch) as sound:
        return sound.getnframes() / sound.getframerate()


def measure(log_path):
    segments = [("(start)", [])]
    pressed = False
    for line in open(log_path, errors="replace"):
        if "type=ATSPI_KEY_PRESSED_EVENT" in line or "type=ATSPI_KEY_RELEASED_EVENT" in line:
            pressed = "PRESSED" in line
            continue
        key = re.search(r"keyval_name=\((.*)\)", line)
        if key and pressed:
            if not key.group(1).startswith(("Shift", "Alt", "Control")):
                segments.append((key.group(1), []))
            pressed = False
            continue
        said = re.search(r"SPEECH OUTPUT: '(.*)'\{", line)
        if said:
            segments[-1][1].append(said.group(1))
    moves, entries = [], []
    opening = 0.0  # what the key that opened the popup said
    with tempfile.NamedTemporaryFile(suffix=".wav") as scratch:
        for i, (name, said) in enumerate(segments):
            total = sum(seconds(text, scratch.name) for text in said)
            print("%-12s %5.2f s  %s" % (name, total, " | ".join(said)))
            if name in MOVES:
                moves.append(total)
            if name == "Return" and len(segments[i - 1][0]) == 1:
                entries.append(opening + total)
            opening = total
    if moves:
        print("per move: %.2f s (%d moves)" % (sum(moves) / len(moves), len(moves)))
    if entries:
        print("per entry: %.2f s (%d entries, opening and Enter)" % (sum(entries) / len(entries), len(entries)))


if __name__ == "__main__":
    if sys.argv[1] == "drive":
        drive(sys.argv[2] if len(sys.argv) > 2 else "")
    else:
        measure(sys.argv[2])
