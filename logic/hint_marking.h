// What the board shows of a hint while it is the last thing that happened: the cells to look at
// and, where the stage names one, the digits to pick out among their candidates.
#pragma once

#include <algorithm>
#include <vector>

#include "logic/logic_grid.h"

namespace logic {

// Each stage marks in its own way, so a player tells them apart by the pattern, not only by colour.
enum class MarkingKind {
    none,     // no hint shown
    unit,     // stage 1: the row, column, box or cell to look at
    pattern,  // the pattern's cells (or a cell to try)
    removal,  // the cells that lose a candidate
    target,   // the cell and digit the hint places
};

struct HintMarking {
    MarkingKind kind = MarkingKind::none;
    std::vector<int> cells;  // logic cells (row * 9 + column)
    DigitMask digits = 0;    // to pick out among the marked cells' candidates; 0 for none

    bool empty() const { return kind == MarkingKind::none; }
    // Column and row from 0, as the board counts them.
    bool marks(int column, int row) const {
        return std::find(cells.begin(), cells.end(), row * 9 + column) != cells.end();
    }
    bool operator==(const HintMarking&) const = default;
};

}  // namespace logic
