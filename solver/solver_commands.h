// The parts of "Feld ausfüllen" that need no window: the reveal of one cell of the solution.
#pragma once

#include "grid/cell_grid.h"
#include "task/lcg.h"

// Up to 101 attempts: draws a column below 9, then a row below 9, and where the fill grid's
// text of that cell differs from the work field's, copies it into the work field and stops.
// Returns whether a cell was copied.
bool revealOneCell(const CellGrid& fill, CellGrid& work, Lcg& rng);
