// What a cell of the board shows (an entry, candidate digits or nothing) and how a screen reader
// says it, so the spoken board and the drawn board follow one rule.
#pragma once

#include <string>
#include <string_view>

#include "grid/cell_grid.h"

// The digits 1 to 9 that occur anywhere in a cell text, as bits 1 to 9: the candidates a cell of
// two or more characters shows while "Hilfe anzeigen" is ticked. Other characters count nowhere.
unsigned candidateDigitBits(std::string_view text);

// What a cell holds, for the ear: the entry ("7"), the candidates ("Kandidaten 1 2 5") or "leer".
// Candidates are read whether or not the board draws them, since the ear has no "Hilfe anzeigen";
// all nine digits read "leer": that is the state of every cell of a new task, which tells nothing.
std::string spokenCellContent(std::string_view workCell);

// The cell's name as a player says it: its label and its content, "A1 7", "A1 Kandidaten 1 2 5"
// or "A1 leer"; a given of the task (a cell whose riddle is in the list) adds ", Aufgabe".
// Column and row 0 to 8.
std::string spokenCellName(const CellGrid& taskGrid, const CellGrid& workField, int column, int row);
