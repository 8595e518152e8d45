// Draws the board: cells, entries, candidate digits, box lines, frame and margin labels.
// One painting path for the screen and the printed page: it paints onto any QPainter, under
// any transform, in the paint box's own pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QStaticText>
#include <array>

#include "grid/cell_grid.h"
#include "layout/board_geometry.h"
#include "logic/hint_marking.h"

class QPainter;

struct BoardView {
    const CellGrid& taskGrid;   // decides which cells are givens (drawn navy); its digits never show
    const CellGrid& workField;  // what every cell shows
    bool showCandidates;        // "Hilfe anzeigen"
    int width;                  // the paint box's size, which centres the board
    int height;
};

class BoardPainter {
public:
    BoardPainter();

    // Paints the whole paint box, white first, so nothing of an earlier picture remains. The hint's
    // marking is for the screen alone: the printed page never passes one, and without one every
    // pixel is as it was before hints were marked.
    void paint(QPainter& painter, const BoardView& view, const logic::HintMarking* marking = nullptr) const;

    // The keyboard cursor: a frame inside the cell that leaves its contents and lines alone.
    // Only the focused board on screen shows it, never the printed page. REQUIRES: cell.onBoard().
    void paintCursor(QPainter& painter, const BoardView& view, SelectedCell cell) const;

private:
    struct Label {
        QStaticText text;
        int width = 0;
    };
    void paintCell(QPainter& painter, const BoardView& view, const logic::HintMarking* marking,
                   logic::DigitMask struck, int column, int row, int x, int y) const;
    void paintLinesAndFrame(QPainter& painter, int x0, int y0) const;
    void paintLinks(QPainter& painter, const BoardGeometry& geometry,
                    const logic::HintMarking& marking) const;
    void paintMarginLabels(QPainter& painter, int x0, int y0) const;

    QFont entryFont_;
    QFont candidateFont_;
    QFont labelFont_;
    QFont nodeFont_;
    int entryHeight_;
    int labelHeight_;
    std::array<Label, 10> entryDigits_;  // "0" to "9", the usual entries, laid out once
    std::array<QStaticText, 10> candidateDigits_;
    std::array<Label, 9> rowLetters_;
    std::array<Label, 9> columnDigits_;
};
