/*
 * Finds how hard the next step of a grid is and makes a hint of it. Both entry points first look
 * for a digit that can be placed on the candidates as they stand, and turn to removals only when
 * there is none. Counting solutions is put off until the answer is asked for, and then kept. Where
 * no technique helps, the hint falls back on an open cell with few candidates.
 */
#include "logic/logical_hint.h"

#include "logic/solution.h"

namespace logic {

namespace {

int minimalStep(const LogicGrid& grid, Placements& placements, LogicGrid& reduced, Uniqueness& uniqueness,
                bool& rectangleUsed, ReductionMemo& memo) {
    reduced = grid;
    if (isFull(grid)) {
        // The caller may pass in an array still filled from an earlier board.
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
    // At the fixpoint of the levels below, only the new level's technique can start a change; where
    // it removes nothing, nothing changed and nothing more is placeable.
    memo.rectangleRemoved = false;
    for (int level = kBoxLineReduction; level <= kLastRemovingLevel; ++level) {
        if (level == kUniqueRectangle) {
            if (uniqueness == Uniqueness::unknown)
                uniqueness = countSolutions(grid) == 1 ? Uniqueness::one : Uniqueness::notOne;
            memo.oneSolution = uniqueness == Uniqueness::one;
            if (!memo.oneSolution) continue;
        }
        // A removal alone does not settle the level: if no placement follows, the next level goes
        // on with the smaller candidates.
        const bool removed = reduceCandidates(reduced, level, level, memo);
        // The flag was cleared before the loop, so a memo carried over cannot report an earlier
        // board's rectangle.
        rectangleUsed = memo.rectangleRemoved;
        if (removed && findPlacements(reduced, placements) != 0) return level;
    }
    return kGuessing;
}

}  // namespace

int findMinimalStep(const LogicGrid& grid, Placements& placements, LogicGrid* reduced, Uniqueness* uniqueness,
                    bool* rectangleUsed, ReductionMemo* memo) {
    LogicGrid after;
    Uniqueness counted = Uniqueness::unknown;
    bool used = false;
    ReductionMemo fresh;
    // Both conditionals yield references, so the caller's own count and memo are updated in place;
    // the locals only stand in for null pointers.
    const int level =
        minimalStep(grid, placements, after, uniqueness ? *uniqueness : counted, used, memo ? *memo : fresh);
    if (rectangleUsed) *rectangleUsed = used;
    if (reduced) *reduced = after;
    return level;
}

LogicalHint findHint(const LogicGrid& grid, Uniqueness uniqueness) {
    LogicalHint hint;
    if (isFull(grid)) return hint;
    Placements placements;
    hint.level = findPlacements(grid, placements);
    if (hint.level != 0) {
        for (int cell = 0; cell < kCells; ++cell) {
            // Cells that need a harder technique may be listed too: with hint level 2, a cell of
            // level 4 is passed over even if it comes first.
            if (placements[cell].level != hint.level) continue;
            hint.cell = cell;
            hint.digit = placements[cell].digit;
            hint.unit = placements[cell].unit;
            break;
        }
        return hint;
    }
    // The answer is stored in the captured parameter, so however often the argument asks, the
    // solutions are counted at most once.
    Argument argument = buildArgument(grid, [&] {
        if (uniqueness == Uniqueness::unknown)
            uniqueness = countSolutions(grid) == 1 ? Uniqueness::one : Uniqueness::notOne;
        return uniqueness == Uniqueness::one;
    });
    hint.level = argument.level;
    if (hint.level != kGuessing) {
        hint.cell = argument.cell;
        hint.digit = argument.digit;
        hint.unit = argument.unit;
        hint.steps = std::move(argument.steps);
        hint.mainStep = argument.main;
        // Read from hint.steps, since argument.steps has already been moved from.
        hint.pattern = hint.steps[hint.mainStep].pattern;
        return hint;
    }
    for (int cell = 0; cell < kCells; ++cell) {
        const int count = digitCount(grid.candidates[cell]);
        if (grid.digits[cell] != 0 || count == 0) continue;
        // The strict comparison keeps the first of equals: counts of 3, 2, 2 choose the second
        // cell.
        if (hint.guessCell < 0 || count < digitCount(hint.guessDigits)) {
            hint.guessCell = cell;
            hint.guessDigits = grid.candidates[cell];
        }
    }
    return hint;
}

}  // namespace logic
