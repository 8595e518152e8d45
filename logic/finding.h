// What a removing technique found: the pattern as the hint tells and marks it, and the candidates it
// takes away. The fast reduction applies the removals and forgets the rest.
#pragma once

#include <functional>
#include <vector>

#include "logic/logic_grid.h"

namespace logic {

struct Removal {
    int cell = 0;
    DigitMask digits = 0;  // taken from the cell: only digits it holds as candidates
};

struct Finding {
    int level = 0;
    int digit = 0;           // the digit the pattern is about; 0 for subsets, which hold several
    DigitMask digits = 0;    // a subset's digits; the pattern's digit alone otherwise
    std::vector<int> cells;  // the pattern's cells, in the order its text names them
    std::vector<int> units;  // the rows, columns or boxes it lies in
    std::vector<Removal> removals;

    void clear(int newLevel, int newDigit, DigitMask newDigits) {
        level = newLevel, digit = newDigit, digits = newDigits;
        cells.clear(), units.clear(), removals.clear();
    }
    // Notes the removal of `removed` from `cell`, as far as the grid still holds them there.
    void remove(const LogicGrid& grid, int cell, DigitMask removed) {
        const auto held = static_cast<DigitMask>(grid.candidates[cell] & removed);
        if (held == 0) return;
        for (Removal& removal : removals)
            if (removal.cell == cell) {
                removal.digits |= held;
                return;
            }
        removals.push_back({cell, held});
    }
};

// Takes each pattern that removes something; returns true to end the search.
using FindingSink = std::function<bool(const Finding&)>;

}  // namespace logic
