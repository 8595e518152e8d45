// The 9 x 9 table of cell texts that holds every store of the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/cell_index.h"

// Cells are addressed (column, row), each 0 to 8; column 0 is the leftmost column ("1"),
// row 0 the top row ("A"). By index they are numbered in reading order as grid/cell_index.h numbers
// them: index = row * 9 + column (A1 = 0, A2 = 1, I9 = 80).
class CellGrid {
public:
    static constexpr int kSide = 9;
    static constexpr int kCells = 81;

    const std::string& cell(int column, int row) const { return cells_[index(column, row)]; }
    void setCell(int column, int row, std::string_view text) { cells_[index(column, row)].assign(text); }

    const std::string& at(int index) const { return cells_[index]; }
    void setAt(int index, std::string_view text) { cells_[index].assign(text); }

    static constexpr int index(int column, int row) { return readingIndex(column, row); }

    bool operator==(const CellGrid&) const = default;

private:
    std::array<std::string, kCells> cells_{};
};

// The solution field's and fill grid's view of the work field: candidate strings (two or more
// characters) become "", everything else ("", " ", one character) passes unchanged.
void copyWithoutCandidates(const CellGrid& from, CellGrid& to);

// The reading-order numbers of the cells whose texts differ, ascending (so row by row).
std::vector<int> differingCells(const CellGrid& before, const CellGrid& after);

// A puzzle's givens as digits in reading order, 0 for an empty cell.
using GridDigits = std::array<std::uint8_t, CellGrid::kCells>;

// The digits of a grid of givens (a single digit or nothing in every cell).
GridDigits givenDigits(const CellGrid& givens);

// The label of a cell as the board's margin and the riddle list name it: "A1" for (0, 0), "I9" for (8, 8).
std::string cellLabel(int column, int row);

// Units as a player names them: "Zeile A" to "Zeile I" for rows 0 to 8, "Spalte 1" to "Spalte 9"
// for columns 0 to 8, "Block 1" to "Block 9" for boxes 0 to 8 (reading order, as boxOf counts).
std::string rowName(int row);
std::string columnName(int column);
std::string blockName(int box);
