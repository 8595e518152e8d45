// The paint box `pb4`: shows the board as the board painter draws it, reports presses, and is a
// keyboard control with a cursor cell and an accessible table of its 81 cells.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "draw/board_painter.h"
#include "layout/board_geometry.h"

class CellEntryPopup;

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    // The board shows the hint's marking as `marking` holds it at each repaint; the view leaves it out.
    BoardWidget(const CellGrid& taskGrid, const CellGrid& workField, const logic::HintMarking& marking,
                QWidget* parent);

    void setShowCandidates(bool show) { showCandidates_ = show; }
    // What the board shows, as the printed page draws it too: without the hint's marking.
    BoardView view() const;

    // Repaints now and tells a screen reader of every cell whose name changed since.
    void refresh();

    // The cell the keys act on, 1-based as the selected cell; it starts on A1. Only the focused
    // board shows it. REQUIRES for the setter: cell.onBoard().
    SelectedCell cursorCell() const { return cursor_; }
    void setCursorCell(SelectedCell cell);

    // What a screen reader says for a cell, column and row 0 to 8.
    QString spokenName(int column, int row) const;

    // The entry popup, which a screen reader finds inside the cell it is open over.
    void setEntryPopup(CellEntryPopup* popup) { entryPopup_ = popup; }
    // The popup while it is shown over the cell (column and row 0 to 8), or nothing.
    CellEntryPopup* entryPopupOver(int column, int row) const;

    // The task's riddle lines ("B2 : riddle"), which the reading keys speak.
    void setRiddleLines(std::vector<std::string> lines) { riddleLines_ = std::move(lines); }

signals:
    // Any mouse button, at the press position in the paint box's pixels.
    void pressed(QPoint position);
    // Keys on the focused board, for the cursor cell: a printable text typed, the cell's text
    // asked for (F2, Space), the cell to be emptied (Delete, Backspace).
    void textTyped(const QString& text);
    void editRequested();
    void clearRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool actOnKey(const QKeyEvent& key);
    bool moveCursor(const QKeyEvent& key);
    bool jumpToOpenCell(const QKeyEvent& key);
    bool readAloud(const QKeyEvent& key);
    void announceCursor();
    void speak(const QString& text);

    const CellGrid& taskGrid_;
    const CellGrid& workField_;
    const logic::HintMarking& marking_;
    bool showCandidates_ = false;
    SelectedCell cursor_{1, 1};
    std::array<QString, CellGrid::kCells> spokenNames_;  // as last told, row first
    std::vector<std::string> riddleLines_;
    CellEntryPopup* entryPopup_ = nullptr;
    BoardPainter painter_;
};
