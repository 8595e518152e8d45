// The teaching hint of the window: each press says a little more about the next logical step, as
// long as the board stays as it was at the press before, and marks on the board what it speaks of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "logic/hint_marking.h"

struct HintStep {
    std::string text;  // " Tipp: ...": with a leading blank (the rule check's verdicts have none)
    logic::HintMarking marking;

    bool operator==(const HintStep&) const = default;
};

// Every stage the hint has for the board as it stands, in the order of the presses. Before any
// step one stage and no marking: a wrong digit or the riddles still open (with a task), repeated
// digits, an empty board or a board without a solution (without one). A placing step has three
// stages: the unit to look at, the technique, the cell and its digit. A removing step four: the
// unit, the pattern, what it removes, the cell and its digit. Where only trying helps, two: a cell
// with the fewest candidates and the solution's digit there.
std::vector<HintStep> hintSteps(const CellGrid& task, const CellGrid& work);

// The text of stage `stage` (from 1); past the last stage the last one.
std::string hintText(const CellGrid& task, const CellGrid& work, int stage);

class HintStages {
public:
    // The hint for one press: stage 1 after any change of the task or the work field since the last
    // press, otherwise one stage further, staying at the last.
    HintStep press(const CellGrid& task, const CellGrid& work);

private:
    std::optional<CellGrid> lastTask_;
    std::optional<CellGrid> lastWork_;
    std::vector<HintStep> steps_;
    std::size_t stage_ = 0;
};
