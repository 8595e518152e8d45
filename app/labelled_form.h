// A form whose labels name their fields, for the keyboard and a screen reader alike.
#pragma once

class QFormLayout;

// Names every labelled row of a form for the keyboard and a screen reader: its label becomes the
// buddy of the row's first field (Alt and the label's letter go there) and that field's accessible
// name, where it has none of its own; so a field added as a row of the form is named by its label.
void nameFieldsByTheirLabels(QFormLayout& form);
