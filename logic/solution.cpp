/*
 * Searches for solutions on a copy of the caller's grid, with the candidate masks steering the
 * search. Each placement narrows the peers' masks, and a branch dies when an open cell or a digit
 * of a unit has no place left. Repeated digits are refused before the search, which looks at open
 * cells alone and would take a full grid with a repeat as solved.
 */
#include "logic/solution.h"

#include <bit>

#include "logic/cell_set.h"

namespace logic {

namespace {

void place(LogicGrid& grid, int cell, int digit) {
    grid.digits[cell] = static_cast<std::uint8_t>(digit);
    // An empty mask keeps a placed cell out of the counts of places in its units.
    grid.candidates[cell] = 0;
    const auto keep = static_cast<DigitMask>(~DigitSet::bit(digit));
    kPeers[cell].forEach([&](int peer) { grid.candidates[peer] &= keep; });
}

// Depth first over the candidates: a forced cell (one candidate, or a unit's only place for a
// digit) goes first, else the open cell with the fewest candidates. Writes a solution into `grid`;
// with `counted`, goes on past each solution until `counted` reaches `limit`.
bool solveInPlace(LogicGrid& grid, int* counted = nullptr, int limit = 1) {
    int best = -1, bestCount = 10;
    for (int cell = 0; cell < kCells; ++cell) {
        if (grid.digits[cell] != 0) continue;
        const int count = std::popcount(static_cast<unsigned>(grid.candidates[cell]));
        if (count == 0) return false;
        if (count < bestCount) best = cell, bestCount = count;
    }
    if (best < 0) {
        if (counted == nullptr) return true;
        // False sends the search back for further solutions; true at the limit unwinds every
        // level.
        return ++*counted >= limit;
    }
    if (bestCount > 1) {
        for (const auto& cells : kUnitCells) {
            DigitMask once = 0, twice = 0, placed = 0;
            // `twice` comes first, while `once` still holds only the earlier cells: masks {2,5},
            // {2,7}, {5,7,9} leave 9 as the single.
            for (const int cell : cells) {
                twice |= once & grid.candidates[cell];
                once |= grid.candidates[cell];
                if (grid.digits[cell] != 0) placed |= DigitSet::bit(grid.digits[cell]);
            }
            if ((once | placed) != kAllDigits) return false;  // a digit with no place left
            const auto singles = static_cast<DigitMask>(once & ~twice);
            if (singles == 0) continue;
            const int digit = std::countr_zero(singles);
            for (const int cell : cells)
                if (grid.candidates[cell] >> digit & 1u) {
                    // A forced digit has no alternative, so it needs no copy; after a failure the
                    // grid stays partly filled.
                    place(grid, cell, digit);
                    return solveInPlace(grid, counted, limit);
                }
        }
    }
    for (DigitMask digits = grid.candidates[best]; digits != 0;
         digits &= static_cast<DigitMask>(digits - 1)) {
        // Each digit starts from a fresh copy, since a failed branch leaves its placements behind.
        LogicGrid trial = grid;
        place(trial, best, std::countr_zero(digits));
        if (solveInPlace(trial, counted, limit)) {
            grid = trial;
            return true;
        }
    }
    return false;
}

}  // namespace

int countSolutions(const LogicGrid& grid, int limit) {
    LogicGrid trial = grid;
    setPlainCandidates(trial);
    if (hasRepeatedDigit(trial)) return 0;
    int counted = 0;
    solveInPlace(trial, &counted, limit);
    return counted;
}

std::optional<LogicGrid> solveGrid(const LogicGrid& grid) {
    LogicGrid solved = grid;
    setPlainCandidates(solved);
    if (hasRepeatedDigit(solved) || !solveInPlace(solved)) return {};
    return solved;
}

std::optional<LogicGrid> solveCandidates(const LogicGrid& grid) {
    LogicGrid solved = grid;
    if (hasRepeatedDigit(solved) || !solveInPlace(solved)) return {};
    return solved;
}

}  // namespace logic
