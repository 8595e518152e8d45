// The worksheet dialog's fields for the class: its grade or group ("7", "5-6"), its second
// language, and the check that a typed set code and the chosen file of own riddles belong together.
#pragma once

#include <QString>
#include <string>

#include "task/own_riddles.h"
#include "task/riddle_grades.h"

class QComboBox;
class QLineEdit;
class QWidget;

// "Rätsel für Klasse": a grade or a group as the command line writes it; empty for every riddle.
QLineEdit* makeGradeField(QWidget* parent);
// Puts the field's grades into `riddles`; false with the reason where the text is no grade.
bool readGradeField(const QLineEdit& field, RiddleChoice& riddles, QString* problem);
// The grades of `riddles` as the field shows them.
QString gradeText(const RiddleChoice& riddles);

// "Zweite Fremdsprache": none, then each language, the SecondLanguage as each choice's data.
QComboBox* makeLanguageBox(QWidget* parent);
SecondLanguage chosenLanguage(const QComboBox& box);
void showLanguage(QComboBox& box, SecondLanguage language);

// Why a typed set code whose own riddles have the fingerprint `needed` (empty: none) cannot be made
// with the riddles of the chosen file (`given`, null where no file or a bad one is chosen,
// `fileProblem` saying why a chosen file is bad); empty where they belong together.
QString ownRiddlesMismatch(const std::string& needed, const OwnRiddles* given, const QString& fileProblem);
