// The board's rows, columns and blocks as a screen reader names and sums them up: which digits a
// unit holds, which it lacks, which cells are still open and where a digit stands twice; and the
// open cells of the whole board, row by row.
#pragma once

#include <string>
#include <vector>

#include "grid/cell_grid.h"

enum class UnitKind { row, column, block };

// A unit of the work field for the ear: "Zeile A, gesetzt 1 5 7, fehlen 2 3 4 6 8 9, offen A3, A7
// und A9, doppelt 5 in A2 und A6". Only entries of one digit 1 to 9 count as placed; open are the
// cells said "leer" or with candidates. "nichts gesetzt" and "vollständig" stand for an empty and a
// full unit. `index` is the row, column or block, 0 to 8.
std::string spokenUnit(const CellGrid& work, UnitKind kind, int index);

// The open cells of the whole board by rows, briefly: "5 Felder offen. A3, A7 und A9. C1. Zeile E
// ganz offen." Rows without an open cell are left out; "Kein Feld offen" for a full board.
std::string spokenOpenCells(const CellGrid& work);

// Texts said one after another as a German list does: "A3", "A3 und A7", "A3, A7 und A9".
std::string spokenList(const std::vector<std::string>& items);
