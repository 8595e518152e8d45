// The choices of the worksheet dialog's "Schwierigkeit".
#pragma once

class QComboBox;

// Each named band, every band but guessing (the default), guessing alone and every level where
// some task needs guessing, each with its levels as a QPoint (lowest, highest) for its data; a last
// entry "eigene Stufen", without data, stands for levels set by hand. A screen reader gets each
// choice without the brackets it would name.
void addLevelChoices(QComboBox& box);
