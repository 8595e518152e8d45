#include "logic/rating.h"

#include <algorithm>

#include "logic/logical_hint.h"
#include "logic/solution.h"

namespace logic {

void applyPlacements(LogicGrid& grid, const Placements& placements) {
    for (int cell = 0; cell < kCells; ++cell)
        if (placements[cell].level != 0) grid.digits[cell] = placements[cell].digit;
    setPlainCandidates(grid);
}

int rateGrid(LogicGrid grid, Uniqueness uniqueness) {
    int rating = 0;
    Placements placements;
    // Every step places at least one cell, so the loop ends within 81 steps. The techniques are sound:
    // on a grid with a solution they place its digits only, so a repeated digit shows there is none.
    for (;;) {
        const int level = findMinimalStep(grid, placements, nullptr, &uniqueness);
        if (level == 0) return hasRepeatedDigit(grid) ? kFaulty : rating;
        if (level == kGuessing) return solveGrid(grid) ? kGuessing : kFaulty;
        rating = std::max(rating, level);
        applyPlacements(grid, placements);
    }
}

}  // namespace logic
