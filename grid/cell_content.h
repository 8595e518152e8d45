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

// An open cell holds no entry: it is said "leer" or with its candidates. A riddle's cell not yet
// answered is open like any other.
bool isOpenCell(std::string_view workCell);

// The next open cell of the work field after `from` in reading order (CellGrid index), or before it
// when `forward` is false, going round past I9 to A1 and back; `from` itself comes last, so it is
// found only when it is the one open cell. -1 where none is open.
int nextOpenCell(const CellGrid& workField, int from, bool forward);

// The cell's name as a player says it: its label and its content, "A1 7", "A1 Kandidaten 1 2 5"
// or "A1 leer"; a given of the task (a cell whose riddle is in the list) adds ", Aufgabe".
// Column and row 0 to 8.
std::string spokenCellName(const CellGrid& taskGrid, const CellGrid& workField, int column, int row);
