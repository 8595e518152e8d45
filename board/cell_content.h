// What a cell of the board shows (an entry, candidate digits or nothing) and how a screen reader
// says it, so the spoken board and the drawn board follow one rule.
#pragma once

#include <string>
#include <string_view>

#include "grid/cell_grid.h"

// The digits 1 to 9 that occur anywhere in a cell text, as bits 1 to 9: the candidates a cell of
// two or more characters shows while "Hilfe anzeigen" is ticked. Other characters count nowhere.
unsigned candidateDigitBits(std::string_view text);

// The cell's name as a player says it: its label and what the board shows there, "A1 7",
// "A1 Kandidaten 1 2 5" or "A1 leer"; a given of the task adds ", Aufgabe". Column and row 0 to 8.
std::string spokenCellName(const CellGrid& taskGrid, const CellGrid& workField, bool showCandidates,
                           int column, int row);
