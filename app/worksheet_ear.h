// What the worksheet dialog gives a screen reader: descriptions of its own beside the visible
// tooltips, choices said with their field, and the result said with the file and its folder in
// words. A screen reader spells out colons, semicolons, slashes, brackets and quote marks at its
// default punctuation level, so none of them reaches it from here.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "worksheet/sheet_options.h"

class QComboBox;
class QMessageBox;
class QWidget;

// A text with its marks turned into pauses (the core's forTheEar).
QString earText(const QString& text);

// Gives each control of the dialog, found by its object name, the description a screen reader
// reads after its name: the tooltip's sense in words alone.
void describeForTheEar(QWidget& dialog);

// A combo box's field and choice as said ("Lösungen, angehängt"): the choice's own text for the
// ear (Qt::AccessibleTextRole) where it has one.
QString spokenChoice(const QComboBox& box);

// A file said in words: "die Datei Satz.pdf im Ordner home, anna, Dokumente".
QString spokenFile(const QString& path);

// A message as heard: each path in quote marks said in words ("blatt.pdf im Ordner tmp, fehlt"),
// the other marks turned into pauses.
QString spokenMessage(const QString& message);

// A message box heard as `spoken` in place of its text, which may hold paths and marks.
void hearBoxAs(QMessageBox& box, const QString& spoken);

// "Arbeitsblätter fertig, 28 Aufgaben in der Datei Satz.pdf, …, im Ordner home, anna, Dokumente".
QString spokenWritten(const SheetOptions& options);

// What a screen reader needs of the dialog's fields beyond Qt's own events. A text field reached
// by Tab selects its text before its focus is told; for an empty field that is a caret moved
// before the focus, which Orca takes for the focus itself, saying nothing (the empty text) and then
// not the field either: an empty field takes the focus without selecting. A combo box is heard
// without its choice: `sayChoice` says it as the box takes the focus.
class HeardFields : public QObject {
public:
    HeardFields(QWidget& dialog, std::function<void(const QComboBox&)> sayChoice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QComboBox&)> sayChoice_;
};
