// A form whose labels name their fields, for the keyboard and a screen reader alike, and its notes.
#pragma once

class QFormLayout;
class QLabel;
class QString;
class QWidget;

// Names every labelled row of a form for the keyboard and a screen reader: its label becomes the
// buddy of the row's first field (Alt and the label's letter go there) and that field's accessible
// name, where it has none of its own; so a field added as a row of the form is named by its label.
void nameFieldsByTheirLabels(QFormLayout& form);

// A row of a form that says something about the fields above it, hidden while it has nothing to say.
QLabel* makeNote(QWidget* parent, const char* name);
// Shows `text` in the note (hides it where the text is empty), heard with its paths in words and
// without marks.
void showNote(QLabel& note, const QString& text);
