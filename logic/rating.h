// The rating of a grid: how hard the hardest step on its logical path is.
#pragma once

#include "logic/logic_grid.h"
#include "logic/techniques.h"

namespace logic {

// Writes every placeable cell's digit into the grid and renews the plain candidates.
void applyPlacements(LogicGrid& grid, const Placements& placements);

// Repeats: find the minimal level, place every cell placeable at it; until the grid is full (the
// rating is the highest minimal level met, 0 for a grid full from the start) or nothing applies
// (kGuessing). REQUIRES: plain candidates, no repeated digit.
int rateGrid(LogicGrid grid);

}  // namespace logic
