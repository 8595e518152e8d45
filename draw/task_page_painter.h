// Draws the printed task page: the board picture, the riddle list beneath it and, on worksheets,
// one footer line at the bottom margin. "Aufgabe drucken" and the worksheets share this drawing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "draw/board_painter.h"
#include "layout/page_layout.h"

struct TaskPage {
    BoardView board;          // drawn from the grids, never read back from the screen
    QStringList riddleLines;  // one printed line each, as far as the page allows
    // Cells marked on the board as riddle cells (reading-order numbers): a worksheet's, so a pupil
    // tells them from the other empty cells. The window's printed page marks none.
    std::vector<int> riddleCells = {};
};

// Where the painter's origin lies on the paper and how much of it may carry ink.
struct PrintableArea {
    PrinterMetrics printer;  // resolution, and the printable area's top-left on the paper
    int width;               // the printable area, in device pixels
    int height;
};

// The program's typeface at a true size in points, drawn letter by letter: no ligatures or other
// shaping, so a PDF's text layer keeps every letter for search and copy.
QFont printFont(int points, bool bold = false);

inline constexpr int kFooterPoints = 8;

// One small line centred across `width` pixels from `left`, its letters resting on the bottom edge
// of a printable area `pageHeight` high.
void paintFooter(QPainter& painter, int left, int width, int pageHeight, const QString& footer);

// Marks riddle cells on a board painted in the paint box's own pixels: a small solid triangle in
// each cell's top-left corner.
void paintRiddleMarks(QPainter& painter, const BoardView& board, const std::vector<int>& cells);

class TaskPagePainter {
public:
    // Paints onto a page whose painter origin is the printable area's top-left corner. An empty
    // footer draws none.
    void paint(QPainter& painter, const PrintableArea& area, const TaskPage& page,
               const QString& footer = {}) const;

private:
    BoardPainter board_;
};
