// The solver's working state: the digit grid, the digits present in every row, column and box,
// and the candidates of every cell as the search's sweeps store them.
#pragma once

#include <array>
#include <cstdint>

#include "grid/cell_index.h"
#include "solver/digit_set.h"

// The search's cells are held in its sweep order, column first: position = column * 9 + row, with
// column and row 0 to 8 (not CellGrid's reading-order index); a digit of 0 marks an open cell.
using DigitGrid = std::array<std::uint8_t, 81>;

constexpr int sweepColumn(int position) {
    return position / 9;
}
constexpr int sweepRow(int position) {
    return position % 9;
}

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
