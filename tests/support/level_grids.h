// The per-level fixture shared by the logic, rating and tool tests: tests/support/level_grids.txt.
#pragma once

#include <string>
#include <vector>

struct LevelGrid {
    int level = 0;
    std::string cell;  // "-" at the guessing level
    int digit = 0;     // 0 at the guessing level
    int rating = 0;
    std::string unit;  // "Block 2", or "" where the fixture does not name it
    std::string grid;
    std::string name;
};

// Every line of the fixture, in its order (levels ascending).
const std::vector<LevelGrid>& levelGrids();
// The first grid of `level`.
const LevelGrid& levelGrid(int level);
