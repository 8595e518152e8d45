// The rating of a grid: how hard the hardest step on its logical path is.
#pragma once

#include "logic/logic_grid.h"
#include "logic/logical_hint.h"
#include "logic/techniques.h"

namespace logic {

// The rating of a grid that has no solution.
constexpr int kFaulty = -1;

// Writes every placeable cell's digit into the grid and renews the plain candidates.
void applyPlacements(LogicGrid& grid, const Placements& placements);

// Follows the hint path, as a player who places each hint's digit does: find the minimal level; place
// every cell placeable at it, or where a unique rectangle took part (or nothing applies) the hint's
// one cell, rated by the hint's level; until the grid is full (the rating is the hardest step met on the way,
// 0 for a grid full from the start) or nothing applies (kGuessing). A grid without a solution rates kFaulty:
// its path ends in a repeated digit, or it halts and the search finds no solution. REQUIRES: plain
// candidates, no repeated digit. `uniqueness` as findMinimalStep takes it: a task of the program has one
// solution.
int rateGrid(LogicGrid grid, Uniqueness uniqueness = Uniqueness::unknown);

}  // namespace logic
