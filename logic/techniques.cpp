#include "logic/techniques.h"

#include <bit>

namespace logic {

namespace {

// The cells of a unit, by their places 0 to 8 in it, that hold each digit as a candidate.
using PlaceMasks = std::array<std::uint16_t, 10>;

PlaceMasks candidatePlaces(const LogicGrid& grid, int unit) {
    PlaceMasks places{};
    for (int k = 0; k < 9; ++k) {
        DigitMask candidates = grid.candidates[kUnitCells[unit][k]];
        while (candidates) {
            const int digit = std::countr_zero(candidates);
            places[digit] |= static_cast<std::uint16_t>(1u << k);
            candidates &= static_cast<DigitMask>(candidates - 1);
        }
    }
    return places;
}

bool inUnit(int cell, int unit) {
    const auto& units = kCellUnits[cell];
    return units[0] == unit || units[1] == unit || units[2] == unit;
}

bool removeCandidates(LogicGrid& grid, int cell, DigitMask digits) {
    const DigitMask before = grid.candidates[cell];
    grid.candidates[cell] = static_cast<DigitMask>(before & ~digits);
    return grid.candidates[cell] != before;
}

// Takes `digits` from the cells of `unit` outside the units `keepA` and `keepB`.
bool removeFromUnitOutside(LogicGrid& grid, int unit, DigitMask digits, int keepA, int keepB) {
    bool removed = false;
    for (const int cell : kUnitCells[unit])
        if (!inUnit(cell, keepA) && !inUnit(cell, keepB)) removed |= removeCandidates(grid, cell, digits);
    return removed;
}

// Calls visit({a, b, c}) for every choice of `size` (2 or 3) of the first `count` members; c is -1 for pairs.
template <typename Visit>
void forEachSubset(const std::array<int, 9>& members, int count, int size, Visit&& visit) {
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            if (size == 2) {
                visit(std::array<int, 3>{members[a], members[b], -1});
                continue;
            }
            for (int c = b + 1; c < count; ++c)
                visit(std::array<int, 3>{members[a], members[b], members[c]});
        }
}

// Pointing: a box whose candidates of a digit lie in one row or column clears that line outside the
// box. Claiming: a row or column whose candidates of a digit lie in one box clears that box outside it.
bool applyBoxLineReduction(LogicGrid& grid) {
    bool removed = false;
    for (int unit = 0; unit < kUnits; ++unit) {
        const PlaceMasks places = candidatePlaces(grid, unit);
        for (int digit = 1; digit <= 9; ++digit) {
            if (places[digit] == 0) continue;
            const int first = kUnitCells[unit][std::countr_zero(places[digit])];
            const int last = kUnitCells[unit][15 - std::countl_zero(places[digit])];
            // A box looks along its row and column, a row or column into its box.
            const int kinds = unit < kFirstRowUnit ? 3 : 1;
            for (int kind = 0; kind < kinds; ++kind) {
                const int shared = kCellUnits[first][kind];
                if (shared == unit || shared != kCellUnits[last][kind]) continue;
                // Two cells of one box share a line, two of one line share a box: all between share it too.
                bool all = true;
                for (int k = 0; k < 9; ++k)
                    if ((places[digit] >> k & 1u) && !inUnit(kUnitCells[unit][k], shared)) all = false;
                if (all) removed |= removeFromUnitOutside(grid, shared, DigitSet::bit(digit), unit, unit);
            }
        }
    }
    return removed;
}

// n cells of a unit whose candidates together are n digits: no other cell of the unit holds them.
bool applyNakedSubsets(LogicGrid& grid, int size) {
    bool removed = false;
    for (int unit = 0; unit < kUnits; ++unit) {
        std::array<int, 9> members{};
        int count = 0;
        for (int k = 0; k < 9; ++k) {
            const int candidates = digitCount(grid.candidates[kUnitCells[unit][k]]);
            if (candidates >= 1 && candidates <= size) members[count++] = k;
        }
        forEachSubset(members, count, size, [&](const std::array<int, 3>& subset) {
            DigitMask digits = 0;
            std::uint16_t inSubset = 0;
            for (int i = 0; i < size; ++i) {
                digits |= grid.candidates[kUnitCells[unit][subset[i]]];
                inSubset |= static_cast<std::uint16_t>(1u << subset[i]);
            }
            if (digitCount(digits) != size) return;
            for (int k = 0; k < 9; ++k)
                if (!(inSubset >> k & 1u)) removed |= removeCandidates(grid, kUnitCells[unit][k], digits);
        });
    }
    return removed;
}

// n missing digits of a unit whose candidate cells together are n cells: those cells hold nothing else.
bool applyHiddenSubsets(LogicGrid& grid, int size) {
    bool removed = false;
    for (int unit = 0; unit < kUnits; ++unit) {
        const PlaceMasks places = candidatePlaces(grid, unit);
        std::array<int, 9> members{};
        int count = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int cells = placeCount(places[digit]);
            if (cells >= 1 && cells <= size) members[count++] = digit;
        }
        forEachSubset(members, count, size, [&](const std::array<int, 3>& subset) {
            std::uint16_t cells = 0;
            DigitMask digits = 0;
            for (int i = 0; i < size; ++i) {
                cells |= places[subset[i]];
                digits |= DigitSet::bit(subset[i]);
            }
            if (placeCount(cells) != size) return;
            for (int k = 0; k < 9; ++k)
                if (cells >> k & 1u)
                    removed |= removeCandidates(grid, kUnitCells[unit][k], static_cast<DigitMask>(~digits));
        });
    }
    return removed;
}

// Two rows whose candidates of a digit lie in the same two columns: those columns hold the digit in
// these two rows, so nowhere else. The same with rows and columns swapped.
bool applyXWing(LogicGrid& grid) {
    bool removed = false;
    for (const int firstLine : {kFirstRowUnit, kFirstColumnUnit}) {
        const int firstCross = firstLine == kFirstRowUnit ? kFirstColumnUnit : kFirstRowUnit;
        std::array<PlaceMasks, 9> places{};
        for (int line = 0; line < 9; ++line)
            places[line] = candidatePlaces(grid, firstLine + line);
        for (int digit = 1; digit <= 9; ++digit)
            for (int a = 0; a < 9; ++a)
                for (int b = a + 1; b < 9; ++b) {
                    const std::uint16_t a_places = places[a][digit], b_places = places[b][digit];
                    const std::uint16_t both = a_places | b_places;
                    if (a_places == 0 || b_places == 0 || placeCount(both) != 2) continue;
                    for (int k = 0; k < 9; ++k)
                        if (both >> k & 1u)
                            removed |= removeFromUnitOutside(grid, firstCross + k, DigitSet::bit(digit),
                                                             firstLine + a, firstLine + b);
                }
    }
    return removed;
}

}  // namespace

int findPlacements(const LogicGrid& grid, Placements& placements) {
    placements.fill({});
    int lowest = 0;
    const auto note = [&](int cell, int digit, int level, int unit) {
        if (placements[cell].level == 0)
            placements[cell] = {static_cast<std::uint8_t>(digit), static_cast<std::uint8_t>(level),
                                static_cast<std::uint8_t>(unit)};
        if (lowest == 0) lowest = level;
    };

    for (int unit = 0; unit < kUnits; ++unit) {
        int open = -1, openCount = 0;
        DigitMask placed = 0;
        for (const int cell : kUnitCells[unit]) {
            if (grid.digits[cell] == 0)
                open = cell, ++openCount;
            else
                placed |= DigitSet::bit(grid.digits[cell]);
        }
        if (openCount != 1) continue;
        const DigitMask fitting = grid.candidates[open] & static_cast<DigitMask>(~placed);
        if (digitCount(fitting) == 1) note(open, std::countr_zero(fitting), kLastFreeCell, unit);
    }
    // Boxes come first among the units, so they take level 2 and the lines level 3. A digit seen once
    // and never twice in a unit has one candidate cell there.
    for (int unit = 0; unit < kUnits; ++unit) {
        DigitMask once = 0, twice = 0;
        for (const int cell : kUnitCells[unit]) {
            twice |= once & grid.candidates[cell];
            once |= grid.candidates[cell];
        }
        const int level = unit < kFirstRowUnit ? kHiddenSingleInBox : kHiddenSingleInLine;
        for (auto singles = static_cast<DigitMask>(once & ~twice); singles != 0;
             singles &= static_cast<DigitMask>(singles - 1)) {
            const int digit = std::countr_zero(singles);
            for (const int cell : kUnitCells[unit])
                if (grid.candidates[cell] >> digit & 1u) note(cell, digit, level, unit);
        }
    }
    for (int cell = 0; cell < kCells; ++cell)
        if (digitCount(grid.candidates[cell]) == 1)
            note(cell, std::countr_zero(grid.candidates[cell]), kNakedSingle, kCellUnit);
    return lowest;
}

bool applyRemovingTechnique(LogicGrid& grid, int level) {
    switch (level) {
        case kBoxLineReduction:
            return applyBoxLineReduction(grid);
        case kNakedPair:
            return applyNakedSubsets(grid, 2);
        case kHiddenPair:
            return applyHiddenSubsets(grid, 2);
        case kNakedTriple:
            return applyNakedSubsets(grid, 3);
        case kHiddenTriple:
            return applyHiddenSubsets(grid, 3);
        case kXWing:
            return applyXWing(grid);
        default:
            return false;
    }
}

// The easier techniques are cheaper, so after any removal they go first again. The techniques are
// sound and only ever remove more where fewer candidates stand, so the order does not change the
// result on a grid that has a solution.
void reduceCandidates(LogicGrid& grid, int level) {
    for (int technique = kBoxLineReduction; technique <= level;)
        technique = applyRemovingTechnique(grid, technique) ? kBoxLineReduction : technique + 1;
}

const char* techniqueName(int level) {
    switch (level) {
        case kLastFreeCell:
            return "letztes freies Feld";
        case kHiddenSingleInBox:
        case kHiddenSingleInLine:
            return "versteckter Einer";
        case kNakedSingle:
            return "nackter Einer";
        case kBoxLineReduction:
            return "Block-Reihen-Reduktion";
        case kNakedPair:
            return "nacktes Paar";
        case kHiddenPair:
            return "verstecktes Paar";
        case kNakedTriple:
            return "nacktes Tripel";
        case kHiddenTriple:
            return "verstecktes Tripel";
        case kXWing:
            return "X-Wing";
        default:
            return "Probieren";
    }
}

}  // namespace logic
