// The worksheet dialog's "Eigene Rätsel": the field and its chooser, and the file read as
// quadrelo-sheets reads it for --eigene, so a file the dialog takes is one the program takes.
#pragma once

#include <QString>
#include <memory>

#include "task/own_riddles.h"

class QLineEdit;
class QPushButton;
class QWidget;

// The field for the file's name, and the button that opens the desktop's file dialog for it.
QLineEdit* makeOwnRiddleField(QWidget* parent);
QPushButton* makeOwnRiddleButton(QWidget* parent);
// Lets the teacher choose the file, starting where `field` points or else in `folder`; the chosen
// name goes into `field`.
void chooseOwnRiddleFile(QLineEdit& field, const QString& folder);

// The riddles of the file at `path`, or nothing with the reason in German (naming the file, and
// the line where a line is wrong).
std::shared_ptr<const OwnRiddles> readOwnRiddleFile(const QString& path, QString* problem);
