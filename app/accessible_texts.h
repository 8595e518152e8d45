// What a screen reader announces for each control of the window: its name (the visible caption,
// so a player who hears it finds it on the screen) and a German description of what it does.
#pragma once

class QString;
class QWidget;

// Names and describes the form's controls, found by their object names. The status line keeps
// no name of its own: it is announced by its caption, whatever the commands last put there.
void describeControls(QWidget& form);

// The board's keys, in full: what F1 on the board says.
QString boardHelpText();
