#include "bench/plain_bitmask_search.h"

#include <bit>

// The same steps as the shipped search: each step sweeps the cells column by column, filling an open
// cell with a single candidate at once, and a step that fills nothing and is not done guesses the
// lowest candidate of the first open cell with the fewest candidates. The unit sets are kept up to
// date instead of being rebuilt every step, and a branch point saves them beside the grid, so a
// step costs one sweep; the sets at the start of every step are the same either way, and so are the
// steps.

namespace {

constexpr int kCells = 81;
constexpr int kBranchPoints = 81;
constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

// The digits present in each unit: columns 0 to 8, then rows, then boxes.
using UnitSets = std::array<std::uint16_t, 27>;
constexpr int kRowUnits = 9;
constexpr int kBoxUnits = 18;

constexpr int boxUnit(int cell) {
    return kBoxUnits + cell / 27 + 3 * (cell % 9 / 3);
}

// Member counts of the sets of the digits 1 to 9, indexed by the bits shifted down by one: the
// portable build has no popcount instruction.
constexpr std::array<std::uint8_t, 512> kCounts = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned i = 0; i < 512; ++i)
        counts[i] = static_cast<std::uint8_t>(std::popcount(i));
    return counts;
}();

struct BranchPoint {
    PlainGrid digits;  // before the guess
    UnitSets units;    // of those digits
    std::uint16_t working;
    std::uint8_t cell;
};

void place(PlainGrid& digits, UnitSets& units, int cell, std::uint16_t bit) {
    digits[cell] = static_cast<std::uint8_t>(std::countr_zero(bit));
    units[cell / 9] |= bit;
    units[kRowUnits + cell % 9] |= bit;
    units[boxUnit(cell)] |= bit;
}

}  // namespace

PlainResult plainBitmaskSearch(const PlainGrid& problem) {
    PlainResult result{PlainOutcome::finished, 0, problem};
    PlainGrid& digits = result.digits;

    UnitSets units{};
    bool anyDigit = false;
    bool duplicate = false;
    for (int cell = 0; cell < kCells; ++cell) {
        if (digits[cell] == 0) continue;
        anyDigit = true;
        const auto bit = static_cast<std::uint16_t>(1u << digits[cell]);
        for (const int unit : {cell / 9, kRowUnits + cell % 9, boxUnit(cell)}) {
            duplicate = duplicate || (units[unit] & bit) != 0;
            units[unit] |= bit;
        }
    }
    if (!anyDigit) return {PlainOutcome::noPuzzle, 0, digits};
    if (duplicate) return {PlainOutcome::faulty, 0, digits};

    std::array<BranchPoint, kBranchPoints + 1> branchPoints;  // numbered 1 to 81
    int depth = 1;                                            // the next free branch point
    std::array<std::uint16_t, kCells> candidates;
    for (std::uint32_t& step = result.steps;; ++step) {
        bool changed = false;
        std::uint16_t anyCandidate = 0;
        for (int stack = 0, cell = 0; stack < 3; ++stack) {
            // Held in locals, so a filled cell's update does not force the sets of every later cell
            // to be read again from memory.
            std::array<std::uint16_t, 3> boxes = {units[kBoxUnits + stack], units[kBoxUnits + 3 + stack],
                                                  units[kBoxUnits + 6 + stack]};
            for (int column = 3 * stack; column < 3 * stack + 3; ++column) {
                std::uint16_t columnSet = units[column];
                for (int row = 0; row < 9; ++row, ++cell) {
                    std::uint16_t& rowSet = units[kRowUnits + row];
                    std::uint16_t& boxSet = boxes[row / 3];
                    auto open = static_cast<std::uint16_t>(kAllDigits & ~(columnSet | rowSet | boxSet));
                    if (digits[cell] == 0 && open != 0 && (open & (open - 1)) == 0) {
                        digits[cell] = static_cast<std::uint8_t>(std::countr_zero(open));
                        columnSet |= open;
                        rowSet |= open;
                        boxSet |= open;
                        open = 0;
                        changed = true;
                    }
                    candidates[cell] = open;
                    anyCandidate |= open;
                }
                units[column] = columnSet;
            }
            for (int band = 0; band < 3; ++band)
                units[kBoxUnits + 3 * band + stack] = boxes[band];
        }
        if (anyCandidate == 0) {
            ++step;
            return result;
        }
        if (changed) continue;

        int chosen = 0;
        int best = 9;
        for (int cell = 0; cell < kCells; ++cell) {
            if (digits[cell] != 0) continue;
            const int count = kCounts[candidates[cell] >> 1];
            if (count < best) {
                chosen = cell;
                best = count;
                if (count == 0) break;  // nothing can beat a dead end
            }
        }
        // The branch point keeps the digit placed now, so a cell's first candidate is tried twice.
        std::uint16_t working = candidates[chosen];
        std::uint16_t digitBit = working & static_cast<std::uint16_t>(-working);
        while (digitBit == 0 && depth > 1) {
            const BranchPoint& back = branchPoints[--depth];
            chosen = back.cell;
            digits = back.digits;
            units = back.units;
            working = back.working;
            digitBit = working & static_cast<std::uint16_t>(-working);
            working &= static_cast<std::uint16_t>(~digitBit);
        }
        if (digitBit == 0) {
            result.outcome = PlainOutcome::noSolution;
            return result;
        }
        branchPoints[depth] = {digits, units, working, static_cast<std::uint8_t>(chosen)};
        if (depth < kBranchPoints) ++depth;
        place(digits, units, chosen, digitBit);
    }
}
