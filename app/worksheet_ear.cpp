#include "app/worksheet_ear.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include "speech/ear_text.h"

namespace {

// The descriptions by object name; the topics' check boxes are described by their topic.
const QHash<QString, QString>& descriptions() {
    static const QHash<QString, QString> texts{
        {QStringLiteral("count"), QStringLiteral("Wie viele Aufgaben der Satz hat, eine Seite je Aufgabe.")},
        {QStringLiteral("levelBand"),
         QStringLiteral("Wie schwer die Aufgaben sind. Nur mit Probieren braucht Raten. Die Stufen darunter "
                        "stellen es genauer ein.")},
        {QStringLiteral("lowestLevel"),
         QStringLiteral("Die leichteste Stufe, die vorkommen darf. Stufe 1 ist die leichteste.")},
        {QStringLiteral("highestLevel"), QStringLiteral("Die schwerste Stufe, die vorkommen darf.")},
        {QStringLiteral("riddles"),
         QStringLiteral(
             "Höchstens so viele Vorgaben als Rätsel. Die übrigen stehen als Ziffern im Spielfeld.")},
        {QStringLiteral("riddleGrade"),
         QStringLiteral("Nur Rätsel, die eine Klasse dieser Stufe lösen kann. Rechenrätsel für die Klasse "
                        "füllen auf.")},
        {QStringLiteral("answerKey"),
         QStringLiteral("Angehängt heißt am Ende derselben Datei. Als eigene Datei heißt neben den "
                        "Arbeitsblättern, mit dem Zusatz Loesungen am Namen.")},
        {QStringLiteral("title"),
         QStringLiteral("Überschrift über jeder Aufgabe und auf den Lösungen, etwa die Klasse.")},
        {QStringLiteral("seed"),
         QStringLiteral("Derselbe Startwert mit denselben Angaben macht dieselben Aufgaben noch einmal.")},
        {QStringLiteral("newSeed"),
         QStringLiteral("Zieht einen neuen Startwert, ein anderer Satz von Aufgaben.")},
        {QStringLiteral("setCode"),
         QStringLiteral(
             "Der Code aus der Fußzeile eines Blatts macht denselben Satz noch einmal. Er folgt den "
             "Feldern oben, ein eingetippter Code setzt sie.")},
        {QStringLiteral("file"), QStringLiteral("Die PDF-Datei der Arbeitsblätter.")},
        {QStringLiteral("browse"), QStringLiteral("Wählt Ordner und Namen der Datei.")},
        {QStringLiteral("make"),
         QStringLiteral("Schreibt die Arbeitsblätter. Fragt vorher, ob eine Datei ersetzt werden soll.")},
    };
    return texts;
}

// A folder said by its names, outermost first: "home, anna, Dokumente".
QString spokenFolder(const QString& folder) {
    const QStringList names = QDir::fromNativeSeparators(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return names.isEmpty() ? QStringLiteral("oberster Ordner") : names.join(QStringLiteral(", "));
}

// "Satz.pdf im Ordner home, anna, Dokumente".
QString pathInWords(const QString& path) {
    const QFileInfo file(path);
    return QStringLiteral("%1 im Ordner %2").arg(file.fileName(), spokenFolder(file.absolutePath()));
}

}  // namespace

QString earText(const QString& text) {
    return QString::fromStdString(forTheEar(text.toStdString()));
}

void describeForTheEar(QWidget& dialog) {
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const auto text = descriptions().constFind(widget->objectName());
        if (text != descriptions().constEnd())
            widget->setAccessibleDescription(*text);
        else if (auto* topic = qobject_cast<QCheckBox*>(widget))
            widget->setAccessibleDescription(QStringLiteral("Rätsel zum Thema %1.").arg(topic->text()));
    }
}

QString spokenFile(const QString& path) {
    return earText(QStringLiteral("die Datei ") + pathInWords(path));
}

QString spokenMessage(const QString& message) {
    static const QRegularExpression quoted(QStringLiteral("„([^“]*)“"));
    QString heard;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = quoted.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString inside = match.captured(1);
        heard += message.mid(from, match.capturedStart() - from);
        heard += inside.contains(QLatin1Char('/')) ? pathInWords(inside) : inside;
        from = match.capturedEnd();
    }
    return earText(heard + message.mid(from));
}

void hearBoxAs(QMessageBox& box, const QString& spoken) {
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(spoken);
}

QString spokenChoice(const QComboBox& box) {
    const QVariant ear = box.currentData(Qt::AccessibleTextRole);
    return earText(box.accessibleName() + QStringLiteral(", ") +
                   (ear.isValid() ? ear.toString() : box.currentText()));
}

QString spokenWritten(const SheetOptions& options) {
    const QFileInfo sheet(QString::fromStdString(options.output));
    QString spoken = QStringLiteral("Arbeitsblätter fertig, %1 Aufgaben in der Datei %2")
                         .arg(options.count)
                         .arg(sheet.fileName());
    if (!options.answerFile.empty())
        spoken += QStringLiteral(", die Lösungen in der Datei %1")
                      .arg(QFileInfo(QString::fromStdString(options.answerFile)).fileName());
    else if (options.answers)
        spoken += QStringLiteral(", die Lösungen am Ende derselben Datei");
    spoken += QStringLiteral(", im Ordner %1").arg(spokenFolder(sheet.absolutePath()));
    return earText(spoken);
}

HeardFields::HeardFields(QWidget& dialog, std::function<void(const QComboBox&)> sayChoice)
    : QObject(&dialog), sayChoice_(std::move(sayChoice)) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget())) field->installEventFilter(this);
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        box->installEventFilter(this);
}

bool HeardFields::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return false;
    if (auto* box = qobject_cast<QComboBox*>(watched)) {
        if (QAccessible::isActive()) sayChoice_(*box);
        return false;
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool selects =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!field || !field->text().isEmpty() || !selects) return false;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &plain);
    return true;
}
