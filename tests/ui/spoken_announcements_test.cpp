// What the window gives a screen reader to announce, command by command: words only (no colon,
// semicolon or quote mark, which a screen reader spells out), and the input control's verdict
// once, with the commit that brought it, naming the clashing cells.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/announcer.h"
#include "app/tfquadrelo.h"
#include "speech/ear_text.h"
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
    void shortcutKeysRunTheCommandsAndAreNamed();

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
    // Of those, the texts about cells: a press on a cell of another block says the block too.
    QStringList cellTexts() { return take().filter(QRegularExpression(QStringLiteral("^[A-I][1-9] "))); }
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

void SpokenAnnouncementsTest::verdictComesWithTheCommitThatBroughtIt() {
    control<QPushButton>("p1d12")->click();
    enterIntoCell(*form, 3, 1, "7");
    cellTexts();
    enterIntoCell(*form, 3, 9, "7");
    QCOMPARE(cellTexts(), QStringList{QStringLiteral(
                              "I3 7. Fehlerhafte Zahl im Arbeitsfeld! 7 doppelt in Spalte 3, A3 und I3")});
    enterIntoCell(*form, 5, 5, "2");
    QVERIFY2(cellTexts().isEmpty(), "the verdict the status line still shows is not said again");
    enterIntoCell(*form, 1, 5, "2");
    // A new clash is said where the cell clashes, though the status line's check names another.
    QCOMPARE(cellTexts(), QStringList{QStringLiteral(
                              "E1 2. Fehlerhafte Zahl im Arbeitsfeld! 2 doppelt in Zeile E, E1 und E5")});
    enterIntoCell(*form, 1, 5, "");
    QCOMPARE(control<QLabel>("p1p4")->text(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
    enterIntoCell(*form, 3, 9, "");
    QCOMPARE(cellTexts(), QStringList());
    enterIntoCell(*form, 6, 5, "2");
    QCOMPARE(cellTexts(), QStringList{QStringLiteral(
                              "E6 2. Fehlerhafte Zahl im Arbeitsfeld! 2 doppelt in Zeile E, E5 und E6")});
    key(Qt::Key_T, Qt::ControlModifier);
    cellTexts();
    enterIntoCell(*form, 7, 7, "1");
    QVERIFY2(!cellTexts().isEmpty(), "after a hint in the status line the verdict shows, and is said, again");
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

QTEST_MAIN(SpokenAnnouncementsTest)
#include "spoken_announcements_test.moc"
