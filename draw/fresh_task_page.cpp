#include "draw/fresh_task_page.h"

#include "layout/window_layout.h"

QStringList riddleListLines(const std::vector<std::string>& texts) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& line : texts)
        lines << QString::fromStdString(line);
    return lines;
}

FreshTaskPage::FreshTaskPage(const Task& task)
    : givens_(task.givens), workField_(freshWorkField()), riddleLines_(riddleListLines(task.riddleLines)) {}

FreshTaskPage::FreshTaskPage(const WorksheetTask& sheet)
    : givens_(sheet.givens),
      workField_(sheet.workField),
      riddleLines_(riddleListLines(sheet.riddleLines)),
      riddleCells_(sheet.riddleCells) {}

TaskPage FreshTaskPage::page() const {
    return {{givens_, workField_, false, kStartBoardSize.width, kStartBoardSize.height},
            riddleLines_,
            riddleCells_};
}
