// The board's rows, columns and blocks as a screen reader names and sums them up: which digits a
// unit holds, which it lacks and which it holds twice.
#pragma once

#include <string>

#include "grid/cell_grid.h"

enum class UnitKind { row, column, block };

// A unit of the work field for the ear: "Zeile A, gesetzt 1 5 7, fehlen 2 3 4 6 8 9, doppelt 5".
// Only entries of one digit 1 to 9 count as placed; "nichts gesetzt" and "vollständig" stand for
// an empty and a full unit. `index` is the row, column or block, 0 to 8.
std::string spokenUnit(const CellGrid& work, UnitKind kind, int index);
