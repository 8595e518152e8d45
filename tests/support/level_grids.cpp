#include "tests/support/level_grids.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

const std::vector<LevelGrid>& levelGrids() {
    static const std::vector<LevelGrid> grids = [] {
        std::vector<LevelGrid> read;
        std::ifstream in(QUADRELO_LEVEL_GRIDS_FILE);
        if (!in) throw std::runtime_error("level_grids.txt not found");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            LevelGrid grid;
            std::string digit, rating;
            fields >> grid.level >> grid.cell >> digit >> rating >> grid.unit >> grid.grid;
            std::getline(fields >> std::ws, grid.name);
            grid.digit = digit == "-" ? 0 : std::stoi(digit);
            grid.rating = std::stoi(rating);
            std::replace(grid.unit.begin(), grid.unit.end(), '_', ' ');
            if (grid.unit == "-") grid.unit.clear();
            read.push_back(grid);
        }
        return read;
    }();
    return grids;
}

const LevelGrid& levelGrid(int level) {
    for (const LevelGrid& grid : levelGrids())
        if (grid.level == level) return grid;
    throw std::out_of_range("no grid of level " + std::to_string(level));
}
