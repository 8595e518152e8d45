// How the core names a cell, a box and the full set of digits, in one place for grid/, solver/,
// logic/ and tools/: columns and rows from 0 to 8; boxes from 0 to 8 in reading order; a digit set
// as bit d for digit d. A cell's reading-order number is row * 9 + column (A1 = 0, A2 = 1, I9 = 80),
// as grid lines of 81 characters list cells and CellGrid's index-based accessors take them. Where a
// rule walks the cells in another order (column 0 to 8, within each column row 0 to 8), it says so and
// loops over columns and rows.
#pragma once

#include <cstdint>

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

constexpr int readingIndex(int column, int row) {
    return row * 9 + column;
}
constexpr int rowOf(int cell) {
    return cell / 9;
}
constexpr int columnOf(int cell) {
    return cell % 9;
}
constexpr int boxOf(int column, int row) {
    return row / 3 * 3 + column / 3;
}
// The box of a cell by its reading-order number.
constexpr int boxOf(int cell) {
    return boxOf(columnOf(cell), rowOf(cell));
}
