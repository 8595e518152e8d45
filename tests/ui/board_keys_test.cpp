// The board as a keyboard control on the real window: focus, the cursor and its frame, the keys
// that open, fill and empty the cursor cell, where the keyboard goes after the popup, a whole game
// without the mouse, F8 and Shift+F8 over the open cells, and the accessible grid of cells a screen
// reader reads.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/board_widget.h"
#include "app/tfquadrelo.h"
#include "solver/search.h"
#include "tests/ui/form_controls.h"

namespace {

// Every window in these tests draws its riddle from this seed. Expectations such as "A1 and A2 are
// givens" are written for it, so another value would break them.
constexpr std::uint32_t kSeed = 1;
const QColor kWhite(0xFF, 0xFF, 0xFF);

// "A1" to "I9" as the player names a cell, for the tables below.
SelectedCell cellNamed(const QString& label) {
    // The digit gives the column and the letter the row, so "C9" becomes {9, 3}: u'9' - u'0' is 9,
    // and u'C' - u'A' + 1 is 3. Both count from 1 and the column comes first. The label must have
    // two characters, as nothing checks it here.
    return {label[1].unicode() - u'0', label[0].unicode() - u'A' + 1};
}

// A key by the name a player reads on it; "Ctrl+" and "Keypad+" add their modifier.
struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Takes the name by value because the prefixes are cut off it until the bare key name is left for
// the lookup.
NamedKey keyNamed(QString name) {
    Qt::KeyboardModifiers modifiers;
    // Each prefix is tried once, in this order, so modifiers can be combined if they are written
    // the same way: "Ctrl+Shift+F8" sets both and leaves "F8", while "Shift+Ctrl+F8" leaves
    // "Ctrl+F8" and ends in the qFatal below.
    for (const auto& [prefix, modifier] : {std::pair{QStringLiteral("Ctrl+"), Qt::ControlModifier},
                                           std::pair{QStringLiteral("Shift+"), Qt::ShiftModifier},
                                           std::pair{QStringLiteral("Keypad+"), Qt::KeypadModifier}}) {
        if (name.startsWith(prefix)) {
            modifiers |= modifier;
            name.remove(0, prefix.size());
        }
    }
    static const QHash<QString, Qt::Key> keys = {
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},     {"Tab", Qt::Key_Tab}, {"F8", Qt::Key_F8},
    };
    // A misspelt name in a data table must stop the run here. value() would return a default key
    // for it, and a row that expects no movement could then pass for the wrong reason.
    if (!keys.contains(name)) qFatal("no key %s", qPrintable(name));
    return {keys.value(name), modifiers};
}

}  // namespace

// QtTest runs each private slot as a test, once for every row of the slot of the same name ending
// in _data. init() and cleanup() surround each of these runs, so no row sees the cells, cursor or
// focus left by another.
class BoardKeysTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    // Also runs when a check has failed and left the test early, so the window does not survive
    // into the next run.
    void cleanup() { form.reset(); }

    void boardTakesTheFocusFromAPressAndFromTab();
    void cursorMovesAndStopsAtTheEdges_data();
    void cursorMovesAndStopsAtTheEdges();
    void cursorFollowsPressesAndCommits();
    void f8JumpsToTheOpenCells_data();
    void f8JumpsToTheOpenCells();
    void cursorFrameShowsOnlyOnTheFocusedBoard_data();
    void cursorFrameShowsOnlyOnTheFocusedBoard();

    void typingOpensThePopupAtTheCursorCell_data();
    void typingOpensThePopupAtTheCursorCell();
    void f2AndSpaceOpenWithTheCellsTextSelected_data();
    void f2AndSpaceOpenWithTheCellsTextSelected();
    void afterTheEntryTheKeyboardIsBackOnTheBoard_data();
    void afterTheEntryTheKeyboardIsBackOnTheBoard();
    void deleteEmptiesTheCellThroughTheCommit_data();
    void deleteEmptiesTheCellThroughTheCommit();
    void keysChangeNothingWhileASearchRuns();
    void wholeGameWithTheKeyboardAlone();

    void boardIsAGridOfNamedCells();
    void entryPopupIsANewObjectInsideEachNewCell();

private:
    // Controls are looked up at each use and not stored, because init() builds a new window for
    // every run and a kept pointer would dangle.
    BoardWidget* board() const { return control<BoardWidget>("pb4"); }
    QLineEdit* edit() const { return control<QLineEdit>("Edit3"); }
    QWidget* popup() const { return control<QWidget>("Panel21"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // SelectedCell counts from 1 and the grid from 0, both with the column first: {3, 2} reads
    // cell(2, 1), the cell a player calls B3.
    const std::string& cell(SelectedCell at) const {
        return form->workField().cell(at.column - 1, at.row - 1);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(*form, k, modifiers); }
    // The event goes to the window and from there to the widget with the focus. The same call
    // therefore opens the popup while the board has the focus and adds to the entry field
    // afterwards. With Key_unknown the text alone says what was typed, which also serves
    // characters such as "ü".
    void type(const QString& text) {
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, text, {});
    }
    void keys(const QStringList& names) {
        for (const QString& name : names) {
            const NamedKey k = keyNamed(name);
            key(k.key, k.modifiers);
        }
    }
    // Tab from the riddle list: the board is next.
    bool focusBoard() {
        // Gives Tab a known starting point wherever the focus was before.
        control<QWidget>("Memo1")->setFocus();
        key(Qt::Key_Tab);
        return focus() == board();
    }
    // Needs the focus on the board. It goes to A1 first, so the steps can be counted from a known
    // cell: {7, 2} takes six times Right and once Down and ends on B7.
    void moveCursorTo(SelectedCell to) {
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < to.column; ++i)
            key(Qt::Key_Right);
        for (int i = 1; i < to.row; ++i)
            key(Qt::Key_Down);
    }
    // Renders the board as it looks at this moment, with the cursor frame if it has the focus, so
    // two pictures can be compared pixel by pixel.
    QImage boardPicture() const { return board()->grab().toImage(); }
};

void BoardKeysTest::init() {
    // Each run ends by destroying its window. Without this, the closing of the last window could
    // ask the application to quit while more tests are to come.
    QApplication::setQuitOnLastWindowClosed(false);
    form = std::make_unique<Tfquadrelo>([] { return kSeed; });
    form->show();
    form->activateWindow();
    // Focus and key events depend on an active window. If it does not become active in time, the
    // failure here keeps QtTest from running the test itself.
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
}

void BoardKeysTest::boardTakesTheFocusFromAPressAndFromTab() {
    QCOMPARE(focus(), control<QWidget>("Memo1"));
    key(Qt::Key_Tab);
    QCOMPARE(focus(), board());
    QVERIFY2(popup()->isHidden(), "Tab only focuses the board");
    // Takes the focus off the board again, so that the press below has to bring it back.
    control<QWidget>("p1d5")->setFocus();
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(5, 5));  // beside the cells
    QCOMPARE(focus(), board());
    QCOMPARE(board()->cursorCell(), (SelectedCell{1, 1}));
    pressCell(*form, 4, 2);
    QVERIFY2(focus() == edit(), "a press on a cell hands the keyboard on to the popup");
}

// The keys of each row start from the cursor of a fresh window, which the first row pins to A1.
void BoardKeysTest::cursorMovesAndStopsAtTheEdges_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("cursor");
    QTest::addRow("starts on A1") << QStringList{} << "A1";
    QTest::addRow("right and down") << QStringList{"Right", "Right", "Down"} << "B3";
    QTest::addRow("left and up stop at A1") << QStringList{"Left", "Up", "Left"} << "A1";
    // From column 1 eight steps reach column 9, so the last four of the twelve presses must have
    // no effect.
    QTest::addRow("right stops at column 9") << QStringList(12, "Right") << "A9";
    QTest::addRow("down stops at row I") << QStringList(12, "Down") << "I1";
    // Right and Down at I9 must not be remembered: one Left and one Up then lead straight to H8.
    QTest::addRow("back from the far corner")
        << QStringList{"Ctrl+End", "Right", "Down", "Left", "Up"} << "H8";
    QTest::addRow("End and Home keep the row") << QStringList{"Down", "Down", "End"} << "C9";
    QTest::addRow("Home") << QStringList{"Down", "End", "Left", "Home"} << "B1";
    QTest::addRow("Ctrl+End") << QStringList{"Down", "Ctrl+End"} << "I9";
    QTest::addRow("Ctrl+Home") << QStringList{"Ctrl+End", "Left", "Ctrl+Home"} << "A1";
    QTest::addRow("keypad arrows") << QStringList{"Keypad+Right", "Keypad+Down"} << "B2";
    QTest::addRow("Ctrl+arrow moves nothing") << QStringList{"Ctrl+Right", "Ctrl+Down"} << "A1";
    // End goes to A9 first, because at A1 a Home that wrongly worked would not show.
    QTest::addRow("Shift+Home moves nothing") << QStringList{"End", "Shift+Home"} << "A9";
}

void BoardKeysTest::cursorMovesAndStopsAtTheEdges() {
    QFETCH(QStringList, keys);
    QFETCH(QString, cursor);
    QVERIFY(focusBoard());
    // The fetched variable hides the member function of the same name, hence the this->.
    this->keys(keys);
    QCOMPARE(board()->cursorCell(), cellNamed(cursor));
    QCOMPARE(focus(), board());
    QVERIFY2(popup()->isHidden(), "moving opens nothing");
}

// The rows refer to the cells filled in the test below. From A1, F8 passes the entries in A2 and
// A3 and stops at A4. From B9 it passes the letter in C1 and stops at C2, where "12" is a set of
// candidates.
void BoardKeysTest::f8JumpsToTheOpenCells_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("cursor");
    QTest::addRow("over the entries") << QStringList{"F8"} << "A4";
    QTest::addRow("back over them") << QStringList{"F8", "Shift+F8"} << "A1";
    QTest::addRow("back round to I9") << QStringList{"Shift+F8"} << "I9";
    QTest::addRow("on round to A1, a riddle not yet answered") << QStringList{"Ctrl+End", "F8"} << "A1";
    QTest::addRow("candidates are open, a letter is an entry") << QStringList{"Down", "End", "F8"} << "C2";
    QTest::addRow("back from an entry") << QStringList{"Down", "End", "Shift+F8"} << "B8";
    QTest::addRow("Ctrl+F8 moves nothing") << QStringList{"Ctrl+F8"} << "A1";
}

// F8 and Shift+F8 walk the cells that are still open in reading order: empty, with candidates or
// a riddle not yet answered, never an entry.
void BoardKeysTest::f8JumpsToTheOpenCells() {
    QFETCH(QStringList, keys);
    QFETCH(QString, cursor);
    control<QPushButton>("p1d12")->click();  // A1 and A2 are givens at seed 1
    // With the input control ticked, the letter entered in C1 would bring up a message box.
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterEntries(*form, {"A2=5", "A3=6", "B9=1", "C1=x", "C2=12"});
    QVERIFY(focusBoard());
    // The rows count from A1, whatever cell the entries above left the cursor on.
    key(Qt::Key_Home, Qt::ControlModifier);
    this->keys(keys);
    QCOMPARE(board()->cursorCell(), cellNamed(cursor));
    QCOMPARE(focus(), board());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board());
    // The space ends the cell's label, so the check matches the whole label and not the start of a
    // longer word.
    QVERIFY2(table->focusChild()->text(QAccessible::Name).startsWith(cursor + ' '),
             "the arrival is the focused cell");
}

void BoardKeysTest::cursorFollowsPressesAndCommits() {
    pressCell(*form, 6, 3);
    QCOMPARE(board()->cursorCell(), (SelectedCell{6, 3}));
    key(Qt::Key_Return);
    QCOMPARE(focus(), board());
    QCOMPARE(board()->cursorCell(), (SelectedCell{6, 3}));
    // Back on the board while the popup stays open: the cursor moves away, the commit brings it
    // back to the popup's cell.
    pressCell(*form, 2, 8);
    // Leaves the entry field backwards to the board without ending the entry, which is why the
    // popup must still be visible.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focus(), board());
    QVERIFY(popup()->isVisible());
    key(Qt::Key_Up);
    QCOMPARE(board()->cursorCell(), (SelectedCell{2, 7}));
    // The board has the focus here, yet Return must still commit the open popup, in its own cell
    // {2, 8} and not in {2, 7} where the cursor now is.
    key(Qt::Key_Return);
    QCOMPARE(board()->cursorCell(), (SelectedCell{2, 8}));
    // A press beside the board selects no cell: the commit leaves the cursor where it is.
    pressCell(*form, 4, 4);
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(focus(), board());
    // Moves from {4, 4} to {5, 4}, so that a commit which wrongly brought the cursor back to the
    // popup's cell would show.
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    QVERIFY(popup()->isHidden());
    QCOMPARE(board()->cursorCell(), (SelectedCell{5, 4}));
    control<QWidget>("p1d12")->setFocus();
    // The board is three stops before p1d12: in a fresh window the first Tab from Memo1 reaches
    // the board and the fourth reaches p1d12.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focus(), board());
    QVERIFY2(board()->cursorCell() == (SelectedCell{5, 4}), "the cursor stays where it was last");
}

// The cells differ in what lies close to the frame: box lines on the far or the near sides,
// candidates or a single character. Each is a place where a frame drawn too wide would cover
// something.
void BoardKeysTest::cursorFrameShowsOnlyOnTheFocusedBoard_data() {
    QTest::addColumn<QString>("cursor");
    QTest::addRow("candidates, given") << "A1";
    QTest::addRow("an entry beside two box lines") << "C3";
    QTest::addRow("an entry after two box lines") << "D4";
    QTest::addRow("candidates at the far corner") << "I9";
    QTest::addRow("an entry of another character") << "E5";
}

// The frame lies inside the cursor cell, leaves every pixel of its contents and lines as they
// were, and goes with the focus; the printed board never has it.
void BoardKeysTest::cursorFrameShowsOnlyOnTheFocusedBoard() {
    QFETCH(QString, cursor);
    const SelectedCell at = cellNamed(cursor);
    control<QPushButton>("p1d12")->click();
    control<QCheckBox>("CB1")->click();
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterIntoCell(*form, 3, 3, "8");
    enterIntoCell(*form, 4, 4, "1");
    enterIntoCell(*form, 5, 5, "W");
    // Entering values moves the focus to the board, which would put a frame into the picture meant
    // to be without one.
    control<QWidget>("Memo1")->setFocus();
    const QImage unfocused = boardPicture();
    QVERIFY(focusBoard());
    moveCursorTo(at);
    const QImage focused = boardPicture();

    const QPoint cellAt = cellPoint(*form, at.column, at.row, {0, 0});
    // Cells are 48 pixels apart. Offset 0 belongs to the line on the left and at the top, and
    // offset 48 to the next cell, so the frame may use offsets 1 to 47.
    const QRect interior(cellAt + QPoint(1, 1), QSize(47, 47));
    int changed = 0;
    QColor frame;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
            ++changed;
            QVERIFY2(interior.contains(x, y),
                     qPrintable(QStringLiteral("a change outside the cell at %1,%2").arg(x).arg(y)));
            // A changed pixel must have been pure white before; even the smoothed edge of a digit
            // or line counts as ink.
            QVERIFY2(unfocused.pixelColor(x, y) == kWhite,
                     qPrintable(QStringLiteral("ink covered at %1,%2").arg(x).arg(y)));
            // Keeps the last changed pixel as the sample for the colour check below.
            frame = focused.pixelColor(x, y);
        }
    }
    // Four sides of at least 40 pixels, 2 pixels wide, make 320 changed pixels. This also fails if
    // no frame was drawn at all.
    QVERIFY2(changed >= 4 * 40 * 2, "a frame around the cell, at least 2 pixels wide");
    // A grey value below 160 keeps the frame well away from white (255), and a blue part above 150
    // keeps it away from black (0).
    QVERIFY2(qGray(frame.rgb()) < 160 && frame.blue() > 150,
             "a colour that stands out from white and from black ink");

    // The image starts with undefined contents, so the painter has to fill all of it for the
    // comparison to hold.
    QImage printed(board()->size(), QImage::Format_RGB32);
    QPainter painter(&printed);
    BoardPainter().paint(painter, board()->view());
    // The painter must have finished with the image before its pixels are compared.
    painter.end();
    // Images of different formats compare as unequal, so the grabbed picture is converted to the
    // format of the printed one.
    QVERIFY2(printed == unfocused.convertToFormat(QImage::Format_RGB32), "the print path draws no cursor");
    control<QWidget>("Memo1")->setFocus();
    QVERIFY2(boardPicture() == unfocused, "the frame goes with the focus");
}

// The popup opens just below its cell, at x = 52 + 48 * (column - 1) and y = 49 + 48 * row. E5
// gives 52 + 192 = 244 and 49 + 240 = 289. A9 would give x = 436, but the 137 pixels of width need
// room, so it opens at 396.
void BoardKeysTest::typingOpensThePopupAtTheCursorCell_data() {
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPoint>("place");
    QTest::addRow("a digit on A1") << "A1"
                                   << "7" << QPoint(52, 97);
    QTest::addRow("a letter on E5") << "E5"
                                    << "x" << QPoint(244, 289);
    QTest::addRow("an umlaut on I8") << "I8"
                                     << "ü" << QPoint(388, 481);
    QTest::addRow("column 9 moves left to fit") << "A9"
                                                << "3" << QPoint(396, 97);
}

void BoardKeysTest::typingOpensThePopupAtTheCursorCell() {
    QFETCH(QString, cursor);
    QFETCH(QString, typed);
    QFETCH(QPoint, place);
    control<QPushButton>("p1d12")->click();
    // Two of the rows enter letters, which the input control would answer with a message box.
    control<QCheckBox>("p1cb1")->setChecked(false);
    QVERIFY(focusBoard());
    moveCursorTo(cellNamed(cursor));
    type(typed);
    QVERIFY(popup()->isVisible());
    QCOMPARE(popup()->geometry(), QRect(place, QSize(137, 41)));
    QCOMPARE(focus(), edit());
    QCOMPARE(edit()->text(), typed);
    // If the first character were selected, the next one typed would replace it and the entry
    // would lose its beginning.
    QVERIFY2(!edit()->hasSelectedText() && edit()->cursorPosition() == typed.size(),
             "the caret after the text");
    // Goes to the entry field, which has the focus by now, so "7" on A1 becomes "75".
    type("5");
    key(Qt::Key_Return);
    QCOMPARE(QString::fromStdString(cell(cellNamed(cursor))), typed + "5");
    QCOMPARE(focus(), board());
}

void BoardKeysTest::f2AndSpaceOpenWithTheCellsTextSelected_data() {
    QTest::addColumn<int>("opener");
    QTest::addRow("F2") << int(Qt::Key_F2);
    QTest::addRow("Space") << int(Qt::Key_Space);
}

void BoardKeysTest::f2AndSpaceOpenWithTheCellsTextSelected() {
    QFETCH(int, opener);
    control<QPushButton>("p1d12")->click();
    QVERIFY(focusBoard());
    // Column 2, row 4, the cell a player calls D2. The popup is expected at x = 52 + 48 = 100 and
    // y = 4 * 48 + 49 = 241.
    moveCursorTo({2, 4});
    key(Qt::Key(opener));
    QVERIFY(popup()->isVisible());
    QCOMPARE(popup()->pos(), QPoint(52 + 48, 4 * 48 + 49));
    QCOMPARE(edit()->text(), QStringLiteral("123456789"));
    QCOMPARE(edit()->selectedText(), QStringLiteral("123456789"));
    QCOMPARE(focus(), edit());
    // Replaces the whole selection: the cell ends up with "4" and not with "1234567894".
    type("4");
    key(Qt::Key_Return);
    QCOMPARE(cell({2, 4}), std::string("4"));
}

void BoardKeysTest::afterTheEntryTheKeyboardIsBackOnTheBoard_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("commits");
    QTest::addRow("Enter") << "Enter" << true;
    QTest::addRow("keypad Enter") << "keypad Enter" << true;
    QTest::addRow("a click on the commit button") << "click" << true;
    QTest::addRow("Esc") << "Esc" << false;
}

void BoardKeysTest::afterTheEntryTheKeyboardIsBackOnTheBoard() {
    QFETCH(QString, ending);
    QFETCH(bool, commits);
    QVERIFY(focusBoard());
    moveCursorTo({3, 2});
    // The first digit opens the popup and the second lands in its field, so a commit stores "69".
    type("6");
    type("9");
    if (ending == "Enter") key(Qt::Key_Return);
    if (ending == "keypad Enter") key(Qt::Key_Enter, Qt::KeypadModifier);
    if (ending == "click") QTest::mouseClick(control<QWidget>("D8"), Qt::LeftButton);
    if (ending == "Esc") key(Qt::Key_Escape);
    QVERIFY(popup()->isHidden());
    // No riddle was made in this test, so the cell was empty before, and Esc must leave it so.
    QCOMPARE(cell({3, 2}), commits ? std::string("69") : std::string());
    QCOMPARE(focus(), board());
    QCOMPARE(board()->cursorCell(), (SelectedCell{3, 2}));
    QVERIFY2(control<QCheckBox>("p1cb1")->isChecked(), "the input control stays ticked");
    // Having the focus is not enough: the next arrow key must work at once, without a click or
    // Tab.
    key(Qt::Key_Right);
    QCOMPARE(board()->cursorCell(), (SelectedCell{4, 2}));
}

void BoardKeysTest::deleteEmptiesTheCellThroughTheCommit_data() {
    QTest::addColumn<int>("eraser");
    QTest::addRow("Delete") << int(Qt::Key_Delete);
    QTest::addRow("Backspace") << int(Qt::Key_Backspace);
}

// The input control runs as after any commit: it clears the conflict the cell caused, reports
// one that stays, and stops at a letter with its box.
void BoardKeysTest::deleteEmptiesTheCellThroughTheCommit() {
    QFETCH(int, eraser);
    // Returns one result for the caller to verify: the cell is empty, no popup was opened and the
    // keyboard is still on the board. The board must have the focus before the call.
    const auto erase = [&](SelectedCell at) {
        moveCursorTo(at);
        key(Qt::Key(eraser));
        return cell(at).empty() && popup()->isHidden() && focus() == board();
    };
    // Makes two conflicts, the two 5 in A1 and A2 and the two 3 in I1 and I9, so that they can be
    // resolved one at a time.
    for (const auto& [at, text] : {std::pair{SelectedCell{1, 1}, "5"}, std::pair{SelectedCell{2, 1}, "5"},
                                   std::pair{SelectedCell{1, 9}, "3"}, std::pair{SelectedCell{9, 9}, "3"}})
        enterIntoCell(*form, at.column, at.row, text);
    QCOMPARE(status(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
    QVERIFY(focusBoard());
    QVERIFY2(erase({2, 1}), "emptied, the keyboard on the board");
    QCOMPARE(status(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));  // the two 3 of row I
    QVERIFY2(erase({9, 9}), "emptied, the keyboard on the board");
    QCOMPARE(status(), QString());
    // Has to exist before the letter is committed, since the commit brings up the box. It collects
    // the text of each box, which lets the checks below count them.
    BoxAnswerer answerer;
    enterIntoCell(*form, 5, 5, "x");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(focusBoard());
    QVERIFY2(erase({1, 1}), "emptied, the keyboard on the board");
    // Emptying A1 runs the check over the whole board, and it stops at the "x" in E5 again. That
    // is why the same text is there a second time.
    QCOMPARE(answerer.texts, QStringList(2, "'x' ist kein gültiger Integerwert"));
    QCOMPARE(focus(), board());
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterIntoCell(*form, 1, 9, "3");
    // Puts a second 3 into column 1, under which a ticked input control would report a conflict
    // with I1.
    enterIntoCell(*form, 1, 8, "3");
    QVERIFY(focusBoard());
    QVERIFY2(erase({1, 8}), "emptied, the keyboard on the board");
    QVERIFY2(answerer.texts.size() == 2 && status().isEmpty(), "unticked, nothing is checked");
}

// While a search runs, the keys that would change a cell wait like presses on the board do.
void BoardKeysTest::keysChangeNothingWhileASearchRuns() {
    enterIntoCell(*form, 1, 1, "1");  // 66 steps: one progress report
    bool tried = false;
    // The timer cannot fire before events are processed. That happens while the click below is
    // still running the search, so the lambda presses its keys in the middle of it. It collects
    // its result in a variable because a QVERIFY there would leave just the lambda.
    QTimer::singleShot(0, form.get(), [&] {
        board()->setFocus();
        moveCursorTo({1, 1});
        for (const Qt::Key k : {Qt::Key_7, Qt::Key_F2, Qt::Key_Space, Qt::Key_Delete})
            key(k);
        tried = popup()->isHidden() && cell({1, 1}) == "1";
        key(Qt::Key_Right);
        tried = tried && board()->cursorCell() == SelectedCell{2, 1};
    });
    control<QPushButton>("p1d3")->click();
    // Also fails if the lambda never ran, as the flag starts out false.
    QVERIFY2(tried, "no popup, no change; the cursor still moves");
    QVERIFY(status().startsWith(QStringLiteral(" Lösung gefunden")));
}

// From a fresh window to the congratulation without the mouse: Tab to "Neue Aufgabe", Space,
// back to the board, and every cell answered or solved by arrows, digits and Enter.
void BoardKeysTest::wholeGameWithTheKeyboardAlone() {
    keys({"Tab", "Tab", "Tab", "Tab"});
    QCOMPARE(focus(), control<QWidget>("p1d12"));
    key(Qt::Key_Space);
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText().startsWith(QStringLiteral("Aufgaben\n")));
    // A copy for the search to fill in, so the test knows the digits while the window's own grid
    // stays unsolved.
    CellGrid solution = form->taskGrid();
    NullSearchHost host;
    QCOMPARE(search(solution, SearchParams::solveProblem(), host).outcome, SearchOutcome::finished);
    key(Qt::Key_Backtab,
        Qt::ShiftModifier);  // "Problem lösen", disabled until the givens stand, is passed by
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focus(), board());
    key(Qt::Key_Home, Qt::ControlModifier);
    // Goes through all 81 cells, givens included, as those have to be answered too. The grid
    // counts from 0.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            type(QString::fromStdString(solution.cell(column, row)));
            key(Qt::Key_Return);
            QCOMPARE(focus(), board());
            key(Qt::Key_Right);
        }
        // Right had no effect in column 9, so the cursor is still in the same row. Down and Home
        // lead to the start of the next one; after row I, Down has no effect either.
        key(Qt::Key_Down);
        key(Qt::Key_Home);
    }
    QVERIFY2(form->workField() == solution, "every cell holds its solution digit");
    QCOMPARE(status(), QStringLiteral("Gratulation! Sie haben das Sudoku-Rätsel gelöst!"));
}

void BoardKeysTest::boardIsAGridOfNamedCells() {
    control<QPushButton>("p1d12")->click();  // A1 and A2 are givens at seed 1, A3 and I1 are not
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterIntoCell(*form, 1, 1, "1");
    // Empties the given A2, so that a cell without an answer and one with an answer can be
    // compared among the givens.
    enterIntoCell(*form, 2, 1, "");
    enterIntoCell(*form, 3, 1, "125");
    control<QCheckBox>("CB1")->click();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board());
    QVERIFY(table && table->tableInterface());
    // A table's role would make a screen reader read the whole row at each change of row.
    QCOMPARE(table->role(), QAccessible::Grouping);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Spielfeld"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 9);
    QCOMPARE(cells->columnCount(), 9);
    QCOMPARE(table->childCount(), 81);
    QCOMPARE(cells->rowDescription(8), QStringLiteral("I"));
    QCOMPARE(cells->columnDescription(0), QStringLiteral("1"));
    // Row first and counted from 0, unlike SelectedCell: name(8, 0) is I1, which is {1, 9}
    // elsewhere in these tests.
    const auto name = [&](int row, int column) {
        return cells->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(name(0, 0), QStringLiteral("A1 1, Aufgabe"));
    QCOMPARE(name(0, 1), QStringLiteral("A2 leer, Aufgabe"));
    QCOMPARE(name(0, 2), QStringLiteral("A3 Kandidaten 1 2 5"));
    QCOMPARE(name(8, 0), QStringLiteral("I1 leer"));
    control<QCheckBox>("CB1")->click();
    QVERIFY2(name(0, 2) == QStringLiteral("A3 Kandidaten 1 2 5"),
             "typed candidates are read out though hidden");

    // Row 1 and column 6 from 0. The children run row by row, so its index is 1 * 9 + 6 = 15.
    QAccessibleInterface* b7 = cells->cellAt(1, 6);
    QCOMPARE(b7->role(), QAccessible::Cell);
    QCOMPARE(b7->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(b7->tableCellInterface()->columnIndex(), 6);
    QCOMPARE(table->indexOfChild(b7), 15);
    // Compares pointers: every way to reach a cell must lead to the same accessible object, as the
    // parent and childAt checks below demand too.
    QCOMPARE(table->child(15), b7);
    QCOMPARE(b7->parent(), table);
    const QRect where = b7->rect();
    // Accessible rectangles are in screen coordinates, so the cell's corner on the board has to be
    // mapped.
    QCOMPARE(where.topLeft(), board()->mapToGlobal(cellPoint(*form, 7, 2, {0, 0})));
    QCOMPARE(table->childAt(where.center().x(), where.center().y()), b7);
    QVERIFY(!b7->state().focused);
    QVERIFY(focusBoard());
    moveCursorTo({7, 2});
    // The object fetched before the move must report the present state, not the state at the time
    // it was fetched.
    QVERIFY(b7->state().focused);
    QCOMPARE(table->focusChild(), b7);
}

// A screen reader keeps the parent it first learns of an object, and is told of no change: over a
// new cell the popup and its entry field are new accessible objects inside that cell, or leaving
// them would read the first cell's row; over the same cell they stay what they were.
void BoardKeysTest::entryPopupIsANewObjectInsideEachNewCell() {
    // The ids of the popup and of its field, taken together because both must be renewed with a
    // new cell.
    const auto ids = [this] {
        return std::make_pair(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(popup())),
                              QAccessible::uniqueId(QAccessible::queryAccessibleInterface(edit())));
    };
    // Two steps up from the field: its parent is the popup, and the popup's parent is the cell.
    const auto cellAround = [this] {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit());
        return field->parent()->parent()->text(QAccessible::Name);
    };
    QVERIFY(focusBoard());
    moveCursorTo({3, 1});
    type(QStringLiteral("5"));
    QVERIFY(popup()->isVisible());
    const auto first = ids();
    QVERIFY2(cellAround().startsWith(QStringLiteral("A3 ")), qPrintable(cellAround()));
    // Esc closes the popup and leaves the cursor on A3, so the next digit opens it over the same
    // cell.
    key(Qt::Key_Escape);
    type(QStringLiteral("6"));
    QCOMPARE(ids(), first);
    key(Qt::Key_Escape);
    key(Qt::Key_Down);
    type(QStringLiteral("7"));
    const auto moved = ids();
    QVERIFY(moved.first != first.first);
    QVERIFY(moved.second != first.second);
    QVERIFY2(cellAround().startsWith(QStringLiteral("B3 ")), qPrintable(cellAround()));
    key(Qt::Key_Escape);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the definition.
QTEST_MAIN(BoardKeysTest)
#include "board_keys_test.moc"
