// A task as a worksheet prints it: with at most a chosen number of its givens as riddles, the
// others shown as plain digits on the board. The task stays the same: the same cells, digits and
// riddle texts; only which givens are riddles is chosen, reproducibly from the seed and the task's
// number on the sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "task/task_generator.h"

struct WorksheetTask {
    CellGrid givens;                       // the task's givens, all of them
    CellGrid workField;                    // fresh, with the printed givens' digits
    std::vector<std::string> riddleLines;  // "Aufgaben", then the riddles left, row-major
    std::vector<int> riddleCells;          // the cells of those riddles, in the same order
};

// `maxRiddles` 0 keeps every given a riddle, as the window's page has it.
WorksheetTask worksheetTask(const Task& task, std::uint32_t seed, std::uint32_t number, int maxRiddles);
