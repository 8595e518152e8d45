// What the worksheet dialog asks and tells around a written set: the question before it replaces a
// file, and where the files are once they are written, with the program's notes to the teacher.
#pragma once

#include <QString>
#include <QStringList>

#include "worksheet/sheet_options.h"

class Announcer;
class QWidget;

// A problem with the dialog's fields in a box, heard with its paths in words and without marks.
void tellProblem(const QString& problem, QWidget& dialog);

// Asks before the set's files replace files that are there; true where nothing is in the way or
// the teacher said "Ersetzen".
bool replaceExistingFiles(const SheetOptions& options, QWidget& dialog);

// The notes of quadrelo-sheets as heard: without the bracketed set code and the marks a screen
// reader would spell ("Hinweis: Damit … (Satz 7/28/K3/R20)." becomes "Hinweis, Damit … .").
QString spokenNotes(const QStringList& notes);

// Tells where the set went, with the program's `notes` ("Hinweis: …") under it; heard in short, and
// said in words by the window the dialog goes back to (else by `own`) once the box is closed.
void tellWritten(const SheetOptions& options, const QStringList& notes, QWidget& dialog, Announcer& own);
