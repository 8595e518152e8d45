#include "app/worksheet_result.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "app/announcer.h"
#include "app/sheets_program.h"
#include "app/worksheet_ear.h"

namespace {

const QString kTitle = QStringLiteral("Arbeitsblätter");

}  // namespace

void tellProblem(const QString& problem, QWidget& dialog) {
    QMessageBox box(QMessageBox::Warning, kTitle, problem, QMessageBox::Ok, &dialog);
    box.setObjectName(QStringLiteral("problem"));
    hearBoxAs(box, spokenMessage(problem));
    box.exec();
}

bool replaceExistingFiles(const SheetOptions& options, QWidget& dialog) {
    QStringList existing, heard;
    for (const std::string& path : {options.output, options.answerFile})
        if (!path.empty() && QFileInfo::exists(QString::fromStdString(path))) {
            existing << quotedPath(QString::fromStdString(path));
            heard << spokenFile(QString::fromStdString(path));
        }
    if (existing.isEmpty()) return true;
    const QString question =
        existing.size() == 1
            ? QStringLiteral("%1 existiert bereits. Ersetzen?").arg(existing.front())
            : QStringLiteral("%1 und %2 existieren bereits. Ersetzen?").arg(existing[0], existing[1]);
    QString spoken = heard.join(QStringLiteral(" und ")) +
                     (heard.size() == 1 ? QStringLiteral(" existiert bereits. Ersetzen?")
                                        : QStringLiteral(" existieren bereits. Ersetzen?"));
    spoken[0] = spoken[0].toUpper();
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::NoButton, &dialog);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    hearBoxAs(box, spoken);
    QPushButton* replace = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replace"));
    QPushButton* keep = box.addButton(QStringLiteral("&Nicht ersetzen"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keep"));
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

QString spokenNotes(const QStringList& notes) {
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\([^)]*\\)"));
    QStringList heard;
    for (QString note : notes)
        heard << earText(note.remove(bracketed).replace(QLatin1Char('/'), QLatin1Char(' ')));
    return heard.join(QLatin1Char(' '));
}

void tellWritten(const SheetOptions& options, const QStringList& notes, QWidget& dialog, Announcer& own) {
    QString text = QStringLiteral("Die Arbeitsblätter sind fertig: %1 Aufgaben in %2.")
                       .arg(options.count)
                       .arg(quotedPath(QFileInfo(QString::fromStdString(options.output)).absoluteFilePath()));
    if (!options.answerFile.empty())
        text +=
            QStringLiteral("\nDie Lösungen stehen in %1.")
                .arg(quotedPath(QFileInfo(QString::fromStdString(options.answerFile)).absoluteFilePath()));
    else if (options.answers)
        text += QStringLiteral("\nDie Lösungen stehen am Ende derselben Datei.");
    for (const QString& note : notes)
        text += QLatin1Char('\n') + note;
    const QString heardNotes = spokenNotes(notes);
    const auto withNotes = [&heardNotes](const QString& said) {
        if (heardNotes.isEmpty()) return said;
        return said + (said.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
               heardNotes;
    };
    QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Ok, &dialog);
    box.setObjectName(QStringLiteral("written"));
    // Heard in short: the files and their folder are said in words as the box closes.
    hearBoxAs(box, withNotes(QStringLiteral("Die Arbeitsblätter sind fertig.")));
    box.exec();
    // Said by the window the dialog goes back to, which takes the focus as the dialog closes.
    Announcer* announcer = dialog.parentWidget() ? Announcer::of(*dialog.parentWidget()) : nullptr;
    (announcer ? announcer : &own)->announce(withNotes(spokenWritten(options)));
}
