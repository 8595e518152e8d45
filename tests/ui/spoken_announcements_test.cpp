// What the window gives a screen reader to announce, command by command: words only (no colon,
// semicolon or quote mark, which a screen reader spells out), and the input control's verdict
// once, with the commit that brought it, naming the clashing cells.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/announcer.h"
#include "app/tfquadrelo.h"
#include "logic/techniques.h"
#include "solver/search.h"
#include "speech/ear_text.h"
#include "speech/spoken_riddle.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr std::uint32_t kSeed = 1;

}  // namespace

class SpokenAnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void everyCommandAnnouncesWordsOnly();
    void verdictComesWithTheCommitThatBroughtIt();
    void readingKeysNameTheOpenCells();
    void shortcutKeysRunTheCommandsAndAreNamed();
    void contextMenusOpenFromTheKeyboardAndAreHeard_data();
    void contextMenusOpenFromTheKeyboardAndAreHeard();
    void techniqueToPractiseIsChosenByKeyboard();
    void checkBoxKeysToggleInPlace();
    void keysOfCommandsThatCannotRunSayWhy();
    void hintPastItsLastStageSaysItIsComplete();
    void riddleListIsReadForTheEar();

private:
    template <typename T>
    T* control(const char* name) const {
        return findControl<T>(*form, name);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(*form, k, modifiers); }
    void type(const QString& text) {
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, text, {});
    }
    // What the last action announced; the texts are given at once, spoken a turn later.
    QStringList take() {
        QStringList texts = heard;
        heard.clear();
        return texts;
    }
    // Of those, the input control's verdicts: a press on a cell of another block says the block too.
    QStringList verdicts() {
        return take().filter(QRegularExpression(QStringLiteral("^(Fehlerhafte|Gratulation)")));
    }
    void focusBoard() {
        control<QWidget>("Memo1")->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
        key(Qt::Key_Home, Qt::ControlModifier);
    }

    std::unique_ptr<Tfquadrelo> form;
    QStringList heard;
};

void SpokenAnnouncementsTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);
    form = std::make_unique<Tfquadrelo>([] { return kSeed; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
    Announcer* announcer = Announcer::of(*form);
    QVERIFY(announcer);
    connect(announcer, &Announcer::announced, this, [this](const QString& text) { heard << text; });
}

void SpokenAnnouncementsTest::everyCommandAnnouncesWordsOnly() {
    control<QPushButton>("p1d12")->click();
    QVERIFY2(take().contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, \\d+ Rätsel$"))), "new task");
    focusBoard();
    // Every cell: its reading keys, the riddles among them.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            for (const Qt::Key reading : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
                key(reading);
            key(Qt::Key_Right);
        }
        key(Qt::Key_Down);
        key(Qt::Key_Home);
    }
    key(Qt::Key_F1);
    key(Qt::Key_F5, Qt::ShiftModifier);
    key(Qt::Key_F8);
    key(Qt::Key_F8, Qt::ShiftModifier);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Left);  // "Rand"
    // Entries, a conflict, an empty commit, Delete, undo and redo, also with nothing left.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    type(QStringLiteral("4"));
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    type(QStringLiteral("4"));
    key(Qt::Key_Return);
    key(Qt::Key_Delete);
    key(Qt::Key_F2);
    key(Qt::Key_Escape);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Y, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_T, Qt::ControlModifier);
    // The commands that write into the board.
    control<QPushButton>("p1d5")->click();
    control<QCheckBox>("p1cb1")->setChecked(false);
    control<QPushButton>("p1d12")->click();
    const CellGrid task = form->taskGrid();
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty())
            enterIntoCell(*form, i % 9 + 1, i / 9 + 1, QString::fromStdString(task.at(i)));
    BoxAnswerer boxes;
    control<QPushButton>("p1d4")->click();
    control<QCheckBox>("p1cb1")->setChecked(true);
    control<QPushButton>("p1d3")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty() && heard.last().startsWith(QStringLiteral("Problem lösen, ")),
                             waitMs());
    const QStringList texts = take();
    QVERIFY(texts.size() > 81 * 5);
    for (const QString& text : texts)
        QVERIFY2(isFitForTheEar(text.toStdString()), qPrintable(text));
}

// Back from the popup the cell's focus says the cell, so the verdict that follows it does not say
// the cell again; Delete on the board, which keeps the focus, says the cell and then the verdict.
void SpokenAnnouncementsTest::verdictComesWithTheCommitThatBroughtIt() {
    control<QPushButton>("p1d12")->click();
    enterIntoCell(*form, 3, 1, "7");
    take();
    enterIntoCell(*form, 3, 9, "7");
    QCOMPARE(
        verdicts(),
        QStringList{QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld! 7 doppelt in Spalte 3, A3 und I3")});
    enterIntoCell(*form, 5, 5, "2");
    QVERIFY2(verdicts().isEmpty(), "the verdict the status line still shows is not said again");
    enterIntoCell(*form, 1, 5, "2");
    // A new clash is said where the cell clashes, though the status line's check names another.
    QCOMPARE(verdicts(),
             QStringList{QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld! 2 doppelt in Zeile E, E1 und E5")});
    enterIntoCell(*form, 1, 5, "");
    QCOMPARE(control<QLabel>("p1p4")->text(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
    enterIntoCell(*form, 3, 9, "");
    QCOMPARE(verdicts(), QStringList());
    enterIntoCell(*form, 6, 5, "2");
    QCOMPARE(verdicts(),
             QStringList{QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld! 2 doppelt in Zeile E, E5 und E6")});
    focusBoard();
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_End);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left);  // E6
    take();
    key(Qt::Key_Delete);
    QCOMPARE(take(), QStringList{QStringLiteral("E6 leer")});
    enterIntoCell(*form, 6, 5, "2");
    focusBoard();
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_T, Qt::ControlModifier);  // the status line shows the hint, no longer the verdict
    take();
    key(Qt::Key_Delete);  // E1, while E5 and E6 still clash
    QCOMPARE(take(), QStringList{QStringLiteral(
                         "E1 leer. Fehlerhafte Zahl im Arbeitsfeld! 2 doppelt in Zeile E, E5 und E6")});
    key(Qt::Key_T, Qt::ControlModifier);
    take();
    enterIntoCell(*form, 7, 7, "1");
    QVERIFY2(!verdicts().isEmpty(), "after a hint in the status line the verdict shows, and is said, again");
}

// F5 names a row's open cells and where a digit stands twice, Shift+F5 the open cells of every
// row; F8 on the one open cell says it again, and on a full board that none is open.
void SpokenAnnouncementsTest::readingKeysNameTheOpenCells() {
    control<QPushButton>("p1d12")->click();
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterEntries(*form, {"A3=4", "A5=4", "B1=12"});
    focusBoard();
    take();
    key(Qt::Key_F5);
    QCOMPARE(take(), QStringList{QStringLiteral(
                         "Zeile A, gesetzt 4, fehlen 1 2 3 5 6 7 8 9, offen A1, A2, A4, A6, A7, A8 und A9, "
                         "doppelt 4 in A3 und A5")});
    key(Qt::Key_F5, Qt::ShiftModifier);
    const QStringList overview = take();
    QCOMPARE(overview.size(), 1);
    QVERIFY2(overview.first().startsWith(QStringLiteral(
                 "79 Felder offen. A1, A2, A4, A6, A7, A8 und A9. Zeile B ganz offen. Zeile C ganz offen.")),
             qPrintable(overview.first()));
    QVERIFY(overview.first().endsWith(QStringLiteral("Zeile I ganz offen.")));

    CellGrid solution = form->taskGrid();
    NullSearchHost host;
    QCOMPARE(search(solution, SearchParams::solveProblem(), host).outcome, SearchOutcome::finished);
    for (int i = 1; i < CellGrid::kCells; ++i)
        enterIntoCell(*form, i % 9 + 1, i / 9 + 1, QString::fromStdString(solution.at(i)));
    enterIntoCell(*form, 1, 1, "");
    focusBoard();
    take();
    key(Qt::Key_F8);
    QCOMPARE(take(), QStringList{QStringLiteral("A1 leer, Aufgabe")});
    enterIntoCell(*form, 1, 1, QString::fromStdString(solution.cell(0, 0)));
    focusBoard();
    take();
    key(Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(take(), QStringList{QStringLiteral("Kein Feld offen")});
}

// Each command's key: set on its control (so a screen reader names it) without a change of the
// caption, in its tooltip and in F1's text, and it runs the command.
void SpokenAnnouncementsTest::shortcutKeysRunTheCommandsAndAreNamed() {
    struct Key {
        const char* control;
        const char* caption;
        Qt::Key key;
        const char* name;
    } const keys[] = {
        {"p1d12", "Neue Aufgabe", Qt::Key_N, "Alt+N"}, {"p1cb1", "Eingabekontrolle", Qt::Key_K, "Alt+K"},
        {"CB1", "Hilfe anzeigen", Qt::Key_A, "Alt+A"}, {"Button1", "Aufgabe drucken", Qt::Key_D, "Alt+D"},
        {"p1d5", "Hilfe geben", Qt::Key_G, "Alt+G"},   {"p1d4", "Feld ausfüllen", Qt::Key_F, "Alt+F"},
        {"p1d3", "Problem lösen", Qt::Key_L, "Alt+L"}, {"p1d2", "Abbruch", Qt::Key_B, "Alt+B"},
    };
    focusBoard();
    heard.clear();
    key(Qt::Key_F1);
    QCOMPARE(heard.size(), 1);
    const QString help = heard.first();
    for (const Key& k : keys) {
        auto* button = control<QAbstractButton>(k.control);
        QCOMPARE(button->text(), QString::fromUtf8(k.caption));
        QCOMPARE(button->shortcut(), QKeySequence(Qt::ALT | k.key));
        QVERIFY2(button->toolTip().contains(QLatin1String(k.name)), k.control);
        QVERIFY2(help.contains(QLatin1String(k.name) + QLatin1Char(' ') + QString::fromUtf8(k.caption)),
                 k.control);
    }
    heard.clear();
    key(Qt::Key_N, Qt::AltModifier);
    // A button's shortcut clicks it as the mouse would, after its short press.
    QTRY_VERIFY_WITH_TIMEOUT(
        heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, \\d+ Rätsel$"))), waitMs());
    const bool checked = control<QCheckBox>("p1cb1")->isChecked();
    key(Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(control<QCheckBox>("p1cb1")->isChecked(), !checked, waitMs());
    key(Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(heard.contains(QRegularExpression(QStringLiteral("^Hilfe geben, .+$"))),
                              qPrintable(heard.join(" / ")), waitMs());
}

void SpokenAnnouncementsTest::contextMenusOpenFromTheKeyboardAndAreHeard_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addRow("Shift+F10 on Neue Aufgabe") << "p1d12"
                                               << "Shift+F10"
                                               << "Neue Aufgabe"
                                               << "&Beliebig";
    QTest::addRow("the menu key on Neue Aufgabe") << "p1d12"
                                                  << "menu key"
                                                  << "Neue Aufgabe"
                                                  << "&Beliebig";
    QTest::addRow("Shift+F10 on Aufgabe drucken") << "Button1"
                                                  << "Shift+F10"
                                                  << "Aufgabe drucken"
                                                  << "Arbeitsblätter…";
    QTest::addRow("the menu key on Aufgabe drucken") << "Button1"
                                                     << "menu key"
                                                     << "Aufgabe drucken"
                                                     << "Arbeitsblätter…";
}

// The menu opens over the focused button, named by its caption, with its first entry chosen: a
// screen reader hears the name, then that entry. The menu key comes as a context menu event from
// the keyboard.
void SpokenAnnouncementsTest::contextMenusOpenFromTheKeyboardAndAreHeard() {
    QFETCH(QString, button);
    QFETCH(QString, opener);
    QFETCH(QString, title);
    QFETCH(QString, first);
    auto* target = control<QWidget>(qPrintable(button));
    target->setFocus();
    take();
    QString menuName, chosen;
    QStringList heardMeanwhile;
    // Answers the menu as a player would, from inside its event loop, once its entry is chosen.
    QTimer player;
    player.setInterval(5);
    connect(&player, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->activeAction()) return;
        player.stop();
        menuName = QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name);
        chosen = menu->activeAction()->text();
        heardMeanwhile = take();
        menu->close();
    });
    player.start();
    if (opener == "Shift+F10") {
        key(Qt::Key_F10, Qt::ShiftModifier);
    } else {
        const QPoint centre = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
        QApplication::sendEvent(target, &event);
    }
    QTRY_COMPARE(menuName, title);
    QCOMPARE(chosen, first);
    QCOMPARE(heardMeanwhile, QStringList{"Menü " + title});
    QCOMPARE(form->focusWidget(), target);  // the window's focus, once the menu has handed it back
}

// "Technik üben" by keyboard alone: Shift+F10 on "Neue Aufgabe", T opens the techniques with the
// first chosen, the arrows move by name over the bands' sections, Return chooses; the next task is
// announced as that technique's practice.
void SpokenAnnouncementsTest::techniqueToPractiseIsChosenByKeyboard() {
    auto* newTask = control<QPushButton>("p1d12");
    newTask->setFocus();
    QString firstTechnique;
    QStringList passed;
    bool chosen = false;
    // One key a tick, from inside the menus' event loops, as a player presses them.
    QTimer player;
    player.setInterval(5);
    connect(&player, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->activeAction()) return;
        if (menu->objectName() != QLatin1String("practiseTechniqueMenu")) {
            QTest::keyClick(menu, Qt::Key_T);
            return;
        }
        const QString name = QAccessible::queryAccessibleInterface(menu)
                                 ->child(static_cast<int>(menu->actions().indexOf(menu->activeAction())))
                                 ->text(QAccessible::Name);
        if (firstTechnique.isEmpty()) firstTechnique = name;
        if (name == QLatin1String("XY-Wing") || passed.size() > 40) {
            player.stop();
            chosen = true;
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        passed << name;
        QTest::keyClick(menu, Qt::Key_Down);
    });
    player.start();
    key(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(chosen);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstTechnique, QStringLiteral("letztes freies Feld"));
    // Every technique before it heard by its name, none a band's section.
    QCOMPARE(passed.size(), static_cast<int>(logic::kXYWing) - 1);
    QVERIFY2(!passed.contains(QStringLiteral("schwer")), qPrintable(passed.join(" / ")));
    take();
    newTask->click();
    QVERIFY2(take().contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, XY-Wing üben, \\d+ Rätsel$"))),
             "announced as the practice");
}

// Alt+K and Alt+A toggle their box where it stands, and the new state is heard; the focus stays.
void SpokenAnnouncementsTest::checkBoxKeysToggleInPlace() {
    auto* control1 = control<QCheckBox>("p1cb1");
    auto* candidates = control<QCheckBox>("CB1");
    focusBoard();
    take();
    QVERIFY(control1->isChecked());
    key(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(!control1->isChecked());
    QCOMPARE(take(), QStringList{"Eingabekontrolle aus"});
    key(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(candidates->isChecked());
    QCOMPARE(take(), QStringList{"Hilfe anzeigen an"});
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
    key(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(control1->isChecked());
    QCOMPARE(take(), QStringList{"Eingabekontrolle an"});
    // On the box itself a screen reader hears the box's own change: nothing is said over it.
    candidates->setFocus();
    key(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!candidates->isChecked());
    QCOMPARE(take(), QStringList());
    // Each button names its key for a screen reader as the accelerator of its action.
    for (const auto& [name, binding] : {std::pair{"p1d12", "Alt+N"}, std::pair{"p1cb1", "Alt+K"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions && !actions->actionNames().isEmpty());
        QCOMPARE(actions->keyBindingsForAction(actions->actionNames().first()),
                 (QStringList{QString(), QString(), QString::fromLatin1(binding)}));
    }
}

// A key whose command cannot run now says why, instead of nothing.
void SpokenAnnouncementsTest::keysOfCommandsThatCannotRunSayWhy() {
    control<QPushButton>("p1d12")->click();
    QVERIFY(!control<QPushButton>("p1d4")->isEnabled());
    focusBoard();
    take();
    key(Qt::Key_F, Qt::AltModifier);
    QCOMPARE(take(), QStringList{"Erst alle Rätsel richtig lösen"});
    key(Qt::Key_L, Qt::AltModifier);
    QCOMPARE(take(), QStringList{"Erst alle Rätsel richtig lösen"});
    key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(take(), QStringList{"Keine Berechnung läuft"});
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
}

// Each Ctrl+T says a little more; a press past the last stage says so before the last stage again.
void SpokenAnnouncementsTest::hintPastItsLastStageSaysItIsComplete() {
    control<QPushButton>("p1d12")->click();
    const CellGrid task = form->taskGrid();
    int given = -1;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        if (task.at(i).empty()) continue;
        enterIntoCell(*form, i % 9 + 1, i / 9 + 1, QString::fromStdString(task.at(i)));
        given = i;
    }
    focusBoard();
    take();
    QStringList said;
    for (int press = 0; press < 8; ++press) {
        key(Qt::Key_T, Qt::ControlModifier);
        said += take();
    }
    QCOMPARE(said.size(), 8);
    const qsizetype complete = said.indexOf(QRegularExpression(QStringLiteral("Tipp vollständig\\. .+")));
    QVERIFY2(complete >= 2, qPrintable(said.join(" / ")));  // a step of several stages
    for (qsizetype i = 0; i < complete; ++i)
        QVERIFY2(!said[i].startsWith(QStringLiteral("Tipp vollständig")), qPrintable(said[i]));
    for (qsizetype i = complete; i < said.size(); ++i)
        QCOMPARE(said[i], "Tipp vollständig. " + said[complete - 1]);
    enterIntoCell(*form, given % 9 + 1, given / 9 + 1, "");
    focusBoard();
    take();
    key(Qt::Key_T, Qt::ControlModifier);
    QVERIFY2(!take().join(' ').contains(QStringLiteral("vollständig")),
             "a changed board starts the hint over");
}

// The riddle list as a screen reader reads it: the window's lines for the ear, line by line, with
// the caret on the line it stands on in the window.
void SpokenAnnouncementsTest::riddleListIsReadForTheEar() {
    control<QPushButton>("p1d12")->click();
    auto* list = control<QPlainTextEdit>("Memo1");
    const QStringList shown = list->toPlainText().split(QLatin1Char('\n'));
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(list)->textInterface();
    QVERIFY(read);
    const QStringList heard = read->text(0, read->characterCount()).split(QLatin1Char('\n'));
    QCOMPARE(heard.size(), shown.size());
    QCOMPARE(heard.first(), QStringLiteral("Aufgaben"));
    for (qsizetype i = 1; i < shown.size(); ++i) {
        QCOMPARE(heard[i], QString::fromStdString(spokenRiddleLine(shown[i].toStdString())));
        QVERIFY2(heard[i].startsWith(shown[i].left(2) + QStringLiteral(", ")), qPrintable(heard[i]));
        QVERIFY2(isFitForTheEar(heard[i].toStdString()), qPrintable(heard[i]));
    }
    // The caret on the third line, fourth column: on the same spoken line, as far in as it goes.
    QTextCursor cursor(list->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    list->setTextCursor(cursor);
    int start = 0, end = 0;
    const QString line = read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line, heard[2] + QLatin1Char('\n'));
    QCOMPARE(read->cursorPosition(), start + 3);
    read->setCursorPosition(start + heard[2].size());  // the end of the spoken line
    QCOMPARE(list->textCursor().blockNumber(), 2);
}

QTEST_MAIN(SpokenAnnouncementsTest)
#include "spoken_announcements_test.moc"
