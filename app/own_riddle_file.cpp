/*
 * Provides the field and button for a riddle file, the dialog that fills the field, and the
 * reading of the file into shared, read-only OwnRiddles. Only the path passes between them:
 * chooseOwnRiddleFile just sets the field's text, and readOwnRiddleFile later opens the path it is
 * given. Reading stops at the first failure, be it opening, size or content, and yields null with
 * a reason.
 */
#include "app/own_riddle_file.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "app/sheets_program.h"

namespace {

// A riddle file is a page of text; anything far larger is not one (as on the command line).
constexpr qint64 kLargestRiddleFile = 1 << 20;

}  // namespace

QLineEdit* makeOwnRiddleField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("ownRiddles"));
    field->setToolTip(
        QStringLiteral("Eine Textdatei mit Rätseln der Klasse, eines je Zeile: Ziffer, dann \";\" und der "
                       "Text. Sie stehen zuerst für die Vorgaben ihrer Ziffer. Leer: keine eigenen Rätsel."));
    return field;
}

QPushButton* makeOwnRiddleButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("&Öffnen…"), parent);
    button->setObjectName(QStringLiteral("ownBrowse"));
    button->setToolTip(QStringLiteral("Wählt die Datei mit den eigenen Rätseln."));
    return button;
}

void chooseOwnRiddleFile(QLineEdit& field, const QString& folder) {
    const QString current = field.text().trimmed();
    const QString chosen = QFileDialog::getOpenFileName(
        &field, QStringLiteral("Eigene Rätsel öffnen"), current.isEmpty() ? folder : current,
        QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
    // A cancelled dialog returns an empty string, and the field then keeps what it held.
    if (!chosen.isEmpty()) field.setText(chosen);
}

std::shared_ptr<const OwnRiddles> readOwnRiddleFile(const QString& path, QString* problem) {
    const auto refuse = [problem](const QString& why) -> std::shared_ptr<const OwnRiddles> {
        if (problem) *problem = why;
        return nullptr;
    };
    const QString quoted = quotedPath(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(
            QStringLiteral("Die Datei %1 mit den eigenen Rätseln kann nicht gelesen werden.").arg(quoted));
    // One byte past the limit is enough to tell: a file of 1048576 bytes passes, one of 1048577 or
    // more is refused without being read whole.
    const QByteArray content = file.read(kLargestRiddleFile + 1);
    if (content.size() > kLargestRiddleFile)
        return refuse(
            QStringLiteral("Die Datei %1 ist größer als 1 MiB; eine Rätseldatei hält eine Zeile je Rätsel.")
                .arg(quoted));
    OwnRiddlesRead read =
        readOwnRiddles(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    // Both texts go into one arg() call, so a "%2" in the path is not taken for a placeholder.
    if (!read.riddles)
        return refuse(
            QStringLiteral(
                "In der Datei %1 mit den eigenen Rätseln stimmt etwas nicht. %2 Es wurde nichts geschrieben.")
                .arg(quoted, QString::fromStdString(read.error)));
    return std::make_shared<const OwnRiddles>(std::move(*read.riddles));
}
