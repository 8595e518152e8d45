#include "draw/fresh_task_page.h"

#include "board/window_layout.h"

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
    return {{givens_, workField_, false, kStartBoardSize.width, kStartBoardSize.height}, riddleLines_};
}
