#include "logic/solution.h"

#include <string>

#include "solver/search.h"

namespace logic {

std::optional<LogicGrid> solveGrid(const LogicGrid& grid) {
    CellGrid cells;
    bool anyDigit = false;
    for (int cell = 0; cell < kCells; ++cell)
        if (grid.digits[cell] != 0) {
            cells.setCell(columnOf(cell), rowOf(cell),
                          std::string(1, static_cast<char>('0' + grid.digits[cell])));
            anyDigit = true;
        }
    // The search takes no empty grid for a puzzle; any digit in A1 leaves one with solutions.
    if (!anyDigit) cells.setCell(0, 0, "1");
    NullSearchHost quiet;
    if (search(cells, SearchParams::solveProblem(), quiet).outcome != SearchOutcome::finished) return {};
    return readLogicGrid(cells);
}

}  // namespace logic
