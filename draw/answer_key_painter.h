// Draws one page of the answer key, made for marking: the title "Lösungen" with the set's title,
// and up to four solutions, two across and two down. Each is headed "Lösung k" over its 9 x 9
// digits with the board's labels A to I and 1 to 9 and box lines; the riddle answers (what a
// teacher marks) are bold in a circle, the other digits plain, which a grey copy keeps apart; under
// the grid the riddle answers in reading order, "A9 = 3 · B3 = 3 · …".
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "draw/task_page_painter.h"
#include "grid/cell_grid.h"

struct Answer {
    std::uint32_t number;          // the task's number, from 1
    std::vector<int> riddleCells;  // the cells the sheet asks as riddles, in reading order
    CellGrid solution;             // a digit in every cell; an empty cell stays blank
};

class AnswerKeyPainter {
public:
    static constexpr int kAnswersPerPage = 4;

    // The painter's origin is the printable area's top-left corner; the paper's size (device
    // pixels) places everything at least a safe margin inside its edges. `title` is the set's.
    AnswerKeyPainter(const PrintableArea& area, int paperWidth, int paperHeight, const QString& title);

    void paint(QPainter& painter, const std::vector<Answer>& answers, const QString& footer) const;

private:
    void paintAnswer(QPainter& painter, const Answer& answer, int left, int top) const;
    void paintLabels(QPainter& painter, int gridLeft, int gridTop) const;
    void paintGridLines(QPainter& painter, int left, int top) const;
    void paintRiddleAnswers(QPainter& painter, const Answer& answer, int left, int top) const;
    int fromPaper(int hundredths, bool across) const;  // a length from the paper's edge, in painter pixels

    PrintableArea area_;
    int paperWidth_;
    int paperHeight_;
    QString title_;
    int dpi_;
    int cell_;
    int thinLine_;
    int boxLine_;
    int circlePen_;
    QFont titleFont_;
    QFont headingFont_;
    QFont labelFont_;
    QFont digitFont_;
    QFont riddleDigitFont_;
    QFont listFont_;
};
