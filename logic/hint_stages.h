// The teaching hint of the window: each press says a little more about the next logical step, as
// long as the board stays as it was at the press before, and marks on the board what it speaks of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "logic/hint_marking.h"

struct HintStep {
    // " Tipp: ...", with a leading blank (the rule check's verdicts have none). `text` says it all, for
    // the ear and the command line, without signs a screen reader spells out; `brief` is what the
    // status line shows: the same where it holds the whole, else a short form beside the marking.
    std::string text;
    std::string brief;
    logic::HintMarking marking;

    bool operator==(const HintStep&) const = default;
};

// Every stage the hint has for the board as it stands, in the order of the presses. Before any
// step one stage and no marking: a wrong digit or the riddles still open (with a task), repeated
// digits, an empty board or a board without a solution (without one). A placing step has three
// stages: the unit to look at, the technique, the cell and its digit. A removing step at most eight:
// the easier removals it needs first, folded into one or two stages that name them all; the unit to
// look at (where the stages allow it); the pattern, named by the third stage at the latest; what it
// removes; the easier removals after it; the cell and its digit. Where only trying helps, two: a
// cell with the fewest candidates and the solution's digit there.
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
