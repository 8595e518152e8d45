/*
 * Builds the grade field and the language box, turns their contents into a RiddleChoice or a
 * SecondLanguage and back, and compares a set's riddle fingerprint with the chosen file's. A
 * highestGrade of 0 stands for no grade given and a lowestGrade of 0 for a single grade;
 * readGradeField and gradeText both rely on this. The box stores each language as an int, so
 * chosenLanguage and showLanguage must cast as makeLanguageBox does.
 */
#include "app/class_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <optional>

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QLineEdit* makeGradeField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("riddleGrade"));
    field->setPlaceholderText(QStringLiteral("alle Klassen"));
    // What may still become a grade or a group while it is typed; readGradeSpan decides.
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(-[0-9]{0,2})?")), field));
    field->setToolTip(
        QStringLiteral("Rätsel für eine Klasse dieser Stufe (etwa 7) oder eine gemischte Gruppe (etwa 5-6): "
                       "die meisten aus ihren Stufen, keines darüber. Leer: alle Rätsel."));
    return field;
}

// An empty field succeeds without touching `riddles`, so the caller must pass one that already
// stands for every riddle. On failure `riddles` also stays as it was, and `problem` may be null.
bool readGradeField(const QLineEdit& field, RiddleChoice& riddles, QString* problem) {
    const QString text = field.text().trimmed();
    if (text.isEmpty()) return true;
    const std::optional<GradeSpan> span = readGradeSpan(text.toStdString());
    if (!span) {
        if (problem)
            *problem = QStringLiteral(
                           "„%1“ ist keine Klasse: erwartet wird eine Stufe von %2 bis %3 oder eine "
                           "Gruppe wie 5-6, die erste Stufe nicht über der zweiten.")
                           .arg(text)
                           .arg(kLowestGrade)
                           .arg(kHighestGrade);
        return false;
    }
    riddles.highestGrade = span->highest;
    // A single grade keeps only its upper end: "7" gives highest 7 and lowest 0, "5-6" gives 6 and
    // 5, and gradeText turns them back into the same texts.
    riddles.lowestGrade = span->lowest == span->highest ? 0 : span->lowest;
    return true;
}

QString gradeText(const RiddleChoice& riddles) {
    if (riddles.highestGrade == 0) return {};
    if (riddles.lowestGrade == 0) return QString::number(riddles.highestGrade);
    return QStringLiteral("%1-%2").arg(riddles.lowestGrade).arg(riddles.highestGrade);
}

QComboBox* makeLanguageBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("language"));
    box->addItem(QStringLiteral("keine"), static_cast<int>(SecondLanguage::none));
    for (const SecondLanguage language :
         {SecondLanguage::franzoesisch, SecondLanguage::latein, SecondLanguage::spanisch})
        box->addItem(fromView(languageName(language)), static_cast<int>(language));
    box->setToolTip(
        QStringLiteral("Die Fremdsprache der Klasse neben Englisch: Zahlwörter nur aus ihr. "
                       "Keine: kein Rätsel fragt nach einer zweiten Fremdsprache."));
    return box;
}

SecondLanguage chosenLanguage(const QComboBox& box) {
    return static_cast<SecondLanguage>(box.currentData().toInt());
}

void showLanguage(QComboBox& box, SecondLanguage language) {
    // findData gives -1 for a language the box lacks, which leaves nothing selected.
    box.setCurrentIndex(box.findData(static_cast<int>(language)));
}

QString ownRiddlesMismatch(const std::string& needed, const OwnRiddles* given, const QString& fileProblem) {
    const std::string fingerprint = given ? given->fingerprint : std::string();
    // Without riddles the fingerprint is empty and equals an empty `needed`; a bad file gives none
    // either, so `fileProblem` must be empty too before the two count as matching.
    if (needed == fingerprint && fileProblem.isEmpty()) return {};
    if (needed.empty())  // a bad file says why itself once the set is made
        return given ? QStringLiteral(
                           "Dieser Satz wurde ohne eigene Rätsel gemacht; bitte das Feld „Eigene "
                           "Rätsel“ leeren.")
                     : QString();
    // From here the set needs own riddles, and a bad file's reason says more than the general
    // request below.
    if (!fileProblem.isEmpty()) return fileProblem;
    QString problem = QStringLiteral(
        "Dieser Satz wurde mit eigenen Rätseln gemacht; bitte dieselbe Datei unter „Eigene Rätsel“ wählen.");
    if (given)
        problem += QStringLiteral(
                       " Die gewählte Datei ist eine andere: ihr Fingerabdruck ist E%1, der Satz "
                       "verlangt E%2.")
                       .arg(QString::fromStdString(fingerprint), QString::fromStdString(needed));
    return problem;
}
