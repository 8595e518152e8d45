/*
 * Drives the window with simulated mouse and key events and finds its widgets by object name. A
 * list of entries breaks down into single cell entries, and each of those clicks the board, fills
 * the popup editor and sends Return to the window. Message boxes are handled separately, by a
 * timer that keeps firing while a box blocks the calling code.
 */
#include "tests/ui/form_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "layout/board_geometry.h"

int waitMs(int ms) {
    bool isNumber = false;
    // An unset or non-numeric variable leaves isNumber false, and a factor of 1 or less is
    // ignored, so the wait can only grow: factor 3 turns 5000 into 15000.
    const int factor = qEnvironmentVariableIntValue("QUADRELO_WAIT_FACTOR", &isNumber);
    return isNumber && factor > 1 ? ms * factor : ms;
}

QString WindowTest::status() const {
    return control<QLabel>("p1p4")->text();
}

const std::vector<ControlPlace>& windowControlPlaces() {
    static const std::vector<ControlPlace> places = {
        {"f_sudoku", {0, 0, 1075, 698}},  {"Panel13", {0, 0, 537, 698}}, {"pb4", {0, 0, 537, 554}},
        {"p1p4", {0, 554, 537, 30}},      {"p1p3", {0, 584, 537, 114}},  {"Panel15", {0, 584, 26, 114}},
        {"Panel14", {26, 584, 511, 114}}, {"Panel18", {537, 0, 1, 698}}, {"Panel12", {538, 0, 537, 698}},
        {"Panel1", {538, 0, 537, 8}},     {"Memo1", {538, 8, 537, 690}}, {"p1d12", {24, 600, 124, 25}},
        {"p1cb1", {170, 604, 137, 17}},   {"CB1", {314, 604, 121, 17}},  {"Button1", {24, 636, 124, 25}},
        {"p1d5", {160, 636, 110, 25}},    {"p1d4", {279, 636, 110, 25}}, {"p1d3", {399, 636, 110, 25}},
        {"p1d2", {136, 680, 124, 25}},
    };
    return places;
}

QPoint cellPoint(const QWidget& form, int column, int row, QPoint within) {
    const auto* board = findControl<QWidget>(form, "pb4");
    // The geometry counts cells from 0, so column 5, row 5 is asked for as 4, 4.
    const PixelRect cell = BoardGeometry(board->width(), board->height()).cellOutline(column - 1, row - 1);
    return QPoint(cell.x, cell.y) + within;
}

void pressKey(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // windowHandle() is null until the native window exists, so the form must have been shown
    // first.
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void pressCell(QWidget& form, int column, int row, Qt::MouseButton button, QPoint within) {
    QTest::mouseClick(findControl<QWidget>(form, "pb4"), button, {}, cellPoint(form, column, row, within));
}

void enterIntoCell(QWidget& form, int column, int row, const QString& text) {
    pressCell(form, column, row);
    auto* edit = findControl<QLineEdit>(form, "Edit3");
    // setText replaces the whole content. Return is sent even if the editor stayed hidden.
    if (edit->isVisible()) edit->setText(text);
    pressKey(form, Qt::Key_Return);
}

void enterEntries(QWidget& form, const QStringList& entries) {
    // "E5=7" gives column 5 from '5', row 5 from 'E' and the text "7" after the first three
    // characters; "E5=" commits an empty text.
    for (const QString& entry : entries)
        enterIntoCell(form, entry[1].unicode() - u'0', entry[0].unicode() - u'A' + 1, entry.mid(3));
}

BoxAnswerer::BoxAnswerer(const QWidget* behind) {
    timer_.setInterval(5);
    // The raw `behind` pointer is kept for every tick, so that control must outlive this object.
    QObject::connect(&timer_, &QTimer::timeout, [this, behind] {
        // Other modal widgets fail the cast and stay open.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Everything is recorded before the click, since OK closes the box.
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        buttonCounts << box->buttons().size();
        if (behind) shownBehind << behind->isVisible();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer_.start();
}
