// "Arbeitsblätter…": reached from the window by key and context menu, its fields kept between
// openings, filled in as a teacher would; it runs quadrelo-sheets and its PDF is the one the
// program writes for the same options; it asks before replacing a file, says where the files are,
// and a run ended midway leaves the old files as they were.
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "app/announcer.h"
#include "app/labelled_form.h"
#include "app/qt_german.h"
#include "app/sheets_program.h"
#include "app/tfquadrelo.h"
#include "app/worksheet_dialog.h"
#include "app/worksheet_ear.h"
#include "cli/sheet_command.h"
#include "levels/level_draw.h"
#include "logic/techniques.h"
#include "tests/ui/form_controls.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_texts.h"

namespace {

// Runs the external pdftotext, whose last argument "-" sends the text to standard output. A
// timeout or a non-zero exit code gives an empty string instead of a test failure, so callers
// first check for a text or page count they expect before they compare two results.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(waitMs(60000)) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext closes each page with a form feed, so the form feeds in the text are the page count: a
// sheet of four pages gives 4. A PDF that could not be read gives 0, which no test here accepts.
int pdfPages(const QString& pdf) {
    return static_cast<int>(pdfText(pdf).count(QLatin1Char('\f')));
}

// Runs `act` on the next modal window of type T that opens, then goes on.
template <typename T>
void onNextModal(std::function<void(T*)> act) {
    // Polls because a modal window runs its own event loop and keeps the caller waiting inside it:
    // the timer still fires there. It must therefore be armed before the click or key that opens
    // the window. Modal windows of another type are passed over until a T is the active one.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, since `act` may handle events itself and a further tick
            // would run it a second time. deleteLater instead of delete, because the function
            // being executed belongs to this timer's connection.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}

// Answers the message boxes as they open, in turn, each with its button of `buttons` (nullptr: its
// default answer); keeps their texts in `said`.
// Answers the next message boxes with `buttons` (nothing: the default), their texts into `said`
// and, where given, what a screen reader hears of each into `heard`.
void answerBoxes(QStringList* said, QList<const char*> buttons, QStringList* heard = nullptr) {
    // The timer goes on after this function returns, so `said` and `heard` must outlive the last
    // box answered; the tests pass locals that live until the blocking call is over.
    auto* timer = new QTimer;
    // Shared, so that the timer's function can remember the last box from one tick to the next.
    // The QPointer becomes null when that box is destroyed, so a later box that happens to get the
    // same address still counts as new.
    auto answered = std::make_shared<QPointer<QMessageBox>>();
    QObject::connect(timer, &QTimer::timeout, [timer, said, buttons, answered, heard] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box that is still the active modal window at the next tick would otherwise have its
        // text recorded twice and use up the answer meant for the following box.
        if (!box || !box->isVisible() || *answered == box) return;
        *answered = box;
        said->append(box->text());
        if (heard) {
            // "qt_msgbox_label" is the name Qt gives the label inside a QMessageBox that shows its
            // text. An accessible name on it replaces the visible text for a screen reader;
            // without one the text itself is what is heard.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            heard->append(label && !label->accessibleName().isEmpty() ? label->accessibleName()
                                                                      : box->text());
        }
        // The number of texts so far picks the answer, so `said` must be empty when answerBoxes is
        // called. With {"replace", nullptr} the first box makes the size 1 and takes entry 0,
        // "replace"; the second makes it 2, takes the null entry, stops the timer and is accepted.
        const char* button = buttons.value(said->size() - 1);
        if (said->size() >= buttons.size()) {
            timer->stop();
            timer->deleteLater();
        }
        if (button)
            QTest::mouseClick(findControl<QPushButton>(*box, button), Qt::LeftButton);
        else
            box->accept();
    });
    timer->start(10);
}

// Hidden entries are included so that temporary files whose names begin with a dot show up too.
// QDir sorts by name, and "-" comes before ".", which is why the tests expect
// "klasse-Loesungen.pdf" ahead of "klasse.pdf".
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A file that cannot be opened reads as empty. The tests compare with texts that are not empty, so
// a missing file fails them just as a changed one does.
QString contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// QVERIFY leaves this helper alone, not the test that called it, though the test is still marked
// as failed. The bytes are on disk once the function returns, because the QFile closes as it goes
// out of scope.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What the process holds that a writer of files could change: the handlers of the signals that
// end a program, the blocked signals and the umask.
struct ProcessState {
    std::vector<void (*)(int)> handlers;
    bool blocked = false;
    mode_t mask = 0;

    // Takes a snapshot without changing anything, so that two of them, one before and one after a
    // run of the dialog, can be compared with ==.
    static ProcessState now() {
        ProcessState state;
        for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGXFSZ}) {
            struct sigaction action {};
            // With a null new action sigaction just reports the current one. The handlers are
            // appended in the order of the list, so equal positions in two snapshots mean the same
            // signal.
            sigaction(signalNumber, nullptr, &action);
            state.handlers.push_back(action.sa_handler);
        }
        sigset_t set;
        // A null set makes sigprocmask ignore its first argument and just report the mask. SIGTERM
        // alone is then looked up in it, so `blocked` says nothing about the other signals.
        sigprocmask(SIG_BLOCK, nullptr, &set);
        state.blocked = sigismember(&set, SIGTERM) == 1;
        // The umask can be read only by setting it, so it is set to 0 for a moment and put back by
        // the next call. The two calls belong together: without the second, files created later
        // would get wider permissions.
        state.mask = umask(0);
        umask(state.mask);
        return state;
    }
    bool operator==(const ProcessState&) const = default;
};

// The counter lives inside the returned function, so seedsFrom(7) gives 7, then 8, and so on. That
// makes the seeds a dialog shows predictable, and each test starts its own sequence.
std::function<std::uint32_t()> seedsFrom(std::uint32_t first) {
    return [next = first]() mutable { return next++; };
}

}  // namespace

// The class has no members shared between its tests. Qt Test runs the slots in the order they are
// declared, so qtSpeaksGerman, which installs Qt's translations for the whole process, comes after
// the others. Where a call blocks in a modal window, the test arms its timers beforehand and
// checks what they recorded afterwards.
class WorksheetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void reachedByKeyAndMenuKeepingItsFields();
    void labelsNameTheirFieldsInTabOrder();
    void aFieldAddedToAFormIsNamedByItsLabel();
    void aNewChoiceIsSpokenWithItsLabel();
    void theEarGetsNoMarksToSpell();
    void theProgramReadsTheDialogsChoices();
    void progressMovesAtMostOnceASecond();
    void everyFieldHasATooltipAndMnemonicsDiffer();
    void theSetCodeAndTheFieldsFollowEachOther();
    void writesThroughTheSheetsProgram();
    void asksBeforeReplacing();
    void endedMidwayLeavesTheOldFiles();
    void showsTheProgramsMessage();
    void bandsSetTheLevelsAndFewSudokusAreTold();
    void defaultsToAFolderThatExists();
    void qtSpeaksGerman();
};

void WorksheetDialogTest::reachedByKeyAndMenuKeepingItsFields() {
    // The window's generator refers to this variable, so it is declared before the window and
    // outlives it. The start value is above 2147483647, the largest signed 32-bit number, so a
    // seed handled as a signed int on its way to the field would show up negative.
    std::uint32_t nextSeed = 4000000000u;
    Tfquadrelo form([&nextSeed] { return nextSeed++; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, waitMs()));
    auto* print = findControl<QPushButton>(form, "Button1");
    QVERIFY(print->toolTip().contains(QStringLiteral("Strg+Umschalt+P")));
    // With this policy Qt builds the context menu from the button's own actions. The test can
    // therefore check the action and trigger it further down instead of opening a menu on screen.
    QCOMPARE(print->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(print->actions().size(), 1);
    QCOMPARE(print->actions().front()->text(), QStringLiteral("Arbeitsblätter…"));

    // Read after the window is built, so that seeds the window may have drawn for itself are
    // already counted. What is left is the seed the dialog is expected to draw when it opens.
    const std::uint32_t expected = nextSeed;
    QString shownSeed;
    onNextModal<WorksheetDialog>([&](WorksheetDialog* dialog) {
        shownSeed = findControl<QLineEdit>(*dialog, "seed")->text();
        findControl<QSpinBox>(*dialog, "count")->setValue(12);
        findControl<QSpinBox>(*dialog, "riddles")->setValue(9);
        findControl<QLineEdit>(*dialog, "title")->setText(QStringLiteral("Klasse 4b"));
        findControl<QComboBox>(*dialog, "answerKey")->setCurrentIndex(2);
        findControl<QLineEdit>(*dialog, "file")->setText(QStringLiteral("/tmp/klasse-4b.pdf"));
        dialog->reject();
    });
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // The text is filled in by the modal handler, so waiting for it also waits until the dialog
    // has opened. The handler leaves by reject(), which shows that the fields are kept even when
    // the dialog is cancelled.
    QTRY_VERIFY_WITH_TIMEOUT(!shownSeed.isEmpty(), waitMs());
    QCOMPARE(shownSeed, QString::number(expected));

    // Opened again, by the menu's command this time: everything as it was left, the seed too.
    QStringList kept;
    onNextModal<WorksheetDialog>([&](WorksheetDialog* dialog) {
        kept << findControl<QLineEdit>(*dialog, "seed")->text()
             << QString::number(findControl<QSpinBox>(*dialog, "count")->value())
             << QString::number(findControl<QSpinBox>(*dialog, "riddles")->value())
             << findControl<QLineEdit>(*dialog, "title")->text()
             << QString::number(findControl<QComboBox>(*dialog, "answerKey")->currentIndex())
             << findControl<QLineEdit>(*dialog, "file")->text();
        // Drawing a new seed shows how far the generator has moved. It must give the first
        // opening's seed plus 1; a second opening that had drawn one unnoticed would make it plus
        // 2.
        QTest::mouseClick(findControl<QPushButton>(*dialog, "newSeed"), Qt::LeftButton);
        kept << findControl<QLineEdit>(*dialog, "seed")->text();
        dialog->reject();
    });
    print->actions().front()->trigger();
    // Seven entries: the six fields as they were left, then the newly drawn seed.
    QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 7, waitMs());
    QCOMPARE(kept, (QStringList{QString::number(expected), "12", "9", "Klasse 4b", "2", "/tmp/klasse-4b.pdf",
                                QString::number(expected + 1)}));
}

void WorksheetDialogTest::labelsNameTheirFieldsInTabOrder() {
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitMs()));
    QStringList named;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy()) named << label->buddy()->objectName();
    for (const char* field : {"count", "levelBand", "lowestLevel", "highestLevel", "riddles", "riddleGrade",
                              "topicRechnen", "answerKey", "title", "seed", "setCode", "file"}) {
        QVERIFY2(named.contains(QLatin1String(field)), field);
        QVERIFY2(!findControl<QWidget>(dialog, field)->accessibleName().isEmpty(), field);
    }
    // Tab walks the fields top to bottom, then to the file dialog's button and "Erstellen".
    dialog.activateWindow();
    // Keyboard focus exists only in the active window, so without this wait focusWidget() could be
    // null or belong elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitMs()));
    QStringList order;
    // Nineteen rounds for the nineteen names expected below. Each round records the focus before
    // it presses Tab, so the first name is the field that has the focus when the dialog opens.
    for (int i = 0; i < 19; ++i) {
        QWidget* focused = QApplication::focusWidget();
        // A spin box's text field holds the focus for it.
        while (focused && focused->objectName().startsWith(QLatin1String("qt_")))
            focused = focused->parentWidget();
        order << (focused ? focused->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order,
             (QStringList{"count", "levelBand", "lowestLevel", "highestLevel", "riddles", "riddleGrade",
                          "topicRechnen", "topicGeometrie", "topicSprache", "topicNatur", "topicKultur",
                          "seed", "newSeed", "setCode", "answerKey", "title", "file", "browse", "make"}));
    // Still the default, so walking through the fields with Tab has changed no value here.
    QCOMPARE(findControl<QSpinBox>(dialog, "count")->value(), 28);
}

// Every row of the dialog's form, whatever it holds: its label is the buddy of the row's first
// field, which a screen reader names by the label's words, and describes by its tooltip.
void WorksheetDialogTest::aFieldAddedToAFormIsNamedByItsLabel() {
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    // Keeps the loop from passing because it found next to nothing to check.
    QVERIFY(form->rowCount() >= 10);
    for (int row = 0; row < form->rowCount(); ++row) {
        // The note under the levels spans its row and names nothing.
        if (form->itemAt(row, QFormLayout::SpanningRole)) continue;
        auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QVERIFY(label && label->buddy());
        QString words = label->text();
        // The label's text carries a mnemonic mark and a colon that the spoken name leaves out:
        // "Sch&wierigkeit:" becomes "Schwierigkeit".
        words.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
        QWidget* field = label->buddy();
        // Just the label's first word has to match, since the spoken name may go on differently.
        // The row of topics is the exception: its first field is a check box that names itself
        // "Thema ...".
        QVERIFY2(field->accessibleName().startsWith(words.section(QLatin1Char(' '), 0, 0)) ||
                     field->accessibleName().startsWith(QStringLiteral("Thema ")),
                 qPrintable(words + " / " + field->accessibleName()));
        QVERIFY2(!field->accessibleDescription().isEmpty(), qPrintable(words));
    }
    QCOMPARE(findControl<QComboBox>(dialog, "answerKey")->accessibleName(), QStringLiteral("Lösungen"));

    // A row added the way the dialog adds its own, a combo box after a text label, and one in a
    // layout beside a button: named without more code.
    QWidget window;
    QFormLayout added(&window);
    auto* levels = new QComboBox(&window);
    added.addRow(QStringLiteral("Sch&wierigkeit:"), levels);
    auto* row = new QHBoxLayout;
    // A plain label standing before the field in the row's layout. It must be passed over, so that
    // the line edit after it gets the name and becomes the buddy.
    auto* plain = new QLabel(QStringLiteral("nur Text"), &window);
    auto* edit = new QLineEdit(&window);
    row->addWidget(plain);
    row->addWidget(edit);
    row->addWidget(new QPushButton(QStringLiteral("…"), &window));
    added.addRow(QStringLiteral("&Name:"), row);
    auto* own = new QSpinBox(&window);
    // A name set by hand before the call has to survive it; the label's word "Zahl" must not
    // replace it.
    own->setAccessibleName(QStringLiteral("Eigener Name"));
    added.addRow(QStringLiteral("&Zahl:"), own);
    nameFieldsByTheirLabels(added);
    QCOMPARE(levels->accessibleName(), QStringLiteral("Schwierigkeit"));
    QCOMPARE(edit->accessibleName(), QStringLiteral("Name"));
    // Qt makes a widget the buddy of its row's label by itself, but not a field that sits in a
    // layout, so this link has to come from nameFieldsByTheirLabels.
    QCOMPARE(qobject_cast<QLabel*>(added.itemAt(1, QFormLayout::LabelRole)->widget())->buddy(), edit);
    QCOMPARE(own->accessibleName(), QStringLiteral("Eigener Name"));
    // Read in place of the field's name, the label says the field's own.
    QCOMPARE(qobject_cast<QLabel*>(added.itemAt(2, QFormLayout::LabelRole)->widget())->accessibleName(),
             QStringLiteral("Eigener Name"));
}

// The arrow keys on a combo box change its choice with no focus change for a screen reader to
// speak: the dialog says the field and the new choice; a choice set without the focus is not said.
void WorksheetDialogTest::aNewChoiceIsSpokenWithItsLabel() {
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitMs()));
    auto* announcer = dialog.findChild<Announcer*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QStringList said;
    connect(announcer, &Announcer::announced, &dialog, [&said](const QString& text) { said << text; });
    auto* answers = findControl<QComboBox>(dialog, "answerKey");
    // Fixes the starting point without the focus: nothing may be said yet, and the two Down keys
    // below then lead to choices 1 and 2.
    answers->setCurrentIndex(0);
    QVERIFY(said.isEmpty());
    answers->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(answers->hasFocus(), waitMs());
    QTest::keyClick(answers, Qt::Key_Down);
    // The whole list is compared, not just its last entry, so a choice spoken twice fails as well.
    QCOMPARE(said, QStringList{QStringLiteral("Lösungen, angehängt")});
    QTest::keyClick(answers, Qt::Key_Down);
    QCOMPARE(said.last(), QStringLiteral("Lösungen, als eigene Datei"));
    for (const QString& text : said)
        for (const QChar mark : {u':', u';', u'"', u'„', u'“'})
            QVERIFY2(!text.contains(mark), qPrintable(text));
}

// What the dialog gives a screen reader holds none of the marks it spells out at its default
// punctuation level: names and descriptions, every choice as said, the result with its paths;
// and a dialog shown again does not say its last text again.
void WorksheetDialogTest::theEarGetsNoMarksToSpell() {
    const auto spellsNothing = [](const QString& text) {
        for (const QChar mark : {u':', u';', u'/', u'(', u')', u'"', u'\'', u'„', u'“', u'”'})
            if (text.contains(mark)) return false;
        return true;
    };
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString what = widget->objectName() + QStringLiteral(" / ") + widget->accessibleName() +
                             QStringLiteral(" / ") + widget->accessibleDescription();
        QVERIFY2(spellsNothing(widget->accessibleName()), qPrintable(what));
        QVERIFY2(spellsNothing(widget->accessibleDescription()), qPrintable(what));
    }
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) {
            // spokenChoice reads the box's current choice, so each entry has to be selected in
            // turn.
            box->setCurrentIndex(i);
            QVERIFY2(spellsNothing(spokenChoice(*box)), qPrintable(spokenChoice(*box)));
        }
    auto* band = findControl<QComboBox>(dialog, "levelBand");
    band->setCurrentIndex(0);
    QVERIFY2(band->currentText().contains(QLatin1Char('(')), "the visible choice keeps its brackets");

    SheetOptions written;
    // The paths hold what must be turned into words: slashes, a colon and a space. "/tmp/Klasse
    // 5a/Woche: 3.pdf" has to be heard as the file "Woche, 3.pdf" in "Ordner tmp, Klasse 5a".
    written.count = 28;
    written.output = "/tmp/Klasse 5a/Woche: 3.pdf";
    written.answerFile = "/tmp/Klasse 5a/Woche: 3-Loesungen.pdf";
    const QString said = spokenWritten(written);
    QVERIFY2(spellsNothing(said), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Woche, 3.pdf")) &&
                 said.contains(QStringLiteral("Ordner tmp, Klasse 5a")),
             qPrintable(said));

    auto* announcer = dialog.findChild<Announcer*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    dialog.show();
    // Qt shows a child again together with its parent unless the child was hidden explicitly.
    // Hiding and showing the dialog below therefore fails the test if the dialog leaves the
    // announcer as it was.
    announcer->show();  // as a said text leaves it
    dialog.hide();
    dialog.show();
    QVERIFY2(announcer->isHidden(), "the last text is not shown to a screen reader again");
}

// Whatever the dialog's fields hold, the command line it runs, read back by quadrelo-sheets' own
// parser, gives the options the dialog chose.
void WorksheetDialogTest::theProgramReadsTheDialogsChoices() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<int> levels = reachableLevels();
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    // The counter doubles as the index of the answer key, so its three choices are each tried: 0
    // with the defaults, 1 and 2 with the other fields moved.
    for (int key = 0; key < 3; ++key) {
        const bool shaped = key > 0;  // the defaults first, then every field moved
        findControl<QSpinBox>(dialog, "count")->setValue(shaped ? 12 : 28);
        findControl<QSpinBox>(dialog, "highestLevel")
            ->setValue(shaped ? levels[levels.size() / 2] : levels.back());
        findControl<QSpinBox>(dialog, "lowestLevel")->setValue(shaped ? levels[1] : 1);
        findControl<QSpinBox>(dialog, "riddles")->setValue(shaped ? 9 : 0);
        findControl<QSpinBox>(dialog, "riddleGrade")->setValue(shaped ? 5 : 0);
        findControl<QCheckBox>(dialog, "topicNatur")->setChecked(!shaped);
        findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(key);
        // A title starting with a dash could be taken for an option, and the colon, quotes and
        // umlaut have to come through unchanged too.
        findControl<QLineEdit>(dialog, "title")
            ->setText(shaped ? QStringLiteral("-4b: „Brüche“") : QString());
        // 4294967295 is 2^32 - 1, the largest value of an unsigned 32-bit number, and 0 the
        // smallest, so both ends of the range make the round trip.
        findControl<QLineEdit>(dialog, "seed")
            ->setText(shaped ? QStringLiteral("4294967295") : QStringLiteral("0"));
        // The path holds spaces and a "-o" inside the file name, which must stay one argument.
        // Nothing is written here, so the folder need not exist.
        findControl<QLineEdit>(dialog, "file")
            ->setText(dir.filePath(QStringLiteral("Klasse 4b/Satz -o.pdf")));
        QString problem;
        const std::optional<SheetOptions> chosen = dialog.options(&problem);
        QVERIFY2(chosen, qPrintable(problem));
        std::vector<std::string> arguments = sheetArguments(*chosen);
        std::vector<const char*> argv{"quadrelo-sheets"};
        // argv holds pointers into these strings, so `arguments` must stay alive and unchanged
        // until parseSheetCommand has returned.
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        const SheetCommand read = parseSheetCommand(static_cast<int>(argv.size()), argv.data());
        QVERIFY2(read.options, read.err.c_str());
        QVERIFY2(*read.options == *chosen, qPrintable(QString::number(key)));
    }
}

// Each value the progress bar takes is an event for a screen reader: a set of many pages moves it
// at most once a second (and at its end), not once a page.
void WorksheetDialogTest::progressMovesAtMostOnceASecond() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WorksheetDialog dialog(seedsFrom(5), nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(300);
    findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(0);
    findControl<QLineEdit>(dialog, "file")->setText(dir.filePath(QStringLiteral("viele.pdf")));
    dialog.show();
    QList<qint64> moves;
    // Started before the click, so the time measured covers the whole run and the limit worked out
    // from it is not too tight.
    QElapsedTimer clock;
    clock.start();
    onNextModal<QProgressDialog>([&](QProgressDialog* progress) {
        auto* bar = progress->findChild<QProgressBar*>();
        QVERIFY(bar);
        // The progress dialog is the connection's context, so the connection ends with it. Values
        // of 0 are left out: they are the bar's start, not a move.
        connect(bar, &QProgressBar::valueChanged, progress, [&](int value) {
            if (value > 0) moves << clock.elapsed();
        });
    });
    QStringList told;
    answerBoxes(&told, {nullptr});
    QTest::mouseClick(findControl<QPushButton>(dialog, "make"), Qt::LeftButton);
    QCOMPARE(told.size(), 1);
    QVERIFY2(!moves.isEmpty(), "the bar moved");
    // One move for each full second and two more, for the first and the last. A run of 3.4 seconds
    // gives 3400 / 1000 = 3, so at most 5 moves.
    QVERIFY2(moves.size() <= clock.elapsed() / 1000 + 2, qPrintable(QString::number(moves.size())));
    // The last gap is deliberately outside the loop, because the bar may jump to its end at any
    // time: with four moves the gaps 0-1 and 1-2 are checked, 2-3 is not. The 50 ms allow for
    // inexact timing.
    for (qsizetype i = 2; i < moves.size(); ++i)
        QVERIFY(moves[i - 1] - moves[i - 2] >= 1000 - 50);
}

void WorksheetDialogTest::everyFieldHasATooltipAndMnemonicsDiffer() {
    WorksheetDialog dialog(seedsFrom(7), nullptr);
    for (QWidget* field : dialog.findChildren<QWidget*>()) {
        // A spin box holds a line edit of its own, which is skipped because the tooltip is asked
        // of the spin box. "cancel" is the one push button that may go without.
        const bool control =
            qobject_cast<QSpinBox*>(field) || qobject_cast<QComboBox*>(field) ||
            (qobject_cast<QLineEdit*>(field) && !qobject_cast<QSpinBox*>(field->parentWidget())) ||
            (qobject_cast<QPushButton*>(field) && field->objectName() != "cancel");
        if (control) QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
    }
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    QMap<QChar, QString> letters;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) continue;
        // Lower case, because Alt with a letter is the same shortcut whichever case the label
        // writes it in. Labels and buttons, check boxes among them, share one map, since they
        // compete for the same keys.
        const QChar letter = text.at(at + 1).toLower();
        QVERIFY2(
            !letters.contains(letter),
            qPrintable(QStringLiteral("Alt+%1: %2 and %3").arg(letter).arg(letters.value(letter), text)));
        letters.insert(letter, text);
    }
    // Guards against a pass in which hardly any mnemonics were found.
    QVERIFY(letters.size() >= 10);
}

void WorksheetDialogTest::theSetCodeAndTheFieldsFollowEachOther() {
    WorksheetDialog dialog(seedsFrom(2026), nullptr);
    auto* code = findControl<QLineEdit>(dialog, "setCode");
    QCOMPARE(code->text(), QStringLiteral("2026/28/S1-27"));
    findControl<QSpinBox>(dialog, "riddles")->setValue(12);
    QCOMPARE(code->text(), QStringLiteral("2026/28/S1-27/R12"));

    const std::vector<int> levels = reachableLevels();
    const QString typed = QStringLiteral("7/5/S%1/R9").arg(levels.front());
    code->setText(typed);
    // setText does not emit editingFinished, which comes from Return or from leaving the field, so
    // the test emits it to have the typed code taken over.
    emit code->editingFinished();
    QCOMPARE(findControl<QLineEdit>(dialog, "seed")->text(), QStringLiteral("7"));
    QCOMPARE(findControl<QSpinBox>(dialog, "count")->value(), 5);
    QCOMPARE(findControl<QSpinBox>(dialog, "lowestLevel")->value(), levels.front());
    QCOMPARE(findControl<QSpinBox>(dialog, "highestLevel")->value(), levels.front());
    QCOMPARE(findControl<QSpinBox>(dialog, "riddles")->value(), 9);
    QCOMPARE(code->text(), typed);

    // The riddles for a class: the grade and the topics travel in the code too.
    findControl<QSpinBox>(dialog, "riddleGrade")->setValue(7);
    QCOMPARE(code->text(), typed + QStringLiteral("/K7"));
    for (const char* topic : {"topicGeometrie", "topicSprache", "topicKultur"})
        findControl<QCheckBox>(dialog, topic)->setChecked(false);
    QCOMPARE(code->text(), typed + QStringLiteral("/K7/Trechnen+natur"));
    code->setText(QStringLiteral("7/5/K3/Tkultur+sprache"));
    emit code->editingFinished();
    QCOMPARE(findControl<QSpinBox>(dialog, "riddleGrade")->value(), 3);
    // The code typed has no R part, and that means no riddles: the 9 from before must not stay
    // behind.
    QCOMPARE(findControl<QSpinBox>(dialog, "riddles")->value(), 0);
    QStringList checked;
    for (const char* topic : {"topicRechnen", "topicGeometrie", "topicSprache", "topicNatur", "topicKultur"})
        if (findControl<QCheckBox>(dialog, topic)->isChecked()) checked << QLatin1String(topic);
    QCOMPARE(checked, (QStringList{"topicSprache", "topicKultur"}));
    // The topics were typed as kultur+sprache; the field shows them again in the dialog's own
    // order, so one choice has one code.
    QCOMPARE(code->text(), QStringLiteral("7/5/K3/Tsprache+kultur"));
}

void WorksheetDialogTest::writesThroughTheSheetsProgram() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("klasse.pdf"));
    const std::vector<int> levels = reachableLevels();
    const int highest = levels[levels.size() / 2];
    WorksheetDialog dialog(seedsFrom(1234), nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(4);
    findControl<QSpinBox>(dialog, "lowestLevel")->setValue(levels.front());
    findControl<QSpinBox>(dialog, "highestLevel")->setValue(highest);
    findControl<QSpinBox>(dialog, "riddles")->setValue(9);
    findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(2);
    findControl<QLineEdit>(dialog, "title")->setText(QStringLiteral("Klasse 4b"));
    findControl<QLineEdit>(dialog, "seed")->setText(QStringLiteral("2026"));
    findControl<QLineEdit>(dialog, "file")->setText(sheet);
    dialog.show();
    // Taken before the run and compared after it: writing the sheets must leave this process's
    // signal handlers, signal mask and umask as they were.
    const ProcessState before = ProcessState::now();
    QStringList told;
    answerBoxes(&told, {nullptr});
    QTest::mouseClick(findControl<QPushButton>(dialog, "make"), Qt::LeftButton);
    QCOMPARE(told.size(), 1);
    const QString said = told.front();
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(ProcessState::now() == before);

    const QString key = WorksheetDialog::answerFileFor(sheet);
    QCOMPARE(key, dir.filePath(QStringLiteral("klasse-Loesungen.pdf")));
    // The exact listing, hidden files included, also shows that no temporary file is left beside
    // the two PDFs.
    QCOMPARE(entries(dir.path()), (QStringList{"klasse-Loesungen.pdf", "klasse.pdf"}));
    QCOMPARE(pdfPages(sheet), 4);
    QCOMPARE(pdfPages(key), 1);
    // Done, and where both files are.
    QVERIFY2(said.contains(QStringLiteral("fertig")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("„%1“").arg(sheet)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("„%1“").arg(key)), qPrintable(said));

    // The same as the program writes from its own command line for these choices.
    QTemporaryDir other;
    QProcess program;
    // The same choices spelled out as arguments and run directly, into another folder. The results
    // are compared by their extracted text, not byte by byte.
    program.start(sheetsProgram(),
                  {"--seed", "2026", "--count", "4", "--stufe",
                   QStringLiteral("%1-%2").arg(levels.front()).arg(highest), "--raetsel", "9", "--titel",
                   "Klasse 4b", "-o", other.filePath("s.pdf"), "--loesungen", other.filePath("l.pdf")});
    QVERIFY(program.waitForFinished(waitMs(60000)));
    QCOMPARE(program.exitCode(), 0);
    const QString text = pdfText(sheet);
    QVERIFY(text.contains(QStringLiteral("Klasse 4b")));
    QVERIFY(text.contains(QStringLiteral("Satz 2026/4/S%1-%2/R9").arg(levels.front()).arg(highest)));
    QCOMPARE(text, pdfText(other.filePath("s.pdf")));
    QCOMPARE(pdfText(key), pdfText(other.filePath("l.pdf")));
}

void WorksheetDialogTest::asksBeforeReplacing() {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("blatt.pdf"));
    const QString key = WorksheetDialog::answerFileFor(sheet);
    // At first just the answer file exists, so the question has to find it even though the sheet
    // itself is new, and name it alone.
    writeFile(key, "alter Schlüssel");
    WorksheetDialog dialog(seedsFrom(3), nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(1);
    findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(2);
    findControl<QLineEdit>(dialog, "file")->setText(sheet);
    dialog.show();

    // Kept: nothing written, the dialog still open.
    QStringList asked;
    answerBoxes(&asked, {"keep"});
    dialog.accept();
    QCOMPARE(asked, QStringList{QStringLiteral("„%1“ existiert bereits. Ersetzen?").arg(key)});
    QVERIFY(dialog.isVisible());
    QCOMPARE(entries(dir.path()), QStringList{"blatt-Loesungen.pdf"});
    QCOMPARE(contents(key), QStringLiteral("alter Schlüssel"));

    // Both there now: one question names both; replaced.
    writeFile(sheet, "altes Blatt");
    // answerBoxes picks its answers by the length of this list, so it must be emptied before it is
    // used again.
    asked.clear();
    QStringList heard;
    answerBoxes(&asked, {"replace", nullptr}, &heard);
    dialog.accept();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.front(), QStringLiteral("„%1“ und „%2“ existieren bereits. Ersetzen?").arg(sheet, key));
    QVERIFY(asked.back().contains(QStringLiteral("fertig")));
    // Heard with the files and their folder in words, nothing to spell.
    const QString folder = QDir(dir.path()).dirName();
    QVERIFY2(heard.front().startsWith(QStringLiteral("Die Datei blatt.pdf im Ordner ")) &&
                 heard.front().contains(QStringLiteral("die Datei blatt-Loesungen.pdf im Ordner ")) &&
                 heard.front().contains(folder) && heard.front().endsWith(QStringLiteral("Ersetzen?")),
             qPrintable(heard.front()));
    for (const QString& text : heard)
        for (const QChar mark : {u':', u';', u'/', u'(', u')', u'„', u'“'})
            QVERIFY2(!text.contains(mark), qPrintable(text));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(pdfPages(sheet), 1);
    QCOMPARE(pdfPages(key), 1);
}

void WorksheetDialogTest::endedMidwayLeavesTheOldFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("viele.pdf"));
    const QString key = WorksheetDialog::answerFileFor(sheet);
    writeFile(sheet, "altes Blatt");
    writeFile(key, "alter Schlüssel");
    WorksheetDialog dialog(seedsFrom(5), nullptr);
    // Large enough for the run to be still going when the watch timer below presses the button.
    findControl<QSpinBox>(dialog, "count")->setValue(20000);
    findControl<QComboBox>(dialog, "answerKey")->setCurrentIndex(2);
    findControl<QLineEdit>(dialog, "file")->setText(sheet);
    dialog.show();
    QStringList asked;
    answerBoxes(&asked, {"replace"});
    // Midway: once pages are done and the program's temporary files are there, "Abbrechen".
    QStringList midWay;
    QTimer watch;
    // This watch and the box answerer run side by side: while the question is open the cast gives
    // null and the watch waits; once pages are counted, it acts.
    connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || progress->value() <= 20) return;
        midWay = entries(dir.path());
        // Stopped before the click, so that a further tick cannot record the folder again or press
        // the button twice.
        watch.stop();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start(10);
    dialog.accept();
    QVERIFY(!asked.isEmpty());
    // The two old files and one temporary file for each. The filter below matches just the
    // sheet's, since the answer file's name has "-Loesungen" before ".pdf".
    QCOMPARE(midWay.size(), 4);
    QVERIFY(midWay.filter(QStringLiteral(".viele.pdf.")).size() == 1);
    QVERIFY(dialog.isVisible());  // still open: the teacher may change something and try again
    QCOMPARE(entries(dir.path()), (QStringList{"viele-Loesungen.pdf", "viele.pdf"}));
    QCOMPARE(contents(sheet), QStringLiteral("altes Blatt"));
    QCOMPARE(contents(key), QStringLiteral("alter Schlüssel"));
}

void WorksheetDialogTest::showsTheProgramsMessage() {
    QTemporaryDir dir;
    WorksheetDialog dialog(seedsFrom(5), nullptr);
    findControl<QSpinBox>(dialog, "count")->setValue(1);
    // The folder "fehlt" is never created, so the program cannot write there and its own message
    // has to reach the teacher.
    const QString missing = dir.filePath(QStringLiteral("fehlt/blatt.pdf"));
    findControl<QLineEdit>(dialog, "file")->setText(missing);
    dialog.show();
    QStringList told, heard;
    answerBoxes(&told, {nullptr}, &heard);
    dialog.accept();
    QCOMPARE(told.size(), 1);
    const QString said = told.front();
    QVERIFY2(said.startsWith(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: ").arg(missing)),
             qPrintable(said));
    // Heard with the path in words.
    QVERIFY2(heard.front().startsWith(QStringLiteral("Die Datei blatt.pdf im Ordner ")) &&
                 heard.front().contains(QStringLiteral(", fehlt kann nicht geschrieben werden, ")),
             qPrintable(heard.front()));
    for (const QChar mark : {u':', u';', u'/', u'„', u'“'})
        QVERIFY2(!heard.front().contains(mark), qPrintable(heard.front()));
    QVERIFY(dialog.isVisible());
}

// A named band sets the levels, levels set by hand show as "eigene Stufen", and a range with fewer
// different Sudokus than the set asks for says so; a level without tasks is refused.
void WorksheetDialogTest::bandsSetTheLevelsAndFewSudokusAreTold() {
    WorksheetDialog dialog(seedsFrom(5), nullptr);
    auto* band = findControl<QComboBox>(dialog, "levelBand");
    auto* lowest = findControl<QSpinBox>(dialog, "lowestLevel");
    auto* highest = findControl<QSpinBox>(dialog, "highestLevel");
    auto* note = findControl<QLabel>(dialog, "levelNote");
    QCOMPARE(band->currentText(), QStringLiteral("sehr leicht bis extrem (Stufen 1 bis 28)"));
    QCOMPARE(std::make_pair(lowest->value(), highest->value()),
             std::make_pair(1, static_cast<int>(logic::kLastRemovingLevel)));

    const int mittel = band->findText(QStringLiteral("mittel (Stufen 6 bis 9)"));
    QVERIFY(mittel >= 0);
    band->setCurrentIndex(mittel);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit band->activated(mittel);
    QCOMPARE(std::make_pair(lowest->value(), highest->value()), std::make_pair(6, 9));
    QVERIFY(findControl<QLineEdit>(dialog, "setCode")->text().contains(QStringLiteral("/S6-9")));
    // From 6-9 the range becomes 3-9, then 3-3, neither of which is a named band; with the lowest
    // level at 1 it is 1-3, which is one again.
    lowest->setValue(3);
    QCOMPARE(band->currentText(), QStringLiteral("eigene Stufen"));
    highest->setValue(3);
    QCOMPARE(band->currentText(), QStringLiteral("eigene Stufen"));
    lowest->setValue(1);
    QCOMPARE(band->currentText(), QStringLiteral("sehr leicht (Stufen 1 bis 3)"));

    auto* count = findControl<QSpinBox>(dialog, "count");
    const int hardest = reachableLevels().back();
    const LevelRange top{hardest, hardest};
    const int different = differentSudokus(top);
    highest->setValue(hardest);
    lowest->setValue(hardest);
    count->setValue(different);
    // isHidden rather than isVisible: the dialog is not shown in this test, so isVisible would be
    // false whether or not the note was meant to appear. Asking for exactly as many Sudokus as
    // exist gives no note; one more does.
    QVERIFY(note->isHidden());
    count->setValue(different + 1);
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QString::fromStdString(fewSudokusNote(top, different, different + 1)));

    const std::vector<int> levels = reachableLevels();
    findControl<QLineEdit>(dialog, "file")->setText(QStringLiteral("/tmp/k.pdf"));
    for (int level = 1; level <= logic::kGuessing; ++level) {
        highest->setValue(level);
        lowest->setValue(level);
        QString problem;
        const bool accepted = dialog.options(&problem).has_value();
        // binary_search needs the levels in ascending order, which the tests also rely on when
        // they take front() as the easiest and back() as the hardest.
        QCOMPARE(accepted, std::binary_search(levels.begin(), levels.end(), level));
        // A single arg() fills both "%1" markers, so level 5 would read "5 bis 5".
        if (!accepted)
            QVERIFY(
                problem.startsWith(QStringLiteral("Keine Aufgabe hat eine Stufe von %1 bis %1").arg(level)));
    }
}

void WorksheetDialogTest::defaultsToAFolderThatExists() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString withoutDocuments = WorksheetDialog::defaultFolder();
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString withDocuments = WorksheetDialog::defaultFolder();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // later tests with a HOME that has been deleted.
    qputenv("HOME", oldHome);
    QCOMPARE(withoutDocuments, home.path());
    QCOMPARE(withDocuments, documents);
}

void WorksheetDialogTest::qtSpeaksGerman() {
    // Skipped rather than failed where the translation files are missing, since they come with the
    // Qt installation and not with the program.
    if (!installQtGerman(*QCoreApplication::instance())) QSKIP("Qt's German translations are not installed");
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText),
             QStringLiteral("Strg+Umschalt+P"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
}

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
