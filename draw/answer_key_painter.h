// Draws one page of the answer key: the title "Lösungen" and up to six solutions, two across and
// three down, each headed "Lösung k" over its 9 x 9 digits with box lines, the givens in bold.
#pragma once

#include <QFont>
#include <cstdint>
#include <vector>

#include "draw/task_page_painter.h"
#include "grid/cell_grid.h"

struct Answer {
    std::uint32_t number;  // the task's number, from 1
    CellGrid givens;       // "" or the given digit
    CellGrid solution;     // a digit in every cell; an empty cell stays blank
};

class AnswerKeyPainter {
public:
    static constexpr int kAnswersPerPage = 6;

    // The painter's origin is the printable area's top-left corner; `paperWidth` (device pixels)
    // centres the solutions on the sheet.
    AnswerKeyPainter(const PrintableArea& area, int paperWidth);

    void paint(QPainter& painter, const std::vector<Answer>& answers, const QString& footer) const;

private:
    void paintAnswer(QPainter& painter, const Answer& answer, int left, int top) const;
    void paintGridLines(QPainter& painter, int left, int top) const;

    PrintableArea area_;
    int cell_;
    int thinLine_;
    int boxLine_;
    int left_;
    int titleTop_;
    int firstBlockTop_;
    int blockPitchX_;
    int blockPitchY_;
    int headingHeight_;
    QFont titleFont_;
    QFont headingFont_;
    QFont digitFont_;
    QFont givenFont_;
};
