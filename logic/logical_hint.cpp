#include "logic/logical_hint.h"

namespace logic {

int findMinimalStep(const LogicGrid& grid, Placements& placements) {
    if (isFull(grid)) {
        placements.fill({});
        return 0;
    }
    const int lowest = findPlacements(grid, placements);
    if (lowest != 0) {
        // Only the techniques up to the minimal level take part.
        for (Placement& placement : placements)
            if (placement.level > lowest) placement = {};
        return lowest;
    }
    // Each level's fixpoint lies within the one before, so the reduction goes on from there.
    LogicGrid reduced = grid;
    for (int level = kBoxLineReduction; level <= kXWing; ++level) {
        reduceCandidates(reduced, level);
        if (findPlacements(reduced, placements) != 0) return level;
    }
    return kGuessing;
}

LogicalHint findHint(const LogicGrid& grid) {
    Placements placements;
    LogicalHint hint;
    hint.level = findMinimalStep(grid, placements);
    for (int cell = 0; cell < kCells; ++cell) {
        if (placements[cell].level == 0) continue;
        hint.cell = cell;
        hint.digit = placements[cell].digit;
        hint.unit = placements[cell].unit;
        break;
    }
    return hint;
}

}  // namespace logic
