#include "app/board_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "app/accessible_texts.h"
#include "app/announcer.h"
#include "app/board_accessible.h"
#include "app/cell_entry_popup.h"
#include "grid/cell_content.h"
#include "grid/cell_index.h"
#include "speech/spoken_results.h"
#include "speech/spoken_riddle.h"
#include "speech/spoken_units.h"

namespace {

// Keys that type: printable text with no modifier other than Shift, the keypad's or AltGr's.
bool isTyping(const QKeyEvent& key) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = key.text();
    return !(key.modifiers() & commands) && !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

}  // namespace

BoardWidget::BoardWidget(const CellGrid& taskGrid, const CellGrid& workField,
                         const logic::HintMarking& marking, QWidget* parent)
    : QWidget(parent), taskGrid_(taskGrid), workField_(workField), marking_(marking) {
    // The painter covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installBoardAccessibility();
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            spokenNames_[static_cast<std::size_t>(boardChildIndex(column, row))] = spokenName(column, row);
}

BoardView BoardWidget::view() const {
    return {taskGrid_, workField_, showCandidates_, width(), height()};
}

QString BoardWidget::spokenName(int column, int row) const {
    return QString::fromStdString(spokenCellName(taskGrid_, workField_, column, row));
}

CellEntryPopup* BoardWidget::entryPopupOver(int column, int row) const {
    const bool over = entryPopup_ && entryPopup_->isVisible() && entryPopup_->board() == this &&
                      entryPopup_->boardColumn() == column && entryPopup_->boardRow() == row;
    return over ? entryPopup_ : nullptr;
}

void BoardWidget::refresh() {
    repaint();
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int index = boardChildIndex(column, row);
            QString name = spokenName(column, row);
            QString& told = spokenNames_[static_cast<std::size_t>(index)];
            if (name == told) continue;
            told = std::move(name);
            if (!QAccessible::isActive()) continue;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(index);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void BoardWidget::setCursorCell(SelectedCell cell) {
    if (cell == cursor_) return;
    const int blockBefore = boxOf(cursor_.column - 1, cursor_.row - 1);
    cursor_ = cell;
    if (!hasFocus()) return;
    update();
    announceCursor();
    // The cell's focus says the cell; entering another block adds the block's name after it.
    const int block = boxOf(cursor_.column - 1, cursor_.row - 1);
    if (block != blockBefore) speak(QString::fromStdString(blockName(block)));
}

// A screen reader reads the cursor cell as the focused child of the table.
void BoardWidget::announceCursor() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(boardChildIndex(cursor_.column - 1, cursor_.row - 1));
    QAccessible::updateAccessibility(&event);
}

void BoardWidget::speak(const QString& text) {
    if (Announcer* announcer = Announcer::of(*this)) announcer->announce(text);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoardView board = view();
    painter_.paint(painter, board, marking_.empty() ? nullptr : &marking_);
    if (hasFocus()) painter_.paintCursor(painter, board, cursor_);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint());
    event->accept();
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    if (!actOnKey(*event)) return QWidget::keyPressEvent(event);
    event->accept();
}

bool BoardWidget::actOnKey(const QKeyEvent& key) {
    if (moveCursor(key) || jumpToOpenCell(key) || readAloud(key)) return true;
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key.key() == Qt::Key_F2 || key.key() == Qt::Key_Space)) {
        emit editRequested();
    } else if (plain && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace)) {
        emit clearRequested();
    } else if (isTyping(key)) {
        emit textTyped(key.text());
    } else {
        return false;
    }
    return true;
}

// Arrows move one cell and stop at the edge; Home and End go to the row's first and last
// column, with Ctrl to A1 and I9.
bool BoardWidget::moveCursor(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier, control = modifiers == Qt::ControlModifier;
    SelectedCell to = cursor_;
    switch (key.key()) {
        case Qt::Key_Left:
            to.column = std::max(1, to.column - 1);
            break;
        case Qt::Key_Right:
            to.column = std::min(9, to.column + 1);
            break;
        case Qt::Key_Up:
            to.row = std::max(1, to.row - 1);
            break;
        case Qt::Key_Down:
            to.row = std::min(9, to.row + 1);
            break;
        case Qt::Key_Home:
            to = control ? SelectedCell{1, 1} : SelectedCell{1, to.row};
            break;
        case Qt::Key_End:
            to = control ? SelectedCell{9, 9} : SelectedCell{9, to.row};
            break;
        default:
            return false;
    }
    const bool homeOrEnd = key.key() == Qt::Key_Home || key.key() == Qt::Key_End;
    if (!plain && !(homeOrEnd && control)) return false;
    if (to == cursor_ && !homeOrEnd) speak(QStringLiteral("Rand"));
    setCursorCell(to);
    return true;
}

// F8 moves the cursor to the next open cell in reading order, Shift+F8 to the one before, going
// round the board's ends: what a sighted player finds at a glance. The arrival is heard as any
// move's is; the one open cell, already under the cursor, is said again.
bool BoardWidget::jumpToOpenCell(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() != Qt::Key_F8 || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    const int from = CellGrid::index(cursor_.column - 1, cursor_.row - 1);
    const int to = nextOpenCell(workField_, from, modifiers == Qt::NoModifier);
    if (to < 0) {
        speak(QStringLiteral("Kein Feld offen"));
    } else if (to == from) {
        speak(spokenName(columnOf(to), rowOf(to)));
    } else {
        setCursorCell({columnOf(to) + 1, rowOf(to) + 1});
    }
    return true;
}

// The reading keys: F1 the board's keys, F3 the cursor cell, F4 its riddle, F5, F6 and F7 its
// row, column and block, Shift+F5 the open cells of every row. They speak through the announcer
// and change nothing.
bool BoardWidget::readAloud(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_F5) {
        speak(QString::fromStdString(spokenOpenCells(workField_)));
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    const int column = cursor_.column - 1, row = cursor_.row - 1;
    const std::optional<std::string> riddle = riddleOfCell(riddleLines_, column, row);
    std::string spoken;
    switch (key.key()) {
        case Qt::Key_F1:
            speak(boardHelpText());
            return true;
        case Qt::Key_F3:
            spoken = spokenCellResult(workField_, column, row) + (riddle ? ", mit Rätsel" : ", ohne Rätsel");
            break;
        case Qt::Key_F4:
            spoken = cellLabel(column, row) + (riddle ? " Rätsel, " + spokenRiddle(*riddle) : " ohne Rätsel");
            break;
        case Qt::Key_F5:
            spoken = spokenUnit(workField_, UnitKind::row, row);
            break;
        case Qt::Key_F6:
            spoken = spokenUnit(workField_, UnitKind::column, column);
            break;
        case Qt::Key_F7:
            spoken = spokenUnit(workField_, UnitKind::block, boxOf(column, row));
            break;
        default:
            return false;
    }
    speak(QString::fromStdString(spoken));
    return true;
}

// The cursor cell's focus follows one turn of the event loop after the board's own: a screen
// reader then settles on the cell rather than on the table.
void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    QTimer::singleShot(0, this, [this] { announceCursor(); });
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
