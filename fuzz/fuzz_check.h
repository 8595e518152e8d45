// Checks shared by the fuzz targets: a failed property ends the run, so libFuzzer keeps the input.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "grid/cell_grid.h"

inline void require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

// The digit of a cell text "1" to "9", otherwise 0.
inline int digitOf(std::string_view text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] - '0' : 0;
}

// True when no digit 1 to 9 stands twice in a row, a column or a box; other texts are ignored.
inline bool conflictFree(const CellGrid& grid) {
    std::array<std::array<bool, 10>, 27> seen{};  // rows, then columns, then boxes
    for (int column = 0; column < CellGrid::kSide; ++column) {
        for (int row = 0; row < CellGrid::kSide; ++row) {
            const int digit = digitOf(grid.cell(column, row));
            if (digit == 0) continue;
            for (const int unit : {row, 9 + column, 18 + column / 3 + 3 * (row / 3)}) {
                if (seen[unit][digit]) return false;
                seen[unit][digit] = true;
            }
        }
    }
    return true;
}
