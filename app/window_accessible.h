// How a screen reader sees the window as a whole: the main form as a window (frame) with its
// title, so that "read title" finds it and the entry popup inside it counts as part of the active
// window; the status line as a status bar, which "read status bar" finds; the announcer as a
// notification; its buttons and check boxes with their keys (`button_accessible.*`); the riddle list
// as it is read (`riddle_list_accessible.*`).
#pragma once

// Installs the accessibility factory for these; safe to call more than once.
void installWindowAccessibility();
