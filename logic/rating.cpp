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
    bool solvable = false;  // known once the path first gets past the singles
    // The boards along the path differ in few digits: searches that found nothing on candidates that
    // stay the same are not repeated.
    ReductionMemo memo;
    // Every step places at least one cell, so the loop ends within 81 steps. The techniques are sound:
    // on a grid with a solution they place its digits only, so a repeated digit shows there is none.
    for (;;) {
        bool rectangleUsed = false;
        const int level = findMinimalStep(grid, placements, nullptr, &uniqueness, &rectangleUsed, &memo);
        if (level == 0) return hasRepeatedDigit(grid) ? kFaulty : rating;
        if (level < kGuessing && !rectangleUsed) {
            // Without a unique rectangle every technique still finds, on fewer candidates, what it
            // found on more, or leaves a single where it did: the cells placeable at a level stay
            // placeable at it or below while the player places them one by one, so placing them all
            // at once meets the same levels.
            rating = std::max(rating, level);
            applyPlacements(grid, placements);
            continue;
        }
        if (!solvable && !(solvable = solveGrid(grid).has_value())) return kFaulty;
        // With one the player places the hint's one cell and meets the next board afresh:
        // the removals that freed the other cells are gone with it, and a pattern that needed the
        // placed cell open (a unique rectangle) with them. The hint's level is the one the player
        // meets: a unique rectangle may free a cell for the hint where the reduction, having
        // applied others first, no longer finds it.
        const LogicalHint hint = findHint(grid, uniqueness);
        if (hint.level == kGuessing) return kGuessing;
        rating = std::max(rating, hint.level);
        grid.digits[hint.cell] = static_cast<std::uint8_t>(hint.digit);
        setPlainCandidates(grid);
    }
}

}  // namespace logic
