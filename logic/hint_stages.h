// The teaching hint of the window: each press says a little more about the next logical step, as
// long as the board stays as it was at the press before.
#pragma once

#include <optional>
#include <string>

#include "grid/cell_grid.h"

// What the hint says about the board as it stands, at stage 1, 2 or 3 of the next step. Before any
// step: a wrong digit or the riddles still open (with a task), repeated digits or an empty board
// (without one). Texts begin with a blank, as every text of the status line does.
std::string hintText(const CellGrid& task, const CellGrid& work, int stage);

class HintStages {
public:
    // The text for one press: stage 1 after any change of the task or the work field since the last
    // press, otherwise one stage further, staying at the last.
    std::string press(const CellGrid& task, const CellGrid& work);

private:
    std::optional<CellGrid> lastTask_;
    std::optional<CellGrid> lastWork_;
    int stage_ = 0;
};
