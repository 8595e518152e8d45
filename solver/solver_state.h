// The solver's working state: the digit grid, the digits present in every row, column and box,
// and the candidates of every cell as the search's sweeps store them.
#pragma once

#include <array>
#include <cstdint>

#include "grid/cell_index.h"
#include "solver/digit_set.h"

// Cells are indexed column first, index = column * 9 + row, with column and row 0 to 8;
// a digit of 0 marks an open cell.
using DigitGrid = std::array<std::uint8_t, 81>;

class SolverState {
public:
    DigitGrid digits{};
    std::array<DigitSet, 9> rowSets{};
    std::array<DigitSet, 9> columnSets{};
    std::array<DigitSet, 9> boxSets{};
    std::array<DigitSet, 81> candidates{};

    // Rebuilds the unit sets and returns whether some digit occurs twice in a row, column or box.
    bool hasDuplicate();
};
