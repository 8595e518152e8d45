// The next logical step of a grid: its minimal level, the cells placeable at that level, the pattern
// that opens the way there, and the hint a player gets from them.
#pragma once

#include <vector>

#include "logic/finding.h"
#include "logic/hint_argument.h"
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
// `rectangleUsed`, when given, says whether a unique rectangle removed a candidate on the way.
// `memo`, when given, carries over from the calls on the grid's earlier boards: a search that found
// nothing there is skipped where the candidates it reads are still the same (see ReductionMemo).
int findMinimalStep(const LogicGrid& grid, Placements& placements, LogicGrid* reduced = nullptr,
                    Uniqueness* uniqueness = nullptr, bool* rectangleUsed = nullptr,
                    ReductionMemo* memo = nullptr);

struct LogicalHint {
    int level = 0;  // the minimal level; 0 for a full grid, kGuessing when there is no step
    // Up to kNakedSingle the first placeable cell in reading order; from kBoxLineReduction on the
    // cell the argument's patterns leave a single.
    int cell = -1;
    int digit = 0;
    int unit = 0;  // where the cell is a single (see Placement)
    // From kBoxLineReduction on: the patterns that, applied in order to the grid's candidates, leave
    // the cell a single (see Argument), and the one of the minimal level among them.
    std::vector<ArgumentStep> steps;
    std::size_t mainStep = 0;
    Finding pattern;
    // At kGuessing: a cell with the fewest candidates of the grid, first in reading order, and its
    // candidates.
    int guessCell = -1;
    DigitMask guessDigits = 0;
};

// The hint for the grid as a player sees it: its candidates may be fewer than the plain ones where
// the player struck some. Unique rectangles take part as in findMinimalStep.
// REQUIRES: candidates within the plain ones, a solution, no repeated digit.
LogicalHint findHint(const LogicGrid& grid, Uniqueness uniqueness = Uniqueness::unknown);

}  // namespace logic
