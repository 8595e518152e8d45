// The next logical step of a grid: its minimal level, the cells placeable at that level, the pattern
// that opens the way there, and the hint a player gets from them.
#pragma once

#include "logic/finding.h"
#include "logic/logic_grid.h"
#include "logic/techniques.h"

namespace logic {

// The smallest level at which a digit can be placed: 0 for a full grid, kGuessing when no technique
// places anything. Up to kNakedSingle the placing techniques of the levels 1 to L look at the plain
// candidates; from kBoxLineReduction on, the removing techniques of the levels 5 to L first reduce
// the candidates until nothing changes, then all placing techniques look at what is left.
// `placements` receives every cell placeable at that level; `reduced`, when given, the candidates the
// reduction left. REQUIRES: plain candidates.
// kUniqueRectangle takes part only on a grid with exactly one solution: `uniqueness` says whether it
// has (a task of the program has); where it is unknown, the solutions are counted when the ladder
// first gets there, and the answer is written back for the next call on the grid's way.
enum class Uniqueness { unknown, one, notOne };
int findMinimalStep(const LogicGrid& grid, Placements& placements, LogicGrid* reduced = nullptr,
                    Uniqueness* uniqueness = nullptr);

struct LogicalHint {
    int level = 0;  // the minimal level; 0 for a full grid, kGuessing when there is no step
    int cell = -1;  // the first placeable cell in reading order
    int digit = 0;
    int unit = 0;  // where the cell was found (see Placement)
    // From kBoxLineReduction on: a pattern of the minimal level's technique, on the candidates the
    // easier ones left, after which the easier techniques place the cell; the first pattern found
    // when no single one does.
    Finding pattern;
    // At kGuessing: a cell with the fewest candidates, first in reading order, and its candidates
    // after every reduction.
    int guessCell = -1;
    DigitMask guessDigits = 0;
};

// REQUIRES: plain candidates, no repeated digit.
LogicalHint findHint(const LogicGrid& grid, Uniqueness uniqueness = Uniqueness::unknown);

}  // namespace logic
