// An independent check of the search's "no solution": plain backtracking over bit masks, sharing
// no code with the search it checks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "grid/cell_grid.h"

class SolutionFinder {
public:
    // Takes the digits "1" to "9" of the grid; every other text is an open cell.
    // REQUIRES: no digit twice in a row, column or box.
    explicit SolutionFinder(const CellGrid& problem);

    // Whether the grid can be completed; nothing when `budget` guesses did not decide it.
    std::optional<bool> solvable(int budget);

private:
    std::uint16_t freeDigits(int cell) const;
    void place(int cell, int digit);
    void remove(int cell);
    int search();  // 1: solved, 0: no solution, -1: budget spent

    std::array<int, CellGrid::kCells> digits_{};  // row first: index = row * 9 + column
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
    int budget_ = 0;
};
