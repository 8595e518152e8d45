// The window on its real widgets: layout, look, shortcuts, cell entry, the commands and a
// whole game, driven as a player would through the mouse, the keyboard and the message boxes.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "app/announcer.h"
#include "app/tfquadrelo.h"
#include "grid/text.h"
#include "layout/board_geometry.h"
#include "levels/level_draw.h"
#include "logic/level_bands.h"
#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "logic/techniques.h"
#include "task/catalogue.h"
#include "task/riddle_grades.h"
#include "tests/ui/form_controls.h"

namespace {

// Handed out by the seed source in init() on every draw, so a freshly activated window deals the
// same tasks again. The tests lean on what it deals: A1 holds a given of 1 and I1 holds none.
constexpr std::uint32_t kSeed = 1;
constexpr int kX0 = 52;  // the board's origin in the standard window
// Cells are 48 pixels apart both ways, so the cell in column c and row r starts at (52 + 48 * (c -
// 1), 61 + 48 * (r - 1)). E5 starts at (244, 253), and the board covers 432 by 432 pixels.
constexpr int kY0 = 61;

// The colours in the tests are written without alpha, while a pixel of an opaque picture carries
// alpha 0xFF. Without setting those bits, navy 0x000080 would never equal the pixel 0xFF000080.
bool isColour(const QImage& image, int x, int y, QRgb colour) {
    return image.pixel(x, y) == (colour | 0xFF000000u);
}

// Pixels in a rectangle of the picture that pass a test of their colour.
int countPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
    int count = 0;
    // QRect's bottom() and right() name the last row and column inside the rectangle, so both
    // loops include them: a 45 by 45 area visits 2025 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The limits leave room for smoothed glyph edges, which blend into the background. Navy needs blue
// above 90 and black needs blue below 90, so no pixel counts as both.
bool isNavyInk(QColor c) {
    return c.blue() > 90 && c.red() < 70 && c.green() < 70;
}
// The gray of the cell outlines, 0x80 or 128 per channel, stays above the limit and does not count
// as ink.
bool isBlackInk(QColor c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}
// An exact match, unlike the ink tests: it looks for a flat fill, not for smoothed text. The popup
// test expects none of it where the popup has been hidden.
bool isAqua(QColor c) {
    return c == QColor(0x00, 0xFF, 0xFF);
}
bool isRedInk(QColor c) {
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

}  // namespace

// QtTest calls init() before and cleanup() after every data row, so a row starts with a new window
// and an empty board and can't inherit entries, check marks or focus from the row before.
class TfquadreloTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed row too, so the old window is gone before init() builds the next one.
    void cleanup() { form.reset(); }

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void windowStartsAsDescribed();
    void tabVisitsTheControlsInOrder();
    void boardAndPanelsLookRight();
    void candidatesShowOnlyWithHilfeAnzeigen();

    void enterCommitsOnlyWhilePopupIsShown_data();
    void enterCommitsOnlyWhilePopupIsShown();
    void escapeDropsThePopupAndShiftEscapeCloses_data();
    void escapeDropsThePopupAndShiftEscapeCloses();
    void aCommandClosesThePopupBackToTheBoard();

    void popupOpensBesideThePressedCell_data();
    void popupOpensBesideThePressedCell();
    void pressBesideTheBoardKeepsPopupAndCommitsNothing();
    void inputControlReportsOnTheStatusLine_data();
    void inputControlReportsOnTheStatusLine();
    void anyTextIsStoredVerbatim_data();
    void anyTextIsStoredVerbatim();
    void memoTakesAnyText();

    void newTaskComesFromTheSeedOfTheLastActivation();
    void riddlesForAClassFromTheContextMenuOfNewTask();
    void levelsFromTheContextMenuOfNewTask();
    void practiseATechniqueFromTheContextMenuOfNewTask();
    void wholeGameFromAFixedSeed();
    void solverCommandsReportFailures_data();
    void solverCommandsReportFailures();
    void abortStopsASearchAndLeavesTheBoard();
    void closingDuringASearchEndsIt();
    void nestedSearchRunsToTheEndFirst();
    void newTaskWaitsUntilTheRevealIsDone();
    void noCommandLeavesAStalePopup_data();
    void noCommandLeavesAStalePopup();
    void refusedCommandsAreHeldBackWhileASearchRuns();

private:
    QRect windowRect(const char* name) const { return placeInWindow(*form, name); }
    // Sends a real press and release to the middle of the button, so a disabled button does not
    // react. The tests made while a search runs depend on that.
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(*form, k, modifiers); }
    // The member hides the free helper of the same name, so the body needs the leading :: to reach
    // it. Columns come before rows and both count from 1: cell C4 is pressCell(4, 3).
    void pressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        ::pressCell(*form, column, row, button);
    }
    void enterIntoCell(int column, int row, const QString& text) {
        ::enterIntoCell(*form, column, row, text);
    }
    // Turns the tests' counting from 1 into the grid's counting from 0: cell(4, 3) reads column 3,
    // row 2 of the work field. The result is a reference, so a test that compares before and after
    // a command must copy it.
    const std::string& cell(int column, int row) const { return form->workField().cell(column - 1, row - 1); }
    // Draws the window anew at each call, so a picture taken before a change does not show it.
    // Window coordinates serve directly as pixel coordinates, which holds at a device pixel ratio
    // of 1.
    QImage picture() const { return form->grab().toImage(); }

    // How often the window has asked for a seed. The window starts with two draws, and a later
    // activation adds another, which is how a test knows that the generator was seeded again.
    int seedDraws = 0;
};

void TfquadreloTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);  // the tests close windows and go on
    // Must come before the window is built, because the constructor already draws a seed.
    seedDraws = 0;
    form = std::make_unique<Tfquadrelo>([this] {
        ++seedDraws;
        return kSeed;
    });
    form->show();
    form->activateWindow();
    // Keys and focus need an active window, and the activation itself draws the second seed.
    // Waiting here settles both before the test body starts; otherwise the count of two draws
    // would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
}

void TfquadreloTest::controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("place");
    std::vector<ControlPlace> rows = windowControlPlaces();
    // These two places are relative to the popup, not to the window. Both fit its 137 by 41
    // pixels: the field ends at x 89, the button starts at 96 and ends at 128.
    rows.push_back({"Edit3", {8, 10, 81, 22}});  // within the entry popup
    rows.push_back({"D8", {96, 8, 32, 25}});
    for (const auto& row : rows)
        QTest::addRow("%s", row.name) << QByteArray(row.name) << row.place;
}

void TfquadreloTest::controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QByteArray, name);
    QFETCH(QRect, place);
    const bool inPopup = name == "Edit3" || name == "D8";
    // geometry() is relative to the parent widget, which suits the two controls in the popup; the
    // other rows hold places in the window and are measured there.
    const QRect actual =
        inPopup ? control<QWidget>(name.constData())->geometry() : windowRect(name.constData());
    QCOMPARE(actual, place);
}

void TfquadreloTest::windowStartsAsDescribed() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Quadrelo"));
    QCOMPARE(form->size(), QSize(1075, 698));
    // Equal limits fix the window at 1075 by 698, which the fixed pixel positions in the other
    // tests take for granted.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {"p1d12", "Neue Aufgabe", true},
        {"p1cb1", "Eingabekontrolle", true},
        {"CB1", "Hilfe anzeigen", true},
        {"Button1", "Aufgabe drucken", true},
        {"p1d5", "Hilfe geben", true},
        {"p1d4", "Feld ausfüllen", true},
        {"p1d3", "Problem lösen", true},
        {"p1d2", "Abbruch", false},
        {"D8", "↵", true},
    };
    for (const auto& b : buttons) {
        // The comparison is exact, so a mnemonic's ampersand in a caption would fail here.
        // fromUtf8 is needed for the umlauts and the arrow.
        QCOMPARE(control<QAbstractButton>(b.name)->text(), QString::fromUtf8(b.caption));
        QVERIFY2(control<QAbstractButton>(b.name)->isEnabled() == b.enabled, b.name);
    }
    QVERIFY(control<QCheckBox>("p1cb1")->isChecked());
    QVERIFY(!control<QCheckBox>("CB1")->isChecked());
    // isHidden() asks for the widget's own state, whatever its parents do. Abbruch appears only
    // during a search, and the popup only after a press on a cell.
    QVERIFY(control<QWidget>("p1d2")->isHidden());
    QVERIFY(control<QWidget>("Panel21")->isHidden());
    QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    QCOMPARE(status(), QString());
    // The tab order test starts from this focus without setting it.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Memo1"));
    // QFontInfo describes the font really in use, so a substituted font of another size would show
    // up here, which the requested font would not reveal.
    QCOMPARE(QFontInfo(control<QWidget>("p1d12")->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(control<QWidget>("p1cb1")->font()).pixelSize(), 12);
    QCOMPARE(QFontInfo(control<QWidget>("Memo1")->font()).pixelSize(), 15);
    QVERIFY(control<QWidget>("p1p4")->font().bold());
    QCOMPARE(seedDraws, 2);  // at construction and at the first activation
}

void TfquadreloTest::tabVisitsTheControlsInOrder() {
    // Presses Tab the given number of times and notes who has the focus after each press, so the
    // starting control is not in the list. Backwards it sends Backtab with Shift, the form in
    // which Qt reports Shift+Tab.
    const auto visit = [this](int presses, bool back = false) {
        QStringList names;
        for (int i = 0; i < presses; ++i) {
            back ? key(Qt::Key_Backtab, Qt::ShiftModifier) : key(Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    // With the popup hidden the cycle has nine stops, so nine presses from Memo1 end on Memo1
    // again and the backward walk can start from the same place.
    QCOMPARE(visit(9).join(' '), QStringLiteral("pb4 p1cb1 p1d3 p1d12 p1d4 p1d5 CB1 Button1 Memo1"));
    QCOMPARE(visit(9, true).join(' '), QStringLiteral("Button1 CB1 p1d5 p1d4 p1d12 p1d3 p1cb1 pb4 Memo1"));
    QVERIFY2(control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty(), "Tab moves on, it types nothing");
    pressCell(1, 1);
    // The press on the cell moved the focus into the popup's field, so it goes back to Memo1 to
    // start the walk. The popup's two controls then come straight after the board.
    control<QWidget>("Memo1")->setFocus();
    QCOMPARE(visit(4).join(' '), QStringLiteral("pb4 Edit3 D8 p1cb1"));
    QCOMPARE(visit(4, true).join(' '), QStringLiteral("D8 Edit3 pb4 Memo1"));
}

void TfquadreloTest::boardAndPanelsLookRight() {
    click("p1d12");
    const int column = 1, row = 1;  // A1 holds a given at seed 1
    // Checks the precondition of the colour test: the entry is drawn navy because A1 holds a
    // given. Should another seed or generator deal A1 empty, the failure shows here and not as a
    // puzzling pixel count.
    QCOMPARE(form->taskGrid().cell(0, 0), std::string("1"));
    enterIntoCell(column, row, "1");
    enterIntoCell(1, 9, "4");  // I1 holds no given: drawn black
    QCOMPARE(form->taskGrid().cell(0, 8), std::string());
    const QImage image = picture();
    const QRgb black = 0x000000, navy = 0x000080, gray = 0x808080, shadow = 0xA0A0A0, white = 0xFFFFFF;
    // The top, a middle and the bottom row of a window 698 pixels high, so the divider has to run
    // its full height.
    for (int y : {0, 300, 697})
        QVERIFY2(isColour(image, 537, y, black), "divider column");
    QVERIFY(isColour(image, 536, 300, white) && isColour(image, 538, 300, white));
    // A raised bevel is dark on its right and bottom edges, a lowered one on its left and top.
    // Hence x 536 and y 583 are sampled for the outer bevel, x 1 and y 555 for the inner one.
    QVERIFY2(isColour(image, 536, 570, shadow) && isColour(image, 300, 583, shadow), "outer bevel: raised");
    QVERIFY2(isColour(image, 1, 570, shadow) && isColour(image, 300, 555, shadow), "inner bevel: lowered");
    QVERIFY2(isColour(image, 0, 570, white) && isColour(image, 2, 570, white), "light edges and the panel");
    // The frame covers x 50 to 52: navy is checked at both ends, and white just outside at 49 and
    // 53.
    QVERIFY2(isColour(image, kX0 - 2, 200, navy) && isColour(image, kX0, 200, navy), "frame, 3 pixels");
    QVERIFY(isColour(image, kX0 - 3, 200, white) && isColour(image, kX0 + 1, 200, white));
    // The line between the first two boxes lies at three cells, 3 * 48 = 144, and is two pixels
    // wide, at offsets 143 and 144. The plain cell outline at offset 48 is one pixel wide.
    QVERIFY2(isColour(image, kX0 + 143, kY0 + 200, black) && isColour(image, kX0 + 144, kY0 + 200, black),
             "box line");
    QVERIFY(isColour(image, kX0 + 145, kY0 + 200, white));
    QVERIFY2(isColour(image, kX0 + 48, kY0 + 20, gray) && isColour(image, kX0 + 47, kY0 + 20, white),
             "cell outline");
    // The areas are placed from the cells they label: column 5 starts at 52 + 4 * 48 = 244, and 12
    // pixels on each side centre an area 24 wide in the 48 of the cell.
    const QRect rowLetterA(kX0 - 26 - 12, kY0 + 8, 24, 32),
        columnDigit5(kX0 + 4 * 48 + 12, kY0 + 440, 24, 30);
    QVERIFY2(countPixels(image, rowLetterA, isRedInk) > 20, "red row letter A");
    QVERIFY2(countPixels(image, columnDigit5, isRedInk) > 20, "red column digit 5");
    // Inset by two pixels and 45 wide, so A1 is searched from x 54 to 98. That leaves out the navy
    // frame at 52 and the outline at 100; with the frame inside, the count of zero navy pixels in
    // I1 could not hold.
    const QRect a1(kX0 + 2, kY0 + 2, 45, 45), i1(kX0 + 2, kY0 + 8 * 48 + 2, 45, 45);
    QVERIFY2(countPixels(image, a1, isNavyInk) > 30, "the given's answer is navy");
    QCOMPARE(countPixels(image, i1, isNavyInk), 0);
    QVERIFY2(countPixels(image, i1, isBlackInk) > 30, "another entry is black");
}

void TfquadreloTest::candidatesShowOnlyWithHilfeAnzeigen() {
    click("p1d12");
    // A small "1" at (x + 5, y + 2) and a small "9" at (x + 25, y + 24) of cell B2.
    const int x = kX0 + 48, y = kY0 + 48;
    // The small digits stand in three columns 10 pixels apart. From 1 to 9 is two columns and two
    // lines on, 20 pixels right and 22 down, so the third line ends at y + 35.
    const QRect one(x + 5, y + 2, 9, 12), nine(x + 25, y + 24, 9, 12);
    // Takes a new picture at each call, so every count shows the board as the last click or entry
    // left it.
    const auto ink = [&](const QRect& area) { return countPixels(picture(), area, isBlackInk); };
    // Counts can't be negative, so a sum of zero means that both areas are empty.
    QCOMPARE(ink(one) + ink(nine), 0);
    click("CB1");
    QVERIFY2(ink(one) > 3 && ink(nine) > 3, "all nine small digits are drawn");
    QVERIFY2(countPixels(picture(), QRect(x + 2, y + 36, 45, 11), isBlackInk) == 0,
             "nothing below the third line");
    // Now only the entered digits may be drawn: 1 and 9 stay where they were, and the place of the
    // 2, ten pixels right of the 1, must be blank.
    enterIntoCell(2, 2, "19");
    QVERIFY(ink(one) > 3 && ink(nine) > 3);
    QVERIFY2(ink(QRect(x + 15, y + 2, 9, 12)) == 0, "no 2");
    // The cell still holds "19", but with the box unticked its small digits disappear again.
    click("CB1");
    QCOMPARE(ink(one) + ink(nine), 0);
}

void TfquadreloTest::enterCommitsOnlyWhilePopupIsShown_data() {
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<bool>("popupShown");
    QTest::addColumn<int>("enterKey");
    for (const char* focus : {"Memo1", "pb4", "Edit3", "p1d5", "p1cb1"}) {
        for (const bool shown : {true, false}) {
            // The field is part of the popup, so it can't have the focus while the popup is
            // hidden. That leaves 18 rows of the possible 20.
            if (!shown && QByteArray(focus) == "Edit3") continue;
            for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s, popup %s, %s", focus, shown ? "shown" : "hidden",
                              k == Qt::Key_Return ? "Return" : "keypad Enter")
                    << QByteArray(focus) << shown << k;
        }
    }
}

void TfquadreloTest::enterCommitsOnlyWhilePopupIsShown() {
    QFETCH(QByteArray, focus);
    QFETCH(bool, popupShown);
    QFETCH(int, enterKey);
    auto* memo = control<QPlainTextEdit>("Memo1");
    // Gives the list a known text, so a line break typed into it by Enter would show in the
    // comparison below.
    memo->setPlainText("Aufgaben");
    if (popupShown) {
        pressCell(4, 3);
        // setText() fills the field without committing it, so a 7 in the cell can only come from
        // the Enter key.
        control<QLineEdit>("Edit3")->setText("7");
    }
    control<QWidget>(focus.constData())->setFocus();
    // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, the main one as
    // Key_Return without it. Both must act alike.
    const Qt::KeyboardModifiers modifiers = enterKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    key(Qt::Key(enterKey), modifiers);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Aufgaben"));
    QCOMPARE(control<QWidget>("Panel21")->isHidden(), true);
    QCOMPARE(cell(4, 3), popupShown ? std::string("7") : std::string());
    QCOMPARE(control<QLineEdit>("Edit3")->text(), popupShown ? QStringLiteral("7") : QString());
    // With the focus on "Hilfe geben", an Enter that clicked the button would have written
    // candidates into the open cells, A1 among them.
    QVERIFY2(cell(1, 1).empty(), "no button was clicked by the key");
}

void TfquadreloTest::escapeDropsThePopupAndShiftEscapeCloses_data() {
    QTest::addColumn<QByteArray>("focus");
    for (const char* focus : {"Memo1", "pb4", "Edit3", "D8", "p1d12", "CB1"})
        QTest::addRow("%s", focus) << QByteArray(focus);
}

void TfquadreloTest::escapeDropsThePopupAndShiftEscapeCloses() {
    // The focus goes to controls inside and outside the popup, because Esc has to act on the popup
    // wherever the keyboard is.
    QFETCH(QByteArray, focus);
    pressCell(5, 5);
    control<QLineEdit>("Edit3")->setText("abc");
    control<QWidget>(focus.constData())->setFocus();
    key(Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QVERIFY2(control<QWidget>("Panel21")->isHidden(), "Esc closes the popup");
    QVERIFY2(cell(5, 5).empty(), "without committing");
    // The focus goes to the board even if it was on a button or in the list when Esc was pressed.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
    key(Qt::Key_Escape);
    QVERIFY2(form->isVisible() && cell(5, 5).empty(), "Esc with no popup does nothing");
    pressCell(5, 5);
    control<QLineEdit>("Edit3")->setText("abc");
    control<QWidget>(focus.constData())->setFocus();
    // The popup is open again with uncommitted text, so this checks closing the window in the
    // middle of an entry. The window object is still owned by form, so its work field can be read
    // after the close.
    key(Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(!form->isVisible());
    QVERIFY2(cell(5, 5).empty(), "closing commits nothing");
}

// A command that closes the popup closes it as Esc does: reached while the popup is typed into
// (its key), "Neue Aufgabe" takes the keyboard back to the board, not on to the next control; a
// button pressed with the keyboard on it keeps it.
void TfquadreloTest::aCommandClosesThePopupBackToTheBoard() {
    pressCell(5, 5);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Edit3"));
    control<QPushButton>("p1d12")->click();  // as its key does, the focus left where it is
    QVERIFY2(control<QWidget>("Panel21")->isHidden(), "a new task closes the popup");
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("pb4"));
    pressCell(3, 4);
    control<QWidget>("p1d5")->setFocus();
    // Space presses the focused button. Return would not do here, since it commits the popup's
    // text while the popup is open.
    key(Qt::Key_Space);
    QVERIFY2(control<QWidget>("Panel21")->isHidden(), "the candidates close the popup");
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("p1d5"));
}

void TfquadreloTest::popupOpensBesideThePressedCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("place");
    // The popup opens at the cell's left edge and 36 pixels below its top: A1 at (52, 61) gives
    // (52, 97), and E5 at (244, 253) gives (244, 289).
    QTest::addRow("A1") << 1 << 1 << QPoint(52, 97);
    QTest::addRow("E5") << 5 << 5 << QPoint(244, 289);
    // Row 9 and column 8: x is 52 + 7 * 48 = 388 and y is 61 + 8 * 48 + 36 = 481.
    QTest::addRow("I8") << 8 << 9 << QPoint(388, 481);
    // Column 9 starts at 436, and a popup 137 wide would reach 573, past the divider at 537. Moved
    // to 396 it ends at 533.
    QTest::addRow("A9 moves left to fit") << 9 << 1 << QPoint(396, 97);
}

void TfquadreloTest::popupOpensBesideThePressedCell() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QPoint, place);
    click("p1d12");
    // Opens the popup with the right button, where the other tests use the left one, so both
    // buttons are covered.
    pressCell(column, row, Qt::RightButton);
    auto* popup = control<QWidget>("Panel21");
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), QRect(place, QSize(137, 41)));
    auto* edit = control<QLineEdit>("Edit3");
    QCOMPARE(edit->text(), QStringLiteral("123456789"));
    QVERIFY2(edit->selectedText() == QStringLiteral("123456789"), "typing replaces the text");
    QCOMPARE(QApplication::focusWidget(), edit);
    // Typed over the selected text. Without the selection the digits would be added to it and the
    // cell would end up with more than "37".
    QTest::keyClicks(edit, "37");
    click("D8");
    QVERIFY(popup->isHidden());
    QCOMPARE(cell(column, row), std::string("37"));
    // A hidden widget keeps its geometry, so it still tells which area the popup covered.
    QVERIFY2(countPixels(picture(), popup->geometry(), isAqua) == 0, "the board shows where the popup was");
}

void TfquadreloTest::pressBesideTheBoardKeepsPopupAndCommitsNothing() {
    pressCell(3, 3);
    control<QLineEdit>("Edit3")->setText("5");
    auto* popup = control<QWidget>("Panel21");
    const QPoint place = popup->pos();
    // The first pixels outside the board: x 484 just right of nine columns of 48, x 51 just left
    // of the first column, and y 493 just below the last row.
    for (const QPoint beside :
         {QPoint(kX0 + 432, kY0 + 10), QPoint(kX0 - 1, kY0), QPoint(kX0 + 10, kY0 + 432)}) {
        QTest::mouseClick(control<QWidget>("pb4"), Qt::LeftButton, {}, beside);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), place);
    }
    // Return closes the popup, but the 5 lands in no cell, not even in C3 for which the popup was
    // opened. After a press beside the board there is no cell to commit to.
    key(Qt::Key_Return);
    QVERIFY(popup->isHidden());
    for (int i = 0; i < CellGrid::kCells; ++i)
        QCOMPARE(form->workField().at(i), std::string());
}

void TfquadreloTest::inputControlReportsOnTheStatusLine_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("entries");  // "E5=5": cell and text, one commit each
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");
    QTest::addRow("no conflict") << true << QStringList{"A1=5", "A2=6"} << ""
                                 << "";
    QTest::addRow("digit twice in a row")
        << true << QStringList{"A1=5", "A9=5"} << "Fehlerhafte Zahl im Arbeitsfeld!"
        << "";
    // A1 and B2 share the first box. The 1 in I9 clashes with nothing, but the check after its
    // commit covers the whole field and still finds the two fives.
    QTest::addRow("conflict elsewhere is reported too")
        << true << QStringList{"A1=5", "B2=5", "I9=1"} << "Fehlerhafte Zahl im Arbeitsfeld!"
        << "";
    QTest::addRow("two zeros are no conflict") << true << QStringList{"C1=0", "C2=0"} << ""
                                               << "";
    QTest::addRow("unticked leaves the status line") << false << QStringList{"A1=5", "A9=5"} << ""
                                                     << "";
    // A single letter is reported in a message box and leaves the status line empty, while
    // clashing digits go to the status line without a box.
    QTest::addRow("a letter is no number") << true << QStringList{"D4=x"} << ""
                                           << "'x' ist kein gültiger Integerwert";
    // The clash stands in row A and the letter in row B: the verdict appears in the status line,
    // and no box opens for the letter.
    QTest::addRow("a conflict before the letter wins")
        << true << QStringList{"A1=5", "A2=5", "B1=x"} << "Fehlerhafte Zahl im Arbeitsfeld!"
        << "";
}

void TfquadreloTest::inputControlReportsOnTheStatusLine() {
    QFETCH(bool, checked);
    QFETCH(QStringList, entries);
    QFETCH(QString, status);
    QFETCH(QString, box);
    control<QCheckBox>("p1cb1")->setChecked(checked);
    // Has to exist before the first entry. A message box runs its own event loop, so the commit
    // that opens one would not return until something answers it.
    BoxAnswerer answerer;
    for (const QString& entry : entries) {
        // "A9=5" gives row 'A' - 'A' + 1 = 1, column 9 and, from the fourth character on, the text
        // "5". The column is a single digit.
        const int row = entry[0].unicode() - 'A' + 1, column = entry[1].unicode() - '0';
        enterIntoCell(column, row, entry.mid(3));
        QCOMPARE(cell(column, row), entry.mid(3).toStdString());
    }
    // The fetched variable hides the member function of the same name, hence this->.
    QCOMPARE(this->status(), status);
    QCOMPARE(answerer.texts, box.isEmpty() ? QStringList() : QStringList{box});
    // Only looked at if a box was expected: first() must not be called on an empty list.
    if (!box.isEmpty()) QCOMPARE(answerer.icons.first(), QMessageBox::Critical);
    if (!box.isEmpty()) QCOMPARE(answerer.titles.first(), QStringLiteral("Quadrelo"));
}

void TfquadreloTest::anyTextIsStoredVerbatim_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("errorBox");
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("a blank") << QStringLiteral(" ") << false;
    QTest::addRow("blanks around a digit") << QStringLiteral(" 7 ") << false;
    // Each of these characters takes three bytes in UTF-8, so the cell's std::string holds 30000
    // bytes.
    QTest::addRow("10000 characters") << QString(10000, QChar(0x20AC)) << false;
    // An emoji takes two units in a QString but counts as one character here, and so is reported
    // like a letter. Between digits, as in the next row, it is part of a longer text that brings
    // no error.
    QTest::addRow("one emoji") << QStringLiteral("😀") << true;
    QTest::addRow("emoji and digits") << QStringLiteral("1😀9") << false;
    QTest::addRow("right-to-left text") << QStringLiteral("שלום 5") << false;
    QTest::addRow("one right-to-left letter") << QStringLiteral("ש") << true;
    QTest::addRow("combining accent alone") << QString(QChar(0x0301)) << true;
}

void TfquadreloTest::anyTextIsStoredVerbatim() {
    QFETCH(QString, text);
    QFETCH(bool, errorBox);
    click("CB1");
    BoxAnswerer answerer;
    enterIntoCell(9, 9, text);
    // The cell holds UTF-8. Converting it back and comparing shows that nothing was trimmed,
    // shortened or replaced, and the blanks around the digit in " 7 " are kept as well.
    QCOMPARE(QString::fromStdString(cell(9, 9)), text);
    QCOMPARE(answerer.texts.size(), errorBox ? 1 : 0);
    if (errorBox)
        QCOMPARE(answerer.texts.first(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    pressCell(9, 9);
    QVERIFY2(control<QLineEdit>("Edit3")->text() == text, "the popup shows the text unchanged");
    // Stops before index 80, which is I9, the cell just written; the other 80 must have stayed
    // empty.
    for (int i = 0; i < CellGrid::kCells - 1; ++i)
        QCOMPARE(form->workField().at(i), std::string());
}

void TfquadreloTest::memoTakesAnyText() {
    auto* memo = control<QPlainTextEdit>("Memo1");
    // Ends with U+202E, which reverses the direction of the text after it, so the typed letters
    // are appended behind a control character.
    const QString text = QString(10000, QChar(u'x')) + QStringLiteral("😀 שלום \u202E");
    memo->setFocus();
    memo->insertPlainText(text);
    QTest::keyClicks(memo, "ab");
    // Return adds no line to the list even with the focus in it, so the text below ends with the
    // typed letters.
    key(Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), text + "ab");
    QVERIFY(!picture().isNull());
}

// "Rätsel bis Klasse …" in the context menu of "Neue Aufgabe": fourteen entries, one checked; after
// "Klasse 2" the next tasks hold no catalogue riddle above the second grade, for as long as the window,
// and each is announced with the class.
void TfquadreloTest::riddlesForAClassFromTheContextMenuOfNewTask() {
    auto* newTask = control<QPushButton>("p1d12");
    // With this policy Qt builds the context menu from the button's own actions. The tests can
    // therefore trigger the entries directly, without opening a menu that would run its own event
    // loop.
    QCOMPARE(newTask->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* entry = nullptr;
    for (QAction* action : newTask->actions())
        if (action->objectName() == QLatin1String("riddleGrade")) entry = action;
    QVERIFY(entry && entry->menu());
    const QList<QAction*> grades = entry->menu()->actions();
    QCOMPARE(grades.size(), 14);
    QCOMPARE(grades.front()->text(), QStringLiteral("&alle Klassen"));
    QVERIFY(grades.front()->isChecked());
    // The entry at index 0 lifts the limit, so the index of the others is their class: this one is
    // "Klasse 2".
    grades[2]->trigger();
    QVERIFY(grades[2]->isChecked() && !grades.front()->isChecked());

    // Looks up a riddle's level by its text, since the list shows only the text. Filled from 9
    // digits with 30 riddles each, 270 in all; equal texts would share one entry.
    std::map<std::string, RiddleLevel> catalogue;
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number)
            catalogue[riddleText(riddleCatalogue(), 30, digit, number)] = catalogueRiddleLevel(digit, number);
    for (int press = 0; press < 3; ++press) {
        click("p1d12");
        const QStringList lines = control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Aufgaben"));
        // Makes sure that there are riddles to check; with an empty list the loop below would pass
        // without testing anything.
        QVERIFY(lines.size() > 20);
        for (const QString& line : lines.mid(1)) {
            // In "A1 : text" the separator is found at index 2, and the riddle starts three
            // characters later, at 5.
            const auto found =
                catalogue.find(line.mid(line.indexOf(QStringLiteral(" : ")) + 3).toStdString());
            // A riddle whose text is not in the catalogue has no grade to look up and passes
            // unchecked.
            if (found != catalogue.end()) QVERIFY2(found->second.grade <= 2, qPrintable(line));
        }
    }
    // Said as a chosen level is.
    QStringList heard;
    // Connected only now, so the list holds the announcements from the next task on and none from
    // the three above.
    connect(Announcer::of(*form), &Announcer::announced, this,
            [&heard](const QString& text) { heard << text; });
    click("p1d12");
    QVERIFY2(heard.contains(
                 QRegularExpression(QStringLiteral("^Neue Aufgabe, Rätsel bis Klasse 2, \\d+ Rätsel$"))),
             qPrintable(heard.join(" / ")));
    grades.front()->trigger();
    heard.clear();
    click("p1d12");
    QVERIFY2(heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, \\d+ Rätsel$"))),
             qPrintable(heard.join(" / ")));
}

// The levels in the context menu of "Neue Aufgabe": "Beliebig" checked at first, then the named
// bands. After "mittel" every next task is of levels 6 to 9 and is announced with its band; after
// "Beliebig" again the announcement is the plain one.
void TfquadreloTest::levelsFromTheContextMenuOfNewTask() {
    auto* newTask = control<QPushButton>("p1d12");
    QVERIFY(newTask->toolTip().contains(QStringLiteral("Kontextmenü")));
    QStringList levels;
    QAction* any = nullptr;
    QAction* mittel = nullptr;
    for (QAction* action : newTask->actions()) {
        // The button carries other entries too, such as "riddleGrade" and "practiseTechnique"; the
        // prefix of the object name picks out the levels.
        if (!action->objectName().startsWith(QLatin1String("level"))) continue;
        levels << action->text();
        if (action->objectName() == QLatin1String("levelAny")) any = action;
        if (action->text() == QLatin1String("mittel")) mittel = action;
    }
    QCOMPARE(levels, (QStringList{"&Beliebig", "sehr leicht", "leicht", "mittel", "schwer", "sehr schwer",
                                  "extrem"}));
    QVERIFY(any && mittel && any->isChecked());

    QStringList heard;
    connect(Announcer::of(*form), &Announcer::announced, this,
            [&heard](const QString& text) { heard << text; });
    mittel->trigger();
    QVERIFY(mittel->isChecked() && !any->isChecked());
    for (int press = 0; press < 4; ++press) {
        click("p1d12");
        // Rates the dealt givens independently of the menu, so the test checks the task itself and
        // not merely the chosen entry. Four presses give four different tasks to rate.
        const int level = logic::rateGrid(logic::readLogicGrid(form->taskGrid()));
        QVERIFY2(6 <= level && level <= 9, qPrintable(QString::number(level)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, mittel, \\d+ Rätsel$"))), waitMs());
    any->trigger();
    heard.clear();
    click("p1d12");
    QTRY_VERIFY_WITH_TIMEOUT(
        heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, \\d+ Rätsel$"))), waitMs());
}

// "Technik üben" in the context menu of "Neue Aufgabe": every technique under a section named for
// its band, heard by its name alone. After "XY-Wing" every next task's hardest step is the XY-Wing,
// announced as its practice, and the check mark has left "Beliebig"; after a band it moves there.
void TfquadreloTest::practiseATechniqueFromTheContextMenuOfNewTask() {
    auto* newTask = control<QPushButton>("p1d12");
    QAction* entry = nullptr;
    QAction* any = nullptr;
    QAction* schwer = nullptr;
    for (QAction* action : newTask->actions()) {
        if (action->objectName() == QLatin1String("practiseTechnique")) entry = action;
        if (action->objectName() == QLatin1String("levelAny")) any = action;
        if (action->text() == QLatin1String("schwer")) schwer = action;
    }
    QVERIFY(entry && entry->menu() && any && schwer);
    QCOMPARE(entry->text(), QStringLiteral("&Technik üben"));

    // The sections and entries as a screen reader has them: bands in order, then each technique.
    QMenu* menu = entry->menu();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(accessible);
    // Sections count as children as well, so child i of the accessible menu and action i of the
    // menu are the same entry. The loop below relies on that.
    QCOMPARE(accessible->childCount(), menu->actions().size());
    QStringList sections, names;
    QAction* xyWing = nullptr;
    for (int i = 0; i < accessible->childCount(); ++i) {
        const QString name = accessible->child(i)->text(QAccessible::Name);
        // Checks that the spoken name has lost the mnemonic's ampersand and holds no punctuation
        // or quote mark that would be read out.
        QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[&:;\"'„“]"))), qPrintable(name));
        if (menu->actions()[i]->isSeparator()) {
            sections << name;
            continue;
        }
        names << name;
        QVERIFY(menu->actions()[i]->isCheckable() && !menu->actions()[i]->isChecked());
        if (name == QLatin1String("XY-Wing")) xyWing = menu->actions()[i];
    }
    QCOMPARE(sections, (QStringList{"sehr leicht", "leicht", "mittel", "schwer", "sehr schwer", "extrem"}));
    QStringList expected;
    // The names come with a pointer and a length, so the length is passed along and no closing
    // null character is relied on.
    for (const PracticedTechnique& technique : practicedTechniques())
        expected << QString::fromUtf8(technique.name.data(), static_cast<qsizetype>(technique.name.size()));
    QCOMPARE(names, expected);
    QCOMPARE(names.front(), QStringLiteral("letztes freies Feld"));
    QVERIFY(xyWing && any->isChecked());

    QStringList heard;
    connect(Announcer::of(*form), &Announcer::announced, this,
            [&heard](const QString& text) { heard << text; });
    xyWing->trigger();
    // The technique and "Beliebig" stand in different menus, yet only one of them may be checked
    // at a time.
    QVERIFY(xyWing->isChecked() && !any->isChecked());
    for (int press = 0; press < 3; ++press) {
        // Emptied before each press, so every one of the three tasks needs its own announcement.
        heard.clear();
        click("p1d12");
        // The rating of a task is the number of the hardest technique it needs, so it must equal
        // the chosen one exactly, where a band allows a range.
        QCOMPARE(logic::rateGrid(logic::readLogicGrid(form->taskGrid())), static_cast<int>(logic::kXYWing));
        QTRY_VERIFY2(
            heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, XY-Wing üben, \\d+ Rätsel$"))),
            qPrintable(heard.join(" / ")));
    }
    schwer->trigger();
    QVERIFY(schwer->isChecked() && !xyWing->isChecked());
    heard.clear();
    click("p1d12");
    const int level = logic::rateGrid(logic::readLogicGrid(form->taskGrid()));
    QVERIFY2(logic::kXWing <= level && level <= logic::kFinnedXWing, qPrintable(QString::number(level)));
    QTRY_VERIFY(heard.contains(QRegularExpression(QStringLiteral("^Neue Aufgabe, schwer, \\d+ Rätsel$"))));
}

void TfquadreloTest::newTaskComesFromTheSeedOfTheLastActivation() {
    click("p1d12");
    const QStringList first = control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    QCOMPARE(first.value(0), QStringLiteral("Aufgaben"));
    QCOMPARE(first.value(1), QStringLiteral("A1 : Polstelle von y = 1 / (2x - 2)"));
    click("p1d12");
    // No activation lies between the two presses, so the generator is not seeded again and has to
    // deal a different task.
    QVERIFY2(control<QPlainTextEdit>("Memo1")->toPlainText().split('\n') != first, "the generator moves on");
    BoxAnswerer answerer;
    enterIntoCell(1, 1, "x");  // an error box, after which the window is active again
    QCOMPARE(answerer.texts, QStringList{"'x' ist kein gültiger Integerwert"});
    // The activation reaches the window through the event loop after the box has closed, so the
    // test waits for it. The third draw follows those of the construction and the first
    // activation, and it starts the generator again at the same seed.
    QTRY_COMPARE_WITH_TIMEOUT(seedDraws, 3, waitMs());
    click("p1d12");
    QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText().split('\n'), first);
}

void TfquadreloTest::wholeGameFromAFixedSeed() {
    click("p1d12");
    const CellGrid task = form->taskGrid();
    const QStringList riddles = control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    QStringList labels;
    // Collected row by row, the order in which the list names its riddles, so label i belongs to
    // line i + 1, below the heading.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            if (!task.cell(column, row).empty()) labels << QString::fromStdString(cellLabel(column, row));
    QCOMPARE(riddles.size(), labels.size() + 1);
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY(riddles[i + 1].startsWith(labels[i] + " : "));
    // Neither solver button may work until all riddles are answered. The loop below checks that
    // they stay disabled up to the last answer and are enabled with it.
    QVERIFY(!control<QWidget>("p1d4")->isEnabled() && !control<QWidget>("p1d3")->isEnabled());

    // Answer every riddle: each given's digit into its cell.
    int answered = 0;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& given = task.at(i);
        if (given.empty()) continue;
        enterIntoCell(columnOf(i) + 1, rowOf(i) + 1, QString::fromStdString(given));
        QCOMPARE(status(), QString());
        const bool all = ++answered == labels.size();
        QCOMPARE(control<QWidget>("p1d4")->isEnabled(), all);
        QCOMPARE(control<QWidget>("p1d3")->isEnabled(), all);
    }

    click("p1d5");
    // A copy, because the next command changes the work field and its result is compared with this
    // state.
    const CellGrid hinted = form->workField();
    int narrowed = 0;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        if (!task.at(i).empty()) {
            QCOMPARE(hinted.at(i), task.at(i));
            continue;
        }
        // Counts the open cells that lost at least one candidate. None may be left with all nine,
        // so the count must reach 81 less the number of givens, for example 51 with 30 givens.
        narrowed += hinted.at(i) != "123456789" ? 1 : 0;
        for (int column = 0; column < 9; ++column) {
            const std::string& given = task.cell(column, rowOf(i));
            if (!given.empty())
                QVERIFY2(hinted.at(i).find(given) == std::string::npos, "a row's givens are ruled out");
        }
    }
    QCOMPARE(narrowed, CellGrid::kCells - labels.size());

    click("p1d4");  // reveals one open cell
    QCOMPARE(status(), QStringLiteral(" "));
    int changed = 0;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        if (form->workField().at(i) == hinted.at(i)) continue;
        ++changed;
        // The revealed cell must have been undecided before and be settled now; a reveal on an
        // already solved cell would not help the player.
        QVERIFY(isCountedCell(form->workField().at(i)) && !isCountedCell(hinted.at(i)));
    }
    QCOMPARE(changed, 1);

    click("p1d3");
    QVERIFY(status().startsWith(" Lösung gefunden (") && status().endsWith(" Schritte)"));
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& digit = form->workField().at(i);
        QVERIFY(digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9');
    }
    // Enters the digit that A1 already holds. The verdict comes with a commit, so this turns the
    // solver's message into the congratulation without changing the grid.
    enterIntoCell(1, 1, QString::fromStdString(form->workField().cell(0, 0)));
    QCOMPARE(status(), QStringLiteral("Gratulation! Sie haben das Sudoku-Rätsel gelöst!"));
    // Puts the digit of A2 into A1 as well, so row A holds it twice and the congratulation gives
    // way to the error.
    enterIntoCell(1, 1, QString::fromStdString(form->workField().cell(1, 0)));
    QCOMPARE(status(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
}

void TfquadreloTest::solverCommandsReportFailures_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("icon");
    const QStringList twoFives{"A1=5", "B2=5"};
    // No digit clashes, but there is no solution: row A leaves only 9 for A9, and the 9 in B9
    // stands in the same column and box.
    const QStringList unsolvable{"A1=1", "A2=2", "A3=3", "A4=4", "A5=5", "A6=6", "A7=7", "A8=8", "B9=9"};
    const int none = QMessageBox::NoIcon, critical = QMessageBox::Critical;
    QTest::addRow("empty board, fill") << QStringList() << QByteArray("p1d4") << ""
                                       << "Kein Sudoku-Rätsel!" << none;
    QTest::addRow("empty board, solve") << QStringList() << QByteArray("p1d3") << ""
                                        << "Kein Sudoku-Rätsel im rechten Lösungsfeld!" << none;
    // A zero counts as an open cell, so a board holding only zeros is refused like an empty one.
    QTest::addRow("only zeros, solve") << QStringList{"E5=0"} << QByteArray("p1d3") << ""
                                       << "Kein Sudoku-Rätsel im rechten Lösungsfeld!" << none;
    for (const char* command : {"p1d4", "p1d3"}) {
        QTest::addRow("digit twice, %s", command)
            << twoFives << QByteArray(command) << " Fehlerhaftes Problem!"
            << "Das Problem enthält Fehler!" << critical;
        QTest::addRow("no solution, %s", command)
            << unsolvable << QByteArray(command) << " Keine Lösung gefunden!"
            << "Konnte keine Lösung finden!" << critical;
        QTest::addRow("a letter, %s", command) << QStringList{"C3=q"} << QByteArray(command) << ""
                                               << "'q' ist kein gültiger Integerwert" << critical;
    }
}

void TfquadreloTest::solverCommandsReportFailures() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, command);
    QFETCH(QString, status);
    QFETCH(QString, box);
    QFETCH(int, icon);
    // Switched off so that the faulty entries bring no verdict and no box of their own. The status
    // line then shows only what the command writes, and the answerer created afterwards sees only
    // the command's box.
    control<QCheckBox>("p1cb1")->setChecked(false);
    enterEntries(*form, entries);
    const CellGrid before = form->workField();
    BoxAnswerer answerer;
    click(command.constData());
    QCOMPARE(answerer.texts, QStringList{box});
    QCOMPARE(int(answerer.icons.first()), icon);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Quadrelo"));
    QCOMPARE(this->status(), status);
    QVERIFY2(form->workField() == before, "the work field is unchanged");
    // After a failure the window must be usable again: Abbruch gone and new tasks allowed.
    QVERIFY(control<QWidget>("p1d2")->isHidden());
    QVERIFY(control<QWidget>("p1d12")->isEnabled());
}

void TfquadreloTest::abortStopsASearchAndLeavesTheBoard() {
    enterIntoCell(1, 1, "1");  // only A1 = 1: a search of 66 steps
    bool busyLooked = false;
    // Has to be armed before the click on "Problem lösen", which returns only when the search has
    // ended. The timer fires when the search handles pending events, so its body runs in the
    // middle of the search.
    QTimer::singleShot(0, form.get(), [&] {
        busyLooked = control<QWidget>("p1d2")->isVisible() && control<QWidget>("p1d2")->isEnabled() &&
                     !control<QWidget>("p1d12")->isEnabled() && !control<QWidget>("p1d5")->isEnabled() &&
                     !control<QWidget>("D8")->isEnabled() && control<QWidget>("p1d3")->isEnabled();
        pressCell(5, 5);  // presses on the board do nothing while a search runs
        click("p1d2");
    });
    click("p1d3");
    QVERIFY2(busyLooked, "while searching: Abbruch shown, new task, hint and commit disabled");
    QCOMPARE(status(), QStringLiteral(" Berechnung abgebrochen!"));
    QVERIFY(control<QWidget>("Panel21")->isHidden());
    // The expected board: the one entry made at the start, and none of the digits the search had
    // tried.
    CellGrid onlyA1;
    onlyA1.setCell(0, 0, "1");
    QVERIFY2(form->workField() == onlyA1, "no partial grid reaches the board");
    QVERIFY(control<QWidget>("p1d2")->isHidden());
    QVERIFY(control<QWidget>("p1d12")->isEnabled() && control<QWidget>("p1d5")->isEnabled());
    // No timer is armed this time, so the search runs through. If the abort stayed set, it would
    // end at once with the message of the first one.
    click("p1d3");
    QVERIFY2(status() == QStringLiteral(" Lösung gefunden (66 Schritte)"), "the next search clears the flag");
}

void TfquadreloTest::closingDuringASearchEndsIt() {
    enterIntoCell(1, 1, "1");
    bool stillOpen = false;
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        // Read right after close(): the window must still be there, because the search it started
        // is still running below this call.
        stillOpen = form->isVisible();
    });
    click("p1d3");
    QVERIFY2(stillOpen, "the window waits for the search to return");
    QCOMPARE(status(), QStringLiteral(" Berechnung abgebrochen!"));
    // The close asked for during the search takes effect afterwards, through the event loop, so
    // the test waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), waitMs());
}

void TfquadreloTest::nestedSearchRunsToTheEndFirst() {
    enterIntoCell(5, 5, "5");  // only E5 = 5: 75 steps
    bool nestedRan = false;
    QTimer::singleShot(0, form.get(), [&] {
        // Starts a second search from within the event handling of the first. This click returns
        // only when the inner search has finished, while the outer one waits beneath it.
        click("p1d3");
        nestedRan = status() == QStringLiteral(" Lösung gefunden (75 Schritte)");
        // A failed check here leaves only the lambda, and the test function goes on; the failure
        // is recorded all the same.
        QVERIFY2(control<QWidget>("p1d2")->isVisible(), "the outer search still runs");
    });
    click("p1d3");
    QVERIFY(nestedRan);
    // Both searches started from a board with only E5 = 5, so the outer one reports the same 75
    // steps.
    QCOMPARE(status(), QStringLiteral(" Lösung gefunden (75 Schritte)"));
    QCOMPARE(QString::fromStdString(cell(1, 5)), QStringLiteral("1"));
    QVERIFY(control<QWidget>("p1d2")->isHidden());
    QVERIFY(control<QWidget>("p1d12")->isEnabled());
}

// "Feld ausfüllen" handles pending events once more after its search, before the reveal: a new
// task clicked then must not receive a cell of the old task's solution.
void TfquadreloTest::newTaskWaitsUntilTheRevealIsDone() {
    enterIntoCell(1, 1, "1");  // 66 steps: the only progress report is step 0's
    QTimer::singleShot(0, form.get(), [&] {
        // Armed during step 0's report, so it fires at the command's own event handling after the search.
        QTimer::singleShot(0, form.get(), [&] { click("p1d12"); });
    });
    click("p1d4");
    // The task grid is still as empty as at the start, so the click on "Neue Aufgabe" had no
    // effect.
    QVERIFY2(form->taskGrid() == CellGrid(), "no new task while the command still runs");
    int revealed = 0;
    // Starts at 1 to leave out A1, which the test filled itself. Exactly one other cell may hold
    // something; a new task would have filled many more.
    for (int i = 1; i < CellGrid::kCells; ++i)
        revealed += form->workField().at(i).empty() ? 0 : 1;
    QCOMPARE(revealed, 1);
    QCOMPARE(QString::fromStdString(cell(1, 1)), QStringLiteral("1"));
}

// A command that writes the cell under the open popup makes the popup's text stale, and Enter would
// put that text back over what the command wrote. The popup closes; after "Problem lösen", which
// leaves it open, it shows the cell's new text. Either way Enter changes nothing afterwards.
void TfquadreloTest::noCommandLeavesAStalePopup_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("popupStays");
    QTest::newRow("Problem lösen") << QStringLiteral("solve") << true;
    QTest::newRow("Feld ausfüllen") << QStringLiteral("fill") << false;
    QTest::newRow("Hilfe geben") << QStringLiteral("candidates") << false;
    QTest::newRow("Neue Aufgabe") << QStringLiteral("new task") << false;
    QTest::newRow("undo") << QStringLiteral("undo") << false;
    QTest::newRow("redo") << QStringLiteral("redo") << false;
    QTest::newRow("Delete on the board") << QStringLiteral("delete") << false;
}

void TfquadreloTest::noCommandLeavesAStalePopup() {
    QFETCH(QString, command);
    QFETCH(bool, popupStays);
    enterIntoCell(1, 1, "1");  // only A1 = 1: solved in 66 steps, B1 is 2 in the solution
    // Undo and Delete need something in B1 to take away; otherwise the check that the command
    // changed the cell could not hold.
    if (command == "undo" || command == "delete") enterIntoCell(1, 2, "2");
    if (command == "redo") {
        enterIntoCell(1, 2, "2");
        // Redo needs an undone entry, so the 2 in B1 is taken back first and the popup opens over
        // an empty cell.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(1, 2), std::string());
    }
    pressCell(1, 2);  // the popup over B1, showing what B1 holds now
    auto* popup = control<QWidget>("Panel21");
    auto* edit = control<QLineEdit>("Edit3");
    QVERIFY(popup->isVisible());
    const std::map<QString, std::function<void()>> commands = {
        {"solve", [&] { click("p1d3"); }},
        {"fill", [&] { click("p1d4"); }},
        {"candidates", [&] { click("p1d5"); }},
        {"new task", [&] { click("p1d12"); }},
        {"undo",
         [&] {
             control<QWidget>("p1cb1")->setFocus();  // the popup's field keeps Ctrl+Z for its own text
             key(Qt::Key_Z, Qt::ControlModifier);
         }},
        {"redo",
         [&] {
             control<QWidget>("p1cb1")->setFocus();
             key(Qt::Key_Y, Qt::ControlModifier);
         }},
        {"delete",
         [&] {
             control<QWidget>("pb4")->setFocus();
             key(Qt::Key_Delete);
         }},
    };
    // A copy on purpose: cell() returns a reference, and bound to it this could change together
    // with the cell.
    const std::string before = cell(1, 2);
    commands.at(command)();
    // "Feld ausfüllen" reveals a random cell, but hides the popup before anything else.
    if (command != "fill") QVERIFY2(cell(1, 2) != before, "the command wrote the popup's cell");
    QCOMPARE(popup->isVisible(), popupStays);
    // The popup opened over an empty B1, so its field must now show the 2 that the solver wrote
    // there.
    if (popupStays) QCOMPARE(edit->text().toStdString(), cell(1, 2));
    const CellGrid written = form->workField();
    // Commits if the popup is still open. After "Problem lösen" this writes back the same digit,
    // and after the other commands there is no popup left to commit from.
    key(Qt::Key_Return);
    QVERIFY2(form->workField() == written, "Enter after the command keeps what it wrote");
}

// While a search runs, the commands the session's busy rule refuses do nothing, whether reached
// by their buttons (disabled), by keys or by a press on the board; the search's result lands as
// it would have alone.
void TfquadreloTest::refusedCommandsAreHeldBackWhileASearchRuns() {
    enterIntoCell(1, 1, "1");  // 66 steps: the search's one progress report is step 0's
    const CellGrid before = form->workField();
    // Set inside the timer and checked after the search: a QVERIFY in the lambda would leave only
    // the lambda, and these flags also show whether the timer ran at all.
    bool disabled = false;
    bool unchanged = false;
    QTimer::singleShot(0, form.get(), [&] {
        disabled = !control<QWidget>("p1d12")->isEnabled() && !control<QWidget>("p1d5")->isEnabled() &&
                   !control<QWidget>("D8")->isEnabled() &&
                   !form->findChild<QAction*>(QStringLiteral("worksheets"))->isEnabled() &&
                   control<QWidget>("p1d3")->isEnabled() && control<QWidget>("p1d4")->isEnabled();
        // Moves the focus off any text field, which would take Ctrl+Z and Ctrl+Y for its own text.
        control<QWidget>("p1cb1")->setFocus();
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Y, Qt::ControlModifier);
        key(Qt::Key_T, Qt::ControlModifier);
        pressCell(5, 5);
        control<QWidget>("pb4")->setFocus();
        key(Qt::Key_Delete);
        // Typing a digit on the board starts an entry, so this tries to open the popup by
        // keyboard, as the press on E5 did by mouse.
        key(Qt::Key_7);
        // Has to be read while the search still runs, since afterwards the board holds the
        // solution and differs from the copy in any case.
        unchanged = form->workField() == before && control<QWidget>("Panel21")->isHidden();
    });
    click("p1d3");
    QVERIFY2(disabled, "refused commands disabled, the solver buttons not");
    QVERIFY2(unchanged, "nothing reached the board while the search ran");
    // The entry made before the search is kept, and the solution is written around it, untouched
    // by the keys and presses sent meanwhile.
    QCOMPARE(cell(1, 1), std::string("1"));
    QCOMPARE(cell(1, 2), std::string("2"));  // column 1 reads 1 to 9 in the solution
    QVERIFY(control<QWidget>("p1d12")->isEnabled() && control<QWidget>("D8")->isEnabled());
    QVERIFY(form->findChild<QAction*>(QStringLiteral("worksheets"))->isEnabled());
}

// Supplies main() with a QApplication and runs the private slots. The class with Q_OBJECT is
// defined in a .cpp, so its moc output has to be included below it.
QTEST_MAIN(TfquadreloTest)
#include "tfquadrelo_test.moc"
