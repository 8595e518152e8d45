/*
 * Turns a Task into the TaskPage of an untouched task: the constructor pairs its givens and riddle
 * lines with a work field holding all nine digits in each cell, and page() adds the board's size.
 */
#include "app/fresh_task_page.h"

#include "app/tfquadrelo.h"

CellGrid freshWorkField() {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, "123456789");
    return grid;
}

QStringList riddleListLines(const Task& task) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(task.riddleLines.size()));
    for (const std::string& line : task.riddleLines)
        lines << QString::fromStdString(line);
    return lines;
}

FreshTaskPage::FreshTaskPage(const Task& task)
    : givens_(task.givens), workField_(freshWorkField()), riddleLines_(riddleListLines(task)) {}

TaskPage FreshTaskPage::page() const {
    // Worked out at compile time from the content size, so no window has to exist.
    constexpr QSize board = Tfquadrelo::boardSize({Tfquadrelo::kContentWidth, Tfquadrelo::kContentHeight});
    return {{givens_, workField_, false, board.width(), board.height()}, riddleLines_};
}
