// "Arbeitsblätter…": reached from the window by key and context menu, filled in as a teacher
// would, and the PDF it writes compared with the worksheet writer's for the same options; a
// cancelled run leaves nothing behind.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/tfquadrelo.h"
#include "app/worksheet_dialog.h"
#include "logic/techniques.h"
#include "pdf/worksheet_files.h"
#include "tests/ui/form_controls.h"
#include "worksheet/rated_tasks.h"

namespace {

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    return static_cast<int>(pdfText(pdf).count(QLatin1Char('\f')));
}

// Runs `act` on the next modal window that opens, then goes on.
void onNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class WorksheetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void reachedByKeyAndContextMenuWithTheWindowsSeed();
    void labelsNameTheirFieldsInTabOrder();
    void writesTheSheetItWasFilledWith();
    void cancelLeavesNothingBehind();
    void refusesARangeWithoutTasks();
};

void WorksheetDialogTest::reachedByKeyAndContextMenuWithTheWindowsSeed() {
    std::uint32_t nextSeed = 4000000000u;
    Tfquadrelo form([&nextSeed] { return nextSeed++; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* print = findControl<QPushButton>(form, "Button1");
    QVERIFY(print->toolTip().contains(QStringLiteral("Strg+Umschalt+P")));
    QCOMPARE(print->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(print->actions().size(), 1);
    QCOMPARE(print->actions().front()->text(), QStringLiteral("Arbeitsblätter…"));

    const std::uint32_t expected = nextSeed;
    QString shownSeed;
    onNextModal([&](QWidget* modal) {
        if (auto* dialog = dynamic_cast<WorksheetDialog*>(modal)) {
            shownSeed = findControl<QLineEdit>(*dialog, "seed")->text();
            dialog->reject();
        }
    });
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!shownSeed.isEmpty());
    QCOMPARE(shownSeed, QString::number(expected));
}

void WorksheetDialogTest::labelsNameTheirFieldsInTabOrder() {
    WorksheetDialog dialog(7, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList named;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy()) named << label->buddy()->objectName();
    for (const char* field :
         {"count", "lowestLevel", "highestLevel", "riddles", "answerKey", "title", "seed", "file"}) {
        QVERIFY2(named.contains(QLatin1String(field)), field);
        QVERIFY2(!findControl<QWidget>(dialog, field)->accessibleName().isEmpty(), field);
    }
    // Tab walks the fields top to bottom, then to the file dialog's button and "Erstellen".
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), findControl<QWidget>(dialog, "count")->focusProxy()
                                              ? findControl<QWidget>(dialog, "count")->focusProxy()
                                              : findControl<QWidget>(dialog, "count"));
    QStringList order;
    for (int i = 0; i < 10; ++i) {
        QWidget* focused = QApplication::focusWidget();
        // A spin box's text field holds the focus for it.
        while (focused && focused->objectName().startsWith(QLatin1String("qt_")))
            focused = focused->parentWidget();
        order << (focused ? focused->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"count", "lowestLevel", "highestLevel", "riddles", "answerKey", "title",
                                 "seed", "file", "browse", "make"}));
    QCOMPARE(findControl<QSpinBox>(dialog, "count")->value(), 28);
}

void WorksheetDialogTest::writesTheSheetItWasFilledWith() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("klasse.pdf"));
    const std::vector<int> levels = reachableLevels();
    WorksheetDialog dialog(1234, nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(4);
    findControl<QSpinBox>(dialog, "lowestLevel")->setValue(levels.front());
    findControl<QSpinBox>(dialog, "highestLevel")->setValue(levels[levels.size() / 2]);
    findControl<QSpinBox>(dialog, "riddles")->setValue(9);
    findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(2);
    findControl<QLineEdit>(dialog, "title")->setText(QStringLiteral("Klasse 4b"));
    findControl<QLineEdit>(dialog, "seed")->setText(QStringLiteral("2026"));
    findControl<QLineEdit>(dialog, "file")->setText(sheet);
    dialog.show();
    QTest::mouseClick(findControl<QPushButton>(dialog, "make"), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));

    const QString key = WorksheetDialog::answerFileFor(sheet);
    QCOMPARE(key, dir.filePath(QStringLiteral("klasse-Loesungen.pdf")));
    QCOMPARE(entries(dir.path()), (QStringList{"klasse-Loesungen.pdf", "klasse.pdf"}));
    QCOMPARE(pdfPages(sheet), 4);
    QCOMPARE(pdfPages(key), 1);

    // The same as the worksheet writer makes from the options the dialog stands for.
    SheetOptions expected;
    expected.seed = 2026;
    expected.count = 4;
    expected.lowestLevel = levels.front();
    expected.highestLevel = levels[levels.size() / 2];
    expected.riddlesPerTask = 9;
    expected.headerBand = true;
    expected.title = "Klasse 4b";
    QTemporaryDir other;
    expected.output = other.filePath(QStringLiteral("s.pdf")).toStdString();
    expected.answerFile = other.filePath(QStringLiteral("l.pdf")).toStdString();
    QCOMPARE(writeWorksheetFiles(expected, [](std::uint64_t) { return true; }).kind,
             WorksheetFilesEnd::written);
    const QString text = pdfText(sheet);
    QVERIFY(text.contains(QStringLiteral("Klasse 4b")));
    QVERIFY(text.contains(QStringLiteral("Startwert 2026")));
    QCOMPARE(text, pdfText(QString::fromStdString(expected.output)));
    QCOMPARE(pdfText(key), pdfText(QString::fromStdString(expected.answerFile)));
}

void WorksheetDialogTest::cancelLeavesNothingBehind() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WorksheetDialog dialog(5, nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(20000);
    findControl<QLineEdit>(dialog, "file")->setText(dir.filePath(QStringLiteral("viele.pdf")));
    dialog.show();
    // Mid-way, while the writer hands the events on: once pages are done and the temporary
    // file is there.
    bool cancelled = false;
    QStringList midWay;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || progress->value() <= 20) return;
        midWay = entries(dir.path());
        progress->cancel();
        cancelled = true;
        watch.stop();
    });
    watch.start(10);
    dialog.accept();
    QCOMPARE(midWay.size(), 1);
    QVERIFY(midWay.front().startsWith(QStringLiteral(".viele.pdf.")));
    QVERIFY(cancelled);
    QVERIFY(dialog.isVisible());  // still open: the teacher may change something and try again
    QCOMPARE(entries(dir.path()), QStringList());
}

void WorksheetDialogTest::refusesARangeWithoutTasks() {
    const std::vector<int> levels = reachableLevels();
    int missing = 0;
    for (int level = 1; level <= logic::kGuessing && missing == 0; ++level)
        if (!std::binary_search(levels.begin(), levels.end(), level)) missing = level;
    if (missing == 0) QSKIP("every level has tasks");
    QTemporaryDir dir;
    WorksheetDialog dialog(5, nullptr);
    findControl<QSpinBox>(dialog, "lowestLevel")->setValue(missing);
    findControl<QSpinBox>(dialog, "highestLevel")->setValue(missing);
    findControl<QLineEdit>(dialog, "file")->setText(dir.filePath(QStringLiteral("k.pdf")));
    dialog.show();
    QString said;
    onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        said = box->text();
        box->accept();
    });
    dialog.accept();
    QVERIFY(said.startsWith(QStringLiteral("Keine Aufgabe hat eine Stufe von %1 bis %1").arg(missing)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(entries(dir.path()), QStringList());
}

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
