// Undo and redo of the work field through the window's keys, and the window's robustness: black
// text on white under a dark desktop palette, and "Abbruch" offered only while a search runs its
// steps, never behind a box.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/tfquadrelo.h"
#include "rules/rule_check.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr std::uint32_t kSeed = 1;

// Counts the events of one kind that reach a widget.
class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : type_(type) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_ ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type_;
};

// What a text area of the window looks like: its paper (the most frequent colour) and how many
// of its pixels are ink dark enough to read as black.
struct TextArea {
    QColor paper;
    int blackInk = 0;
};

TextArea readTextArea(const QImage& image, QRect area) {
    QHash<QRgb, int> frequency;
    TextArea text;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            ++frequency[colour.rgb()];
            text.blackInk += std::max({colour.red(), colour.green(), colour.blue()}) < 100 ? 1 : 0;
        }
    }
    QRgb paper = 0;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it)
        if (it.value() > frequency.value(paper)) paper = it.key();
    text.paper = QColor(paper);
    return text;
}

QPalette darkDesktopPalette() {
    QPalette dark;
    const QColor ground(0x20, 0x20, 0x20), field(0x18, 0x18, 0x18), face(0x35, 0x35, 0x35),
        light(0xE8, 0xE8, 0xE8);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::Base, field);
    dark.setColor(QPalette::AlternateBase, face);
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}

}  // namespace

class UndoAndRobustnessTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void undoAndRedoStepThroughEveryCommand();
    void undoKeysActWhereverTheFocusIsButInTextFields_data();
    void undoKeysActWhereverTheFocusIsButInTextFields();
    void undoClosesThePopupOverTheChangedCell();
    void eraseKeyIsOneStep_data();
    void eraseKeyIsOneStep();
    void changesOfNothingLeaveNoStep();
    void newTaskStartsAFreshHistory();
    void nothingUndoesWhileASearchRuns();

    void darkDesktopPaletteKeepsBlackTextOnWhite();
    void abortShowsOnlyWhileStepsRun_data();
    void abortShowsOnlyWhileStepsRun();
    void abortHidesOnceTheSearchReturns_data();
    void abortHidesOnceTheSearchReturns();

private:
    void openWindow();
    const CellGrid& work() const { return form->workField(); }
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(*form, k, modifiers); }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redoByY() { key(Qt::Key_Y, Qt::ControlModifier); }
    void redoByShiftZ() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void enterIntoCell(int column, int row, const QString& text) {
        ::enterIntoCell(*form, column, row, text);
    }
    void enterAll(const QStringList& entries) { enterEntries(*form, entries); }
    bool solverButtonsEnabled() const {
        return control<QWidget>("p1d4")->isEnabled() && control<QWidget>("p1d3")->isEnabled();
    }
};

void UndoAndRobustnessTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);
    openWindow();
}

void UndoAndRobustnessTest::openWindow() {
    form = std::make_unique<Tfquadrelo>([] { return kSeed; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
}

// A whole game's commands, then all of them taken back one by one and put back again: each key
// restores the grid of its step exactly and repaints the board at once, so the solver buttons
// follow; the status line keeps the last command's text throughout.
void UndoAndRobustnessTest::undoAndRedoStepThroughEveryCommand() {
    click("p1d12");
    const CellGrid task = form->taskGrid();
    std::vector<CellGrid> steps = {work()};
    for (int i = 0; i < CellGrid::kCells; ++i) {
        if (task.at(i).empty()) continue;
        enterIntoCell(columnOf(i) + 1, rowOf(i) + 1, QString::fromStdString(task.at(i)));
        steps.push_back(work());
    }
    for (const char* command : {"p1d5", "p1d4", "p1d3"}) {
        click(command);
        QVERIFY2(work() != steps.back(), command);
        steps.push_back(work());
    }
    const QString finalStatus = status();
    QVERIFY(finalStatus.startsWith(QStringLiteral(" Lösung gefunden (")));

    EventCounter paints(control<QWidget>("pb4"), QEvent::Paint);
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        const int paintsBefore = paints.count;
        undo();
        QCOMPARE(work(), steps[i - 1]);
        QVERIFY2(paints.count > paintsBefore, "the board is repainted at once");
        QCOMPARE(solverButtonsEnabled(), givensAnswered(task, work()));
    }
    undo();
    QCOMPARE(work(), steps.front());
    QCOMPARE(status(), finalStatus);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const int paintsBefore = paints.count;
        i % 2 ? redoByY() : redoByShiftZ();
        QCOMPARE(work(), steps[i]);
        QVERIFY(paints.count > paintsBefore);
        QCOMPARE(solverButtonsEnabled(), givensAnswered(task, work()));
    }
    redoByY();
    QCOMPARE(work(), steps.back());
    QCOMPARE(status(), finalStatus);
}

void UndoAndRobustnessTest::undoKeysActWhereverTheFocusIsButInTextFields_data() {
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<bool>("popupShown");
    // The undo takes back E5; a popup over A1 stays open, its text still A1's.
    QTest::addColumn<QByteArray>("focusAfter");
    QTest::addRow("board") << QByteArray("pb4") << false << QByteArray("pb4");
    QTest::addRow("a button") << QByteArray("p1d5") << false << QByteArray("p1d5");
    QTest::addRow("a check box") << QByteArray("p1cb1") << false << QByteArray("p1cb1");
    QTest::addRow("the commit button") << QByteArray("D8") << true << QByteArray("D8");
    QTest::addRow("the riddle list") << QByteArray("Memo1") << false << QByteArray("Memo1");
    QTest::addRow("the entry field") << QByteArray("Edit3") << true << QByteArray("Edit3");
}

void UndoAndRobustnessTest::undoKeysActWhereverTheFocusIsButInTextFields() {
    QFETCH(QByteArray, focus);
    QFETCH(bool, popupShown);
    QFETCH(QByteArray, focusAfter);
    enterIntoCell(5, 5, "5");
    if (popupShown) pressCell(*form, 1, 1);
    auto* focused = control<QWidget>(focus.constData());
    focused->setFocus();
    const bool ownUndo = focus == "Memo1" || focus == "Edit3";
    if (ownUndo) QTest::keyClicks(focused, "ab");
    const auto focusedText = [&] {
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) return edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) return memo->toPlainText();
        return QString();
    };
    const QString typed = focusedText();

    undo();
    QCOMPARE(work().cell(4, 4), ownUndo ? std::string("5") : std::string());
    if (ownUndo) QVERIFY2(focusedText() != typed, "the text field takes back its own typing");
    redoByY();
    redoByShiftZ();
    QCOMPARE(work().cell(4, 4), std::string("5"));
    undo();
    redoByShiftZ();
    QCOMPARE(work().cell(4, 4), std::string("5"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(focusAfter.constData()));
    QVERIFY2(control<QCheckBox>("p1cb1")->isChecked(), "the keys toggle nothing");
    QCOMPARE(control<QWidget>("Panel21")->isVisible(), popupShown && focusAfter == focus);
}

// The popup's text was the cell's before the undo: committing it later would put the step back
// by hand and lose the redo.
void UndoAndRobustnessTest::undoClosesThePopupOverTheChangedCell() {
    enterIntoCell(5, 5, "7");
    pressCell(*form, 5, 5);
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QStringLiteral("7"));
    control<QWidget>("p1cb1")->setFocus();
    undo();
    QCOMPARE(work().cell(4, 4), std::string());
    QVERIFY(!control<QWidget>("Panel21")->isVisible());
    key(Qt::Key_Return);
    QCOMPARE(work().cell(4, 4), std::string());
    redoByY();
    QCOMPARE(work().cell(4, 4), std::string("7"));
}

void UndoAndRobustnessTest::eraseKeyIsOneStep_data() {
    QTest::addColumn<int>("eraser");
    QTest::addColumn<QString>("text");
    for (const auto& [name, eraser] :
         {std::pair{"Delete", Qt::Key_Delete}, std::pair{"Backspace", Qt::Key_Backspace}}) {
        QTest::addRow("%s, a digit", name) << int(eraser) << QStringLiteral("7");
        QTest::addRow("%s, candidates", name) << int(eraser) << QStringLiteral("125");
    }
}

// Emptying the cursor cell on the focused board is one change of its own: the key before it and
// the commit before that stay where they are in the history.
void UndoAndRobustnessTest::eraseKeyIsOneStep() {
    QFETCH(int, eraser);
    QFETCH(QString, text);
    enterAll({"A1=1", "E5=" + text});  // the keyboard is back on the board, its cursor on E5
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
    const CellGrid committed = work();
    key(Qt::Key(eraser));
    QCOMPARE(work().cell(4, 4), std::string());
    const CellGrid erased = work();
    undo();
    QCOMPARE(work(), committed);
    redoByY();
    QCOMPARE(work(), erased);
    undo();
    undo();
    QCOMPARE(work().cell(0, 0), std::string("1"));
    QCOMPARE(work().cell(4, 4), std::string());
    undo();
    QCOMPARE(work(), CellGrid());
}

// A commit of the text a cell already holds and a solver command that fails change nothing, so
// the next undo takes back the change before them.
void UndoAndRobustnessTest::changesOfNothingLeaveNoStep() {
    BoxAnswerer boxes;
    enterAll({"A1=5", "A2=5", "A2=5"});
    click("p1d4");
    click("p1d3");
    QCOMPARE(boxes.texts, QStringList(2, QStringLiteral("Das Problem enthält Fehler!")));
    undo();
    QCOMPARE(work().cell(1, 0), std::string());
    QCOMPARE(work().cell(0, 0), std::string("5"));
    undo();
    QCOMPARE(work(), CellGrid());
}

void UndoAndRobustnessTest::newTaskStartsAFreshHistory() {
    click("p1d12");
    enterAll({"A1=1", "B2=2"});
    undo();
    click("p1d12");
    const CellGrid fresh = work();
    undo();
    QCOMPARE(work(), fresh);
    redoByY();
    QCOMPARE(work(), fresh);
    enterAll({"C3=3"});
    undo();
    undo();
    QCOMPARE(work(), fresh);
    redoByY();
    QCOMPARE(work().cell(2, 2), std::string("3"));
}

void UndoAndRobustnessTest::nothingUndoesWhileASearchRuns() {
    enterAll({"A1=1"});  // a search of 66 steps
    const CellGrid onlyA1 = work();
    bool keysArrived = false, changedInSearch = true;
    QTimer::singleShot(0, form.get(), [&] {
        control<QWidget>("p1d5")->setFocus();
        undo();
        redoByY();
        undo();
        changedInSearch = work() != onlyA1;
        key(Qt::Key_Tab);
        keysArrived = QApplication::focusWidget() != control<QWidget>("p1d5");
    });
    click("p1d3");
    QVERIFY2(keysArrived, "keys reach the window during the search");
    QVERIFY2(!changedInSearch, "the keys do nothing while the search runs");
    QVERIFY(status().startsWith(QStringLiteral(" Lösung gefunden (")));
    const CellGrid solved = work();
    undo();
    QCOMPARE(work(), onlyA1);
    undo();
    QCOMPARE(work(), CellGrid());
    redoByY();
    redoByY();
    QCOMPARE(work(), solved);
}

// Window text, button text, text and base of a dark desktop are the window's own black on white
// and light grey: the status line, a check box's caption, a button and the riddle list stay legible.
void UndoAndRobustnessTest::darkDesktopPaletteKeepsBlackTextOnWhite() {
    form.reset();
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QApplication::setPalette(darkDesktopPalette());
    openWindow();
    click("p1d12");
    enterAll({"E5=5", "E6=5"});
    QCOMPARE(status(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
    control<QWidget>("p1d12")->setFocus();
    const QImage image = form->grab().toImage();
    const auto caption = [&](const char* name) {
        return placeInWindow(*form, name).adjusted(20, 0, 0, 0);  // right of the tick box
    };
    const int white = 0xFF, lightGrey = 0xE0;  // a button's face shades its grey a little
    const struct {
        const char* what;
        QRect area;
        int paperAtLeast;
    } areas[] = {
        {"status line", placeInWindow(*form, "p1p4").adjusted(3, 3, -3, -3), white},
        {"Eingabekontrolle", caption("p1cb1"), white},
        {"Hilfe anzeigen", caption("CB1"), white},
        {"riddle list", placeInWindow(*form, "Memo1").adjusted(0, 0, 0, -600), white},
        {"Hilfe geben", placeInWindow(*form, "p1d5").adjusted(3, 3, -3, -3), lightGrey},
    };
    for (const auto& area : areas) {
        const TextArea text = readTextArea(image, area.area);
        const bool grey = text.paper.red() == text.paper.green() && text.paper.green() == text.paper.blue();
        QVERIFY2(grey && text.paper.red() >= area.paperAtLeast,
                 qPrintable(QStringLiteral("%1: paper %2").arg(QLatin1String(area.what), text.paper.name())));
        QVERIFY2(text.blackInk > 30, area.what);
    }
    const QColor editText = control<QLineEdit>("Edit3")->palette().color(QPalette::Text);
    QCOMPARE(editText, QColor(Qt::black));
}

void UndoAndRobustnessTest::abortShowsOnlyWhileStepsRun_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("stepsReported");
    const QStringList twoFives{"A1=5", "B2=5"};
    const QStringList deadAtOnce{"A1=1", "A2=2", "A3=3", "A4=4", "A5=5", "A6=6", "A7=7", "A8=8", "B9=9"};
    // A1 and A2 can only be 9: the first step fills A1 and reports, the second finds A2 dead.
    const QStringList deadAfterAReport{"A3=1", "A4=2", "A5=3", "A6=4", "A7=5",
                                       "A8=6", "A9=7", "D1=8", "G2=8"};
    const QString faulty = QStringLiteral("Das Problem enthält Fehler!"),
                  noSolution = QStringLiteral("Konnte keine Lösung finden!");
    QTest::addRow("empty board, fill")
        << QStringList() << QByteArray("p1d4") << "Kein Sudoku-Rätsel!" << false;
    QTest::addRow("empty board, solve")
        << QStringList() << QByteArray("p1d3") << "Kein Sudoku-Rätsel im rechten Lösungsfeld!" << false;
    for (const char* command : {"p1d4", "p1d3"}) {
        QTest::addRow("a letter, %s", command)
            << QStringList{"C3=q"} << QByteArray(command) << "'q' ist kein gültiger Integerwert" << false;
        QTest::addRow("digit twice, %s", command) << twoFives << QByteArray(command) << faulty << false;
        QTest::addRow("dead end at once, %s", command)
            << deadAtOnce << QByteArray(command) << noSolution << false;
        QTest::addRow("dead end after a report, %s", command)
            << deadAfterAReport << QByteArray(command) << noSolution << true;
    }
}

void UndoAndRobustnessTest::abortShowsOnlyWhileStepsRun() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, command);
    QFETCH(QString, box);
    QFETCH(bool, stepsReported);
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterAll(entries);
    auto* abort = control<QWidget>("p1d2");
    EventCounter shows(abort, QEvent::Show);
    BoxAnswerer boxes(abort);
    click(command.constData());
    QCOMPARE(boxes.texts, QStringList{box});
    QCOMPARE(boxes.shownBehind, QList<bool>{false});
    QCOMPARE(shows.count, stepsReported ? 1 : 0);
    QVERIFY(abort->isHidden());
}

// The solver commands handle pending events once more after their search: "Abbruch" is gone by
// then, while "Feld ausfüllen" still holds back a new task until its reveal.
void UndoAndRobustnessTest::abortHidesOnceTheSearchReturns_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("newTaskHeldBack");
    QTest::addRow("Feld ausfüllen") << QByteArray("p1d4") << true;
    QTest::addRow("Problem lösen") << QByteArray("p1d3") << false;
}

void UndoAndRobustnessTest::abortHidesOnceTheSearchReturns() {
    QFETCH(QByteArray, command);
    QFETCH(bool, newTaskHeldBack);
    enterAll({"A1=1"});  // 66 steps: the only progress report is step 0's
    auto* abort = control<QWidget>("p1d2");
    bool shownInReport = false, shownAfterwards = true, newTaskEnabledAfterwards = false;
    QTimer::singleShot(0, form.get(), [&] {
        shownInReport = abort->isVisible() && abort->isEnabled();
        // Armed during the report, so it fires at the command's own event handling after the search.
        QTimer::singleShot(0, form.get(), [&] {
            shownAfterwards = abort->isVisible() || abort->isEnabled();
            newTaskEnabledAfterwards = control<QWidget>("p1d12")->isEnabled();
        });
    });
    click(command.constData());
    QVERIFY(shownInReport);
    QVERIFY(!shownAfterwards);
    QCOMPARE(newTaskEnabledAfterwards, !newTaskHeldBack);
}

QTEST_MAIN(UndoAndRobustnessTest)
#include "undo_and_robustness_test.moc"
