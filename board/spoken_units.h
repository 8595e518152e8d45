// The board's rows, columns and blocks as a screen reader names and sums them up: which digits a
// unit holds, which it lacks and which it holds twice.
#pragma once

#include <string>

#include "grid/cell_grid.h"

// "Zeile A" to "Zeile I" for rows 0 to 8, "Spalte 1" to "Spalte 9" for columns 0 to 8, and
// "Block 1" to "Block 9" for blocks 0 to 8, counted row by row from the top left.
std::string rowName(int row);
std::string columnName(int column);
std::string blockName(int block);

// The block (0 to 8, row by row) that holds a cell; column and row 0 to 8.
constexpr int blockOfCell(int column, int row) {
    return row / 3 * 3 + column / 3;
}

enum class UnitKind { row, column, block };

// A unit of the work field for the ear: "Zeile A: gesetzt 1 5 7; fehlen 2 3 4 6 8 9; doppelt 5".
// Only entries of one digit 1 to 9 count as placed; "nichts gesetzt" and "vollständig" stand for
// an empty and a full unit. `index` is the row, column or block, 0 to 8.
std::string spokenUnit(const CellGrid& work, UnitKind kind, int index);
