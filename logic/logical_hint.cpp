#include "logic/logical_hint.h"

#include "logic/solution.h"

namespace logic {

namespace {

// The minimal step; `before` receives the candidates the levels below the minimal one left.
int minimalStep(const LogicGrid& grid, Placements& placements, LogicGrid& before, LogicGrid& reduced,
                Uniqueness& uniqueness) {
    reduced = grid;
    before = grid;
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
    // At the fixpoint of the levels below, only the new level's technique can start a change; where
    // it removes nothing, nothing changed and nothing more is placeable.
    ReductionMemo memo;
    for (int level = kBoxLineReduction; level <= kLastRemovingLevel; ++level) {
        if (level == kUniqueRectangle) {
            if (uniqueness == Uniqueness::unknown)
                uniqueness = countSolutions(grid) == 1 ? Uniqueness::one : Uniqueness::notOne;
            memo.oneSolution = uniqueness == Uniqueness::one;
            if (!memo.oneSolution) continue;
        }
        before = reduced;
        if (reduceCandidates(reduced, level, level, memo) && findPlacements(reduced, placements) != 0)
            return level;
    }
    return kGuessing;
}

// Patterns tried for the one that opens the way to the hint's cell; past them the first one stands.
constexpr std::size_t kPatternsTried = 48;

Finding teachingPattern(const LogicGrid& before, int level, int cell, int digit, bool oneSolution) {
    std::vector<Finding> patterns;
    findPatterns(before, level, [&](const Finding& finding) {
        patterns.push_back(finding);
        return patterns.size() >= kPatternsTried;
    });
    for (const Finding& pattern : patterns) {
        LogicGrid trial = before;
        for (const Removal& removal : pattern.removals)
            trial.candidates[removal.cell] &= static_cast<DigitMask>(~removal.digits);
        reduceCandidates(trial, level - 1, kBoxLineReduction, oneSolution);
        Placements placements;
        findPlacements(trial, placements);
        if (placements[cell].digit == digit) return pattern;
    }
    return patterns.empty() ? Finding{} : patterns.front();
}

}  // namespace

int findMinimalStep(const LogicGrid& grid, Placements& placements, LogicGrid* reduced,
                    Uniqueness* uniqueness) {
    LogicGrid before, after;
    Uniqueness counted = Uniqueness::unknown;
    const int level = minimalStep(grid, placements, before, after, uniqueness ? *uniqueness : counted);
    if (reduced) *reduced = after;
    return level;
}

LogicalHint findHint(const LogicGrid& grid, Uniqueness uniqueness) {
    Placements placements;
    LogicGrid before, reduced;
    LogicalHint hint;
    hint.level = minimalStep(grid, placements, before, reduced, uniqueness);
    for (int cell = 0; cell < kCells; ++cell) {
        if (placements[cell].level == 0) continue;
        hint.cell = cell;
        hint.digit = placements[cell].digit;
        hint.unit = placements[cell].unit;
        break;
    }
    if (hint.level >= kBoxLineReduction && hint.level <= kLastRemovingLevel)
        hint.pattern =
            teachingPattern(before, hint.level, hint.cell, hint.digit, uniqueness == Uniqueness::one);
    if (hint.level == kGuessing) {
        for (int cell = 0; cell < kCells; ++cell) {
            const int count = digitCount(reduced.candidates[cell]);
            if (reduced.digits[cell] != 0 || count == 0) continue;
            if (hint.guessCell < 0 || count < digitCount(hint.guessDigits)) {
                hint.guessCell = cell;
                hint.guessDigits = reduced.candidates[cell];
            }
        }
    }
    return hint;
}

}  // namespace logic
