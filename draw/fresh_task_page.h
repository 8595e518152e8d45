// A task as the window shows it right after "Neue Aufgabe": every work-field cell full of
// candidates (the board draws none while "Hilfe anzeigen" is off), the riddle list as the task
// wrote it, and the board at the window's starting size. The page "Aufgabe drucken" prints then.
#pragma once

#include <QStringList>

#include "draw/task_page_painter.h"
#include "grid/cell_grid.h"
#include "task/task_generator.h"
#include "worksheet/worksheet_task.h"

// The riddle list's lines, one per line of a task's riddle list.
QStringList riddleListLines(const std::vector<std::string>& texts);

class FreshTaskPage {
public:
    explicit FreshTaskPage(const Task& task);
    // A worksheet's page: some givens printed as digits, only the riddles left in the list.
    explicit FreshTaskPage(const WorksheetTask& sheet);
    FreshTaskPage(const FreshTaskPage&) = delete;  // the page refers to this object's grids
    FreshTaskPage& operator=(const FreshTaskPage&) = delete;

    TaskPage page() const;

private:
    CellGrid givens_;
    CellGrid workField_;
    QStringList riddleLines_;
    std::vector<int> riddleCells_;
};
