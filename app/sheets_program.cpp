#include "app/sheets_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include "app/announcer.h"
#include "app/worksheet_ear.h"
#include "worksheet/sheet_arguments.h"

namespace {

const QString kTitle = QStringLiteral("Arbeitsblätter");
const QString kSheetsProgram = QStringLiteral("quadrelo-sheets");
// How long the sheets program may take to end after "Abbrechen" before it is killed.
constexpr int kEndAfterTerminateMs = 5000;
// How often the progress bar moves, and how often the progress is spoken, at most.
constexpr qint64 kProgressShownMs = 1000;
constexpr qint64 kProgressSpokenMs = 4000;

// The program's own words on standard error, without its name in front and the hint to --help.
QString programMessage(const QByteArray& standardError) {
    QStringList lines;
    for (QString line : QString::fromUtf8(standardError).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Hilfe:"))) continue;
        if (line.startsWith(kSheetsProgram + QStringLiteral(": "))) line.remove(0, kSheetsProgram.size() + 2);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// An error box, heard with its paths in words.
void tellFailure(QWidget& parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, &parent);
    hearBoxAs(box, spokenMessage(message));
    box.exec();
}

QStringList argumentsOf(const SheetOptions& options) {
    QStringList arguments;
    for (const std::string& argument : sheetArguments(options))
        arguments << QString::fromStdString(argument);
    return arguments;
}

}  // namespace

QString sheetsProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kSheetsProgram);
}

QString quotedPath(const QString& path) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

bool runSheetsProgram(const SheetOptions& options, QWidget& parent, Announcer& announcer) {
    QProcess child;
    child.setProgram(sheetsProgram());
    child.setArguments(argumentsOf(options));
    child.setStandardInputFile(QProcess::nullDevice());

    QProgressDialog progress(QStringLiteral("Die Arbeitsblätter werden geschrieben …"),
                             QStringLiteral("Abbrechen"), 0, 0, &parent);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    QEventLoop running;
    bool cancelled = false;
    QElapsedTimer shown, spoken;
    spoken.start();
    QByteArray pending;
    // Lines "k/n" after each page.
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &progress, [&] {
        pending += child.readAllStandardOutput();
        int done = -1, total = -1;
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QList<QByteArray> parts = pending.left(end).split('/');
            if (parts.size() != 2) continue;
            done = parts[0].toInt();
            total = parts[1].toInt();
        }
        if (total <= 0 || cancelled) return;
        // Each value the bar shows is an event for a screen reader: at most one a second, and
        // spoken at most every few seconds, so that a long set does not flood it into silence.
        if (!shown.isValid() || shown.hasExpired(kProgressShownMs) || done == total) {
            shown.start();
            progress.setMaximum(total);
            progress.setValue(done);
        }
        if (spoken.hasExpired(kProgressSpokenMs) && done < total) {
            spoken.start();
            announcer.announce(QStringLiteral("Seite %1 von %2").arg(done).arg(total));
        }
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &child, [&] {
        cancelled = true;
        child.terminate();
        QTimer::singleShot(kEndAfterTerminateMs, &child, [&child] { child.kill(); });
    });
    QObject::connect(&child, &QProcess::finished, &running, &QEventLoop::quit);
    child.start();
    if (!child.waitForStarted(-1)) {
        tellFailure(parent, QStringLiteral("Das Programm %1 fehlt oder lässt sich nicht starten.")
                                .arg(quotedPath(child.program())));
        return false;
    }
    progress.setValue(0);
    if (child.state() != QProcess::NotRunning) running.exec();
    progress.reset();
    if (cancelled) return false;
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return true;
    QString message = programMessage(child.readAllStandardError());
    if (message.isEmpty())
        message = QStringLiteral("Das Programm %1 endete unerwartet; es wurde nichts geschrieben.")
                      .arg(quotedPath(child.program()));
    tellFailure(parent, message);
    return false;
}
