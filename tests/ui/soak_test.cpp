// Random play on the real window: a seeded stream of player actions (presses on and beside the
// board, any typed text, commits, every button and check box, memo edits, prints, the board's
// keys, undo, redo and the hint) with more actions fired from inside running searches, and after
// every action the rules the window must keep. QUADRELO_SOAK_ACTIONS sets the number of actions
// (2000 by default), QUADRELO_SOAK_SEED the seed; the same seed plays the same game.
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <random>

#include "app/board_widget.h"
#include "app/print_job.h"
#include "app/tfquadrelo.h"
#include "grid/grid_line.h"
#include "grid/text.h"
#include "rules/rule_check.h"
#include "solver/search.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr int kDefaultActions = 2000;
constexpr std::uint32_t kDefaultSeed = 1;
// A player restarts the program now and then; a fresh window's empty task lets the solver run on
// whatever the player entered, the long grid included.
constexpr int kActionsPerWindow = 250;
constexpr int kMaxNestedSearches = 3;
constexpr int kBoardWidth = 537, kBoardHeight = 554;
constexpr const char* kFullCandidates = "123456789";
// The slowest grid for the search among all that the catalogue maker rated (the first line of
// bench/hard_grids.txt, 1 401 673 steps): a search that reports thousands of times, long enough
// for anything to happen inside it.
constexpr const char* kLongGrid =
    ".8..3...5.6.87...2.3.6..9..14.....3...97.........9.4.........5.....8...74.8..3...";

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    std::uint32_t draw() { return engine_(); }

private:
    std::mt19937 engine_;
};

// What a player may type: digits most of all, then blanks, candidate strings and anything
// Unicode holds, from emoji and right-to-left script to lone combining marks and long texts.
QString randomText(Dice& dice) {
    static const QString samples[] = {
        QStringLiteral("😀"),      QStringLiteral("🧩"),    QStringLiteral("👍🏽"), QStringLiteral("🇩🇪"),
        QStringLiteral("ש"),      QStringLiteral("שלום 5"),  QStringLiteral("مرحبا"),    QStringLiteral("٣"),
        QStringLiteral("\u0301"), QStringLiteral("5\u0301"), QStringLiteral("\u202E12"), QStringLiteral("５"),
        QStringLiteral("²"),      QStringLiteral("\uFEFF"),  QStringLiteral("\u200D"),   QStringLiteral("ß"),
        QStringLiteral("x"),      QStringLiteral("\t"),      QStringLiteral(" 7 "),      QStringLiteral("-1"),
        QString(QChar(0xD800)),  // a lone surrogate
    };
    const auto codePoint = [&dice] {
        char32_t c = 0;
        do
            c = static_cast<char32_t>(dice.below(0x110000));
        while (c >= 0xD800 && c <= 0xDFFF);
        return QString::fromUcs4(&c, 1);
    };
    const auto digits = [&dice](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + dice.below(10));
        return text;
    };
    switch (dice.below(16)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral(" ");
        case 2:
            return QStringLiteral("0");
        case 3:
            return digits(2 + dice.below(8));
        case 4:
            return samples[dice.below(std::size(samples))];
        case 5:
            return codePoint();
        case 6: {
            QString text;
            for (int i = 1 + dice.below(5); i > 0; --i)
                text += dice.percent(50) ? digits(1) : samples[dice.below(std::size(samples))];
            return text;
        }
        case 7: {
            QString text;
            for (int i = 200 + dice.below(5000); i > 0; --i)
                text += dice.percent(30) ? digits(1) : codePoint();
            return text;
        }
        default:
            return QString(QChar(u'1' + dice.below(9)));
    }
}

// A hint's text; its last stage names a cell and its digit.
bool isHint(const QString& text) {
    static const QRegularExpression hint(QStringLiteral("^ Tipp: \\S.*\\.$"));
    return hint.match(text).hasMatch();
}
bool isLastHintStage(const QString& text) {
    static const QRegularExpression last(QStringLiteral("^ Tipp: [A-I][1-9] = [1-9]\\.$"));
    return last.match(text).hasMatch();
}

// The status line shows only the program's own texts: fixed ones, those with a step count and
// the hint's.
bool isFinalStatus(const QString& text) {
    static const QStringList fixed = {
        "",
        " ",
        "Fehlerhafte Zahl im Arbeitsfeld!",
        "Gratulation! Sie haben das Sudoku-Rätsel gelöst!",
        " Fehlerhaftes Problem!",
        " Keine Lösung gefunden!",
        " Berechnung abgebrochen!",
    };
    static const QRegularExpression finished(QStringLiteral("^ Lösung gefunden \\(\\d+ Schritte\\)$"));
    return fixed.contains(text) || finished.match(text).hasMatch() || isHint(text);
}
bool isProgressStatus(const QString& text) {
    static const QRegularExpression progress(QStringLiteral(
        "^( Problem wird analysiert, Abbruch mit dem Schalter! \\d+| Computerlösung nach \\d+ Schritten)$"));
    return progress.match(text).hasMatch();
}
bool isProgramBox(const QString& text) {
    static const QStringList fixed = {"Kein Sudoku-Rätsel!", "Kein Sudoku-Rätsel im rechten Lösungsfeld!",
                                      "Das Problem enthält Fehler!", "Konnte keine Lösung finden!",
                                      noDefaultPrinterText()};
    static const QRegularExpression notANumber(QStringLiteral("^'.+' ist kein gültiger Integerwert$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    return fixed.contains(text) || notANumber.match(text).hasMatch();
}

// The offscreen platform's note on size hints comes with every window, the font engine's on
// scripts without OpenType tables with many random texts; neither tells anything about the program.
QtMessageHandler platformMessages = nullptr;
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints")) ||
        message.contains(QLatin1String("OpenType support missing")))
        return;
    platformMessages(type, context, message);
}

QString describe(const CellGrid& grid) {
    return QString::fromStdString(gridLine(grid));
}

}  // namespace

class SoakTest : public WindowTest {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheRules();

private:
    enum class Action {
        pressCell,
        pressBesideBoard,
        typeText,
        pasteText,
        composeText,
        commitButton,
        commitEnter,
        newTask,
        giveHint,
        toggleShowHint,
        toggleInputControl,
        fillCell,
        solve,
        print,
        printToPdf,
        editMemo,
        key,
        boardKey,
        answerRiddles,
        enterLongGrid,
        closeWindow,
        undo,
        redo,
        hint,
        abort,  // only from inside a search, where "Abbruch" shows
    };
    struct Weighted {
        Action action;
        int weight;
        const char* name;
    };
    static constexpr Weighted kActions[] = {
        {Action::pressCell, 16, "press a cell"},
        {Action::pressBesideBoard, 3, "press beside the board"},
        {Action::typeText, 12, "type"},
        {Action::pasteText, 3, "paste"},
        {Action::composeText, 3, "compose through the input method"},
        {Action::commitButton, 6, "commit by button"},
        {Action::commitEnter, 8, "commit by Enter"},
        {Action::newTask, 3, "Neue Aufgabe"},
        {Action::giveHint, 3, "Hilfe geben"},
        {Action::toggleShowHint, 3, "Hilfe anzeigen"},
        {Action::toggleInputControl, 3, "Eingabekontrolle"},
        {Action::fillCell, 7, "Feld ausfüllen"},
        {Action::solve, 7, "Problem lösen"},
        {Action::print, 1, "Aufgabe drucken"},
        {Action::printToPdf, 1, "print into a PDF file"},
        {Action::editMemo, 4, "edit the riddle list"},
        {Action::key, 4, "a key"},
        {Action::boardKey, 14, "a key on the board"},
        {Action::answerRiddles, 4, "answer every riddle"},
        {Action::enterLongGrid, 1, "enter the long grid"},
        {Action::closeWindow, 1, "close the window with Shift+Esc"},
        {Action::undo, 5, "Ctrl+Z"},
        {Action::redo, 3, "Ctrl+Y or Ctrl+Shift+Z"},
        {Action::hint, 4, "Ctrl+T"},
    };
    // What an action fired from inside a running search may do.
    static constexpr Action kNestedActions[] = {
        Action::abort,          Action::fillCell,           Action::solve,       Action::newTask,
        Action::giveHint,       Action::pressCell,          Action::undo,        Action::redo,
        Action::hint,           Action::typeText,           Action::commitEnter, Action::commitButton,
        Action::toggleShowHint, Action::toggleInputControl, Action::editMemo,    Action::print,
        Action::printToPdf,     Action::boardKey,
    };

    bool searching() const { return control<QWidget>("p1d2")->isVisible(); }
    // From the start of a search until its command has finished with the grids: "Neue Aufgabe"
    // is held back all that time, "Abbruch" shows only while steps run.
    bool searchCommandRunning() const { return !control<QWidget>("p1d12")->isEnabled(); }
    // A key press turns the event loop, where actions fired into a search run and boxes are
    // answered; what a key did is known only where nothing else happened meanwhile.
    int othersSoFar() const { return nestedActions + boxesAnswered; }
    void fail(const QString& what) {
        if (failures.size() < 20)
            failures << QStringLiteral("action %1 (%2): %3").arg(actionIndex).arg(actionName, what);
    }

    void openWindow();
    void tick();
    void play(Action action);
    void playNested(Action action);
    void scheduleNested();
    void clickButton(const char* name);
    void pressCell(int column, int row);
    void typeText(const QString& text);
    void editMemo();
    void pressKey();
    void pressBoardKey();
    void checkBoardKey();
    void pressHistoryKey(Action action);
    void pressHintKey();
    void printToPdf();
    void checkAfterAction();
    void checkFinishedSolve();
    void checkNewTask();
    void checkFill();

    Dice dice{kDefaultSeed};
    QTimer pacer;
    QTemporaryDir pdfDir;
    std::uint32_t activations = 0;
    QStringList failures;
    int actionIndex = 0;
    QString actionName;

    // What the current action started from and what happened inside it.
    Action current = Action::key;
    CellGrid taskBefore, workBefore;
    bool solverEnabledBefore = false;
    int newTaskPresses = 0;
    int searchReports = 0;
    int searchBudget = 0;
    int nestedSearches = 0;
    int nestedRun = 0;
    bool lateNested = false;  // an action fired after the searches had ended
    bool taskChangedInNested = false;
    CellGrid workAfterLastNested;
    // What a key on the board found and did, for the checks after it.
    struct BoardKeyPress {
        bool boardFocused = false;
        bool popupShown = false;
        bool searching = false;
        SelectedCell cursor;
        Qt::Key key = Qt::Key_unknown;
        QString text;
    } boardKeyPress;

    // Figures for the log.
    int boxesAnswered = 0, aborts = 0, nestedActions = 0, windows = 0, finishedSolves = 0;
    int boardKeysChecked = 0, historyKeysChecked = 0, hintsChecked = 0, windowKeysInSearches = 0;
    int fillsChecked = 0;
};

void SoakTest::randomPlayKeepsTheRules() {
    const int actions = environmentNumber("QUADRELO_SOAK_ACTIONS", kDefaultActions);
    const auto seed = static_cast<std::uint32_t>(environmentNumber("QUADRELO_SOAK_SEED", kDefaultSeed));
    dice = Dice(seed);
    QVERIFY(pdfDir.isValid());
    platformMessages = qInstallMessageHandler(withoutPlatformNotes);
    QApplication::setQuitOnLastWindowClosed(false);
    // Ticks at every turn of any event loop, so also at every progress report of a search and
    // inside every modal box; it never waits, so it is never re-entered.
    pacer.setInterval(0);
    connect(&pacer, &QTimer::timeout, this, &SoakTest::tick);
    pacer.start();

    int totalWeight = 0;
    for (const Weighted& w : kActions)
        totalWeight += w.weight;
    QElapsedTimer clock;
    clock.start();
    for (actionIndex = 0; actionIndex < actions; ++actionIndex) {
        if (!form || actionIndex % kActionsPerWindow == 0 || !form->isVisible()) openWindow();
        int roll = dice.below(totalWeight);
        const Weighted* chosen = kActions;
        while (roll >= chosen->weight)
            roll -= (chosen++)->weight;
        current = chosen->action;
        actionName = QString::fromUtf8(chosen->name);

        taskBefore = form->taskGrid();
        workBefore = form->workField();
        solverEnabledBefore = control<QWidget>("p1d3")->isEnabled();
        newTaskPresses = searchReports = nestedRun = 0;
        lateNested = taskChangedInNested = false;
        searchBudget = dice.percent(10) ? 3000 : 20 + dice.below(200);
        play(current);
        QCoreApplication::processEvents();  // whatever was fired for the search and never ran
        checkAfterAction();
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failures.join('\n'))));
    }
    const double seconds = clock.elapsed() / 1000.0;
    qInfo(
        "seed %u: %d actions in %.1f s (%.0f a second) on %d windows; %d actions inside searches, "
        "%d aborts, %d finished solves, %d boxes answered, %d keys on the focused board checked, "
        "%d undo and redo keys and %d hints checked (%d of them in a search), %d reveals checked",
        seed, actions, seconds, actions / seconds, windows, nestedActions, aborts, finishedSolves,
        boxesAnswered, boardKeysChecked, historyKeysChecked, hintsChecked, windowKeysInSearches,
        fillsChecked);
    form.reset();
}

void SoakTest::openWindow() {
    form.reset();
    const std::uint32_t windowSeed = dice.draw();
    form = std::make_unique<Tfquadrelo>([this, windowSeed] { return windowSeed + activations++; });
    connect(control<QPushButton>("p1d12"), &QPushButton::clicked, this, [this] { ++newTaskPresses; });
    connect(control<QPushButton>("p1d2"), &QPushButton::clicked, this, [this] { ++aborts; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
    ++windows;
}

// Answers every box as a player would, reading it first; while a search runs, fires further
// actions into it now and then and presses "Abbruch" once the action has had its share of reports.
void SoakTest::tick() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (!isProgramBox(box->text())) fail(QStringLiteral("a box of unknown text: ") + box->text());
        ++boxesAnswered;
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (!form || !searching()) return;
    if (!isFinalStatus(status()) && !isProgressStatus(status()))
        fail(QStringLiteral("status line during a search: '%1'").arg(status()));
    auto* abort = control<QPushButton>("p1d2");
    if (++searchReports > searchBudget || dice.percent(3)) {
        if (abort->isEnabled()) abort->click();
        return;
    }
    if (dice.percent(15)) scheduleNested();
}

void SoakTest::scheduleNested() {
    const Action action = kNestedActions[dice.below(std::size(kNestedActions))];
    QTimer::singleShot(0, this, [this, action] { playNested(action); });
}

void SoakTest::playNested(Action action) {
    if (!form) return;
    ++nestedRun;
    ++nestedActions;
    if (!searching()) lateNested = true;
    const CellGrid task = form->taskGrid();
    const int pressesBefore = newTaskPresses;
    const bool solver = action == Action::fillCell || action == Action::solve;
    if (!solver || nestedSearches < kMaxNestedSearches) {
        nestedSearches += solver ? 1 : 0;
        play(action);
        nestedSearches -= solver ? 1 : 0;
    }
    if (form->taskGrid() != task) {
        taskChangedInNested = true;
        if (newTaskPresses == pressesBefore) fail(QStringLiteral("the task changed without Neue Aufgabe"));
    }
    workAfterLastNested = form->workField();
}

void SoakTest::play(Action action) {
    switch (action) {
        case Action::pressCell:
            return pressCell(1 + dice.below(9), 1 + dice.below(9));
        case Action::pressBesideBoard: {
            const Qt::MouseButton button = dice.percent(80) ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(control<QWidget>("pb4"), button, {},
                              QPoint(dice.below(kBoardWidth), dice.below(kBoardHeight)));
            return;
        }
        case Action::typeText:
            return typeText(randomText(dice));
        case Action::pasteText:
            QGuiApplication::clipboard()->setText(randomText(dice));
            QTest::keyClick(form->windowHandle(), Qt::Key_V, Qt::ControlModifier);
            return;
        case Action::composeText: {
            QInputMethodEvent event;
            event.setCommitString(randomText(dice));
            if (QWidget* focus = QApplication::focusWidget()) QCoreApplication::sendEvent(focus, &event);
            return;
        }
        case Action::commitButton:
            return clickButton("D8");
        case Action::commitEnter:
            if (dice.percent(70))
                QTest::keyClick(form->windowHandle(), Qt::Key_Return);
            else
                QTest::keyClick(form->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            return;
        case Action::newTask:
            return clickButton("p1d12");
        case Action::giveHint:
            return clickButton("p1d5");
        case Action::toggleShowHint:
            return clickButton("CB1");
        case Action::toggleInputControl:
            return clickButton("p1cb1");
        case Action::fillCell:
        case Action::solve:
            // Something pressed while the search has only just begun, at its first report.
            if (dice.percent(30)) scheduleNested();
            return clickButton(action == Action::solve ? "p1d3" : "p1d4");
        case Action::print:
            return clickButton("Button1");
        case Action::printToPdf:
            return printToPdf();
        case Action::editMemo:
            return editMemo();
        case Action::key:
            return pressKey();
        case Action::boardKey:
            return pressBoardKey();
        case Action::answerRiddles:
            for (int k = 0; k < CellGrid::kCells && form->isVisible(); ++k) {
                const int i = CellGrid::index(k / 9, k % 9);  // column by column
                const std::string given = form->taskGrid().at(i);
                if (!given.empty() && form->workField().at(i) != given)
                    enterIntoCell(*form, columnOf(i) + 1, rowOf(i) + 1, QString::fromStdString(given));
            }
            return;
        case Action::enterLongGrid:
            for (int k = 0; k < CellGrid::kCells && form->isVisible(); ++k) {
                const int i = CellGrid::index(k / 9, k % 9);  // column by column
                const char digit = kLongGrid[i];              // the line is in reading order too
                const std::string& text = form->workField().at(i);
                if (digit != '.' && text != std::string(1, digit))
                    enterIntoCell(*form, columnOf(i) + 1, rowOf(i) + 1, QString(QChar(digit)));
                else if (digit == '.' && isCountedCell(text))
                    enterIntoCell(*form, columnOf(i) + 1, rowOf(i) + 1, QString());
            }
            return;
        case Action::undo:
        case Action::redo:
            return pressHistoryKey(action);
        case Action::hint:
            return pressHintKey();
        case Action::abort:
            return clickButton("p1d2");
        case Action::closeWindow:
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
            return;
    }
}

// Only what a player can reach: a hidden or disabled button takes no click.
void SoakTest::clickButton(const char* name) {
    auto* button = control<QAbstractButton>(name);
    if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
}

void SoakTest::pressCell(int column, int row) {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[dice.percent(80) ? 0 : 1 + dice.below(2)];
    ::pressCell(*form, column, row, button, QPoint(dice.below(48), dice.below(48)));
}

// Typed into whatever holds the focus, through the window like real keys; digits one key at a
// time, any other text as one key event carrying it.
void SoakTest::typeText(const QString& text) {
    QWindow* window = form->windowHandle();
    if (dice.percent(20)) QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);  // select all first
    const bool keysOnly =
        !text.isEmpty() && text.size() < 10 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
    if (keysOnly) {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    } else if (!text.isEmpty()) {
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, Qt::NoModifier);
    } else {
        QTest::keyClick(window, Qt::Key_Backspace);
    }
}

void SoakTest::editMemo() {
    auto* memo = control<QPlainTextEdit>("Memo1");
    switch (dice.below(4)) {
        case 0:
            memo->setFocus();
            typeText(randomText(dice));
            return;
        case 1:
            memo->setFocus();
            for (int i = dice.below(20); i > 0; --i)
                QTest::keyClick(form->windowHandle(), dice.percent(50) ? Qt::Key_Backspace : Qt::Key_Delete);
            return;
        case 2:
            memo->clear();
            return;
        default:
            memo->appendPlainText(randomText(dice));
            return;
    }
}

void SoakTest::pressKey() {
    const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
                            Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Home,   Qt::Key_Up};
    QTest::keyClick(form->windowHandle(), keys[dice.below(std::size(keys))]);
}

// A key as a player gives it to the board: often after a Tab from the riddle list has put the
// keyboard there; otherwise to whatever holds the focus, as a player who missed would.
void SoakTest::pressBoardKey() {
    auto* board = control<BoardWidget>("pb4");
    if (!board->hasFocus() && dice.percent(60)) {
        QTest::mouseClick(control<QWidget>("Memo1"), Qt::LeftButton);
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    }
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_F2, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Return, {}},
    };
    boardKeyPress = {board->hasFocus(), control<QWidget>("Panel21")->isVisible(),
                     searching(),       board->cursorCell(),
                     Qt::Key_unknown,   QString()};
    if (dice.percent(35)) {
        boardKeyPress.text = dice.percent(70) ? QString(QChar(u'1' + dice.below(9))) : randomText(dice);
        if (!boardKeyPress.text.isEmpty())
            QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, boardKeyPress.text, {});
        return;
    }
    const auto& [key, modifiers] = keys[dice.below(std::size(keys))];
    boardKeyPress.key = key;
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

// The board's own promises for a key it had: the cursor moves within the board, a typed digit
// opens the popup over the cursor cell with that digit, Delete empties the cell through the
// commit and Esc drops the popup; either way the keyboard ends on the board. A search in
// progress lets nothing but the cursor move.
void SoakTest::checkBoardKey() {
    const BoardKeyPress& before = boardKeyPress;
    auto* board = control<BoardWidget>("pb4");
    auto* popup = control<QWidget>("Panel21");
    const SelectedCell cursor = board->cursorCell();
    if (!before.boardFocused || current != Action::boardKey || nestedRun > 0) return;
    ++boardKeysChecked;
    const bool digit = before.text.size() == 1 && before.text[0] >= u'1' && before.text[0] <= u'9';
    if (digit && !before.searching) {
        const auto* edit = control<QLineEdit>("Edit3");
        if (!popup->isVisible() || edit->text() != before.text || QApplication::focusWidget() != edit)
            fail(QStringLiteral("typing %1 on the board opened no popup with it").arg(before.text));
        // Its bottom 29 pixels below the cell's bottom, its left edge at the cell's or left of it.
        const QPoint cellTopLeft = cellPoint(*form, cursor.column, cursor.row, {0, 0});
        const bool placed =
            popup->geometry().bottom() + 1 == cellTopLeft.y() + 48 + 29 && popup->x() <= cellTopLeft.x();
        if (!placed || cursor != before.cursor) fail(QStringLiteral("the popup is not over the cursor cell"));
    }
    const bool erase = before.key == Qt::Key_Delete || before.key == Qt::Key_Backspace;
    if (erase && !before.searching && !form->workField().cell(cursor.column - 1, cursor.row - 1).empty())
        fail(QStringLiteral("Delete left the cursor cell filled"));
    if ((erase && !before.searching) || (before.key == Qt::Key_Escape && before.popupShown)) {
        if (popup->isVisible() || QApplication::focusWidget() != board)
            fail(QStringLiteral("the keyboard is not back on the board"));
    }
    if (before.key == Qt::Key_Escape && form->workField() != workBefore)
        fail(QStringLiteral("Esc changed the work field"));
    if (before.searching && !before.text.isEmpty() && popup->isVisible() && !before.popupShown)
        fail(QStringLiteral("typing opened the popup during a search"));
}

// Ctrl+Z, or Ctrl+Y or Ctrl+Shift+Z. They never touch the status line or the task; while a search
// command runs, or with the focus in a text field that keeps its own undo, the work field stays as
// it was. Otherwise a key that changed it is taken back exactly by the other one.
void SoakTest::pressHistoryKey(Action action) {
    const auto press = [this](Action which) {
        if (which == Action::undo)
            ::pressKey(*form, Qt::Key_Z, Qt::ControlModifier);
        else if (dice.percent(50))
            ::pressKey(*form, Qt::Key_Y, Qt::ControlModifier);
        else
            ::pressKey(*form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    const QWidget* focus = QApplication::focusWidget();
    const bool held =
        searchCommandRunning() || focus == control<QWidget>("Memo1") || focus == control<QWidget>("Edit3");
    const CellGrid task = form->taskGrid(), work = form->workField();
    const QString statusBefore = status();
    const int othersBefore = othersSoFar();
    press(action);
    if (othersSoFar() != othersBefore) return;
    ++historyKeysChecked;
    windowKeysInSearches += searchCommandRunning() ? 1 : 0;
    if (status() != statusBefore) fail(QStringLiteral("the key changed the status line"));
    if (form->taskGrid() != task) fail(QStringLiteral("the key changed the task"));
    const CellGrid changed = form->workField();
    if (held) {
        if (changed != work) fail(QStringLiteral("the key changed the work field: ") + describe(changed));
        return;
    }
    if (changed == work || dice.percent(50)) return;
    const Action other = action == Action::undo ? Action::redo : Action::undo;
    press(other);
    if (othersSoFar() != othersBefore) return;
    if (form->workField() != work) fail(QStringLiteral("the other key did not take the change back"));
    press(action);
    if (othersSoFar() != othersBefore) return;
    if (form->workField() != changed) fail(QStringLiteral("the key again did not give the same grid"));
}

// Ctrl+T wherever the focus is: it changes no grid and types into no control. While a search
// command runs it says nothing; otherwise it says a hint, and more of the same
// step with each press: stage 1 names a unit, stage 2 its technique for that unit, stage 3 the
// cell and its digit, which then stays. A hint without stages stays as it is.
void SoakTest::pressHintKey() {
    const auto press = [this] { ::pressKey(*form, Qt::Key_T, Qt::ControlModifier); };
    const bool held = searchCommandRunning();
    const CellGrid task = form->taskGrid(), work = form->workField();
    const QString statusBefore = status();
    const QString memo = control<QPlainTextEdit>("Memo1")->toPlainText();
    const QString entry = control<QLineEdit>("Edit3")->text();
    const int othersBefore = othersSoFar();
    press();
    if (othersSoFar() != othersBefore) return;
    ++hintsChecked;
    windowKeysInSearches += searchCommandRunning() ? 1 : 0;
    if (form->taskGrid() != task || form->workField() != work)
        fail(QStringLiteral("the hint changed a grid"));
    if (control<QPlainTextEdit>("Memo1")->toPlainText() != memo ||
        control<QLineEdit>("Edit3")->text() != entry)
        fail(QStringLiteral("the hint key was typed into a control"));
    if (held) {
        if (status() != statusBefore) fail(QStringLiteral("a hint during a search: ") + status());
        return;
    }
    if (!isHint(status())) return fail(QStringLiteral("no hint in the status line: '%1'").arg(status()));
    if (nestedRun > 0 || dice.percent(70)) return;

    // Each press on the same board says more until the last stage, which then stays; a hint
    // without stages says the same at every press. Any earlier press on this board counts, so
    // the first text may already be a later stage.
    QStringList said{status()};
    for (int i = 0; i < 5; ++i) {
        press();
        said << status();
    }
    const int repeatedFrom = static_cast<int>(said.indexOf(said.last()));
    bool staged = said.count(said.last()) >= 2 &&
                  said.mid(repeatedFrom).count(said.last()) == said.size() - repeatedFrom;
    for (int i = 0; i < repeatedFrom; ++i)
        staged = staged && said.count(said[i]) == 1;
    if (repeatedFrom > 0) staged = staged && isLastHintStage(said.last());
    if (!staged) fail(QStringLiteral("the hint's stages: ") + said.join(QLatin1Char('|')));
}

void SoakTest::printToPdf() {
    const auto* board = form->findChild<BoardWidget*>(QStringLiteral("pb4"));
    const TaskPage page{board->view(),
                        control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'))};
    const QString file = pdfDir.filePath(QStringLiteral("task.pdf"));
    if (!::printToPdf(page, file, 72 * (1 + dice.below(3))) || QFileInfo(file).size() == 0)
        fail(QStringLiteral("the PDF was not written"));
}

void SoakTest::checkAfterAction() {
    if (QApplication::activeModalWidget())
        return fail(QStringLiteral("a modal box is still open: ") +
                    QApplication::activeModalWidget()->objectName());
    if (!form->isVisible()) {
        if (current != Action::closeWindow) fail(QStringLiteral("the window closed"));
        return;
    }
    const CellGrid& task = form->taskGrid();
    const CellGrid& work = form->workField();
    if (task != taskBefore && newTaskPresses == 0)
        fail(QStringLiteral("the task changed without Neue Aufgabe: ") + describe(task));
    if (searching() || control<QWidget>("p1d2")->isEnabled())
        fail(QStringLiteral("Abbruch is offered after the action"));
    for (const char* name : {"p1d12", "p1d5", "D8"})
        if (!control<QWidget>(name)->isEnabled()) fail(QStringLiteral("%1 stays disabled").arg(name));
    const bool answered = givensAnswered(task, work);
    if (control<QWidget>("p1d3")->isEnabled() != answered ||
        control<QWidget>("p1d4")->isEnabled() != answered)
        fail(QStringLiteral("the solver buttons do not follow the answered givens (%1): %2")
                 .arg(answered)
                 .arg(describe(work)));
    if (!isFinalStatus(status())) fail(QStringLiteral("status line after the action: '%1'").arg(status()));
    if (!control<BoardWidget>("pb4")->cursorCell().onBoard())
        fail(QStringLiteral("the cursor left the board"));
    checkBoardKey();
    if (taskChangedInNested && work != workAfterLastNested)
        fail(QStringLiteral("a search of the old task wrote into the new task's work field: ") +
             describe(work));
    // The status line tells this action's outcome only where its own search ran (it reports at
    // its first step) and nothing fired afterwards.
    if (current == Action::solve && solverEnabledBefore && searchReports > 0 && !lateNested)
        checkFinishedSolve();
    if (current == Action::fillCell && solverEnabledBefore && searchReports > 0 && !lateNested) checkFill();
    if (current == Action::newTask && nestedRun == 0 && task != taskBefore) checkNewTask();
}

// A finished solve keeps every digit the player had and answers every given of the task.
void SoakTest::checkFinishedSolve() {
    static const QRegularExpression finished(QStringLiteral("^ Lösung gefunden \\(\\d+ Schritte\\)$"));
    if (!finished.match(status()).hasMatch()) return;
    ++finishedSolves;
    const CellGrid& work = form->workField();
    if (checkRules(work).verdict != RuleVerdict::solved)
        fail(QStringLiteral("the solution breaks a rule: ") + describe(work));
    if (!givensAnswered(form->taskGrid(), work))
        fail(QStringLiteral("the solution misses a given: ") + describe(work));
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& had = workBefore.at(i);
        if (had.size() == 1 && had[0] >= '1' && had[0] <= '9' && work.at(i) != had)
            fail(QStringLiteral("the solution lost the player's %1 at cell %2")
                     .arg(QString::fromStdString(had))
                     .arg(i));
    }
}

// "Feld ausfüllen" reveals at most one cell, with the digit the search gives the board it started
// from, whatever ran while it waited; after an abort it reveals nothing. Its reveal comes after
// every action nested in it.
void SoakTest::checkFill() {
    const CellGrid& work = form->workField();
    const CellGrid& beforeReveal = nestedRun > 0 ? workAfterLastNested : workBefore;
    std::vector<int> changed;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (work.at(i) != beforeReveal.at(i)) changed.push_back(i);
    if (status() == QStringLiteral(" Berechnung abgebrochen!")) {
        if (!changed.empty())
            fail(QStringLiteral("an aborted reveal wrote into the board: ") + describe(work));
        return;
    }
    if (status() != QStringLiteral(" ")) return;
    ++fillsChecked;
    if (changed.size() > 1) return fail(QStringLiteral("a reveal changed several cells: ") + describe(work));
    CellGrid solution;
    copyWithoutCandidates(workBefore, solution);
    NullSearchHost quiet;
    if (search(solution, SearchParams::fillCell(), quiet).outcome != SearchOutcome::finished) return;
    for (const int cell : changed)
        if (work.at(cell) != solution.at(cell))
            fail(QStringLiteral("the reveal wrote '%1' into cell %2, not the solution's %3")
                     .arg(QString::fromStdString(work.at(cell)))
                     .arg(cell)
                     .arg(QString::fromStdString(solution.at(cell))));
}

// A new task shows 81 open cells and lists one riddle per given after the header.
void SoakTest::checkNewTask() {
    int givens = 0;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        givens += form->taskGrid().at(i).empty() ? 0 : 1;
        if (form->workField().at(i) != kFullCandidates)
            return fail(QStringLiteral("a new task's cell is not open"));
    }
    const QStringList lines = control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    if (lines.value(0) != QStringLiteral("Aufgaben") || lines.size() != givens + 1)
        fail(QStringLiteral("the riddle list does not match the task's %1 givens").arg(givens));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
