// Whether a grid has a solution, and one of them, by a depth-first search over the candidates: the
// logical solver cannot tell a grid without a solution from one that needs guessing.
#pragma once

#include <optional>

#include "logic/logic_grid.h"

namespace logic {

// A solution of the placed digits (the first the search finds, trying digits in ascending order),
// or nothing when there is none or a digit repeats. An empty grid has one.
std::optional<LogicGrid> solveGrid(const LogicGrid& grid);
// The same on the grid's own candidates, which may be fewer than the plain ones: a solution that
// places only candidates. REQUIRES: candidates within the plain ones.
std::optional<LogicGrid> solveCandidates(const LogicGrid& grid);

// The number of solutions of the placed digits, counted up to `limit`; 0 when a digit repeats.
int countSolutions(const LogicGrid& grid, int limit = 2);

}  // namespace logic
