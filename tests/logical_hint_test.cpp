#include "logic/logical_hint.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "support/level_grids.h"
#include "support/solution_counter.h"

namespace {

using namespace logic;

LogicGrid gridOf(const std::string& line) {
    return readLogicGrid(*parseGridLine(line));
}

// True when every solution of the grid holds `digit` in `cell`, and there is one: decided by plain
// backtracking, apart from the techniques.
bool forced(const LogicGrid& grid, int cell, int digit) {
    std::array<int, 81> digits{};
    std::copy(grid.digits.begin(), grid.digits.end(), digits.begin());
    digits[cell] = digit;
    if (countSolutions(digits, 1) == 0) return false;
    for (int other = 1; other <= 9; ++other) {
        digits[cell] = other;
        if (other != digit && countSolutions(digits, 1) != 0) return false;
    }
    return true;
}

// Grids on which the technique of each level is the first that places a digit (catalogue puzzles on
// their way to the solution, puzzles made from the catalogue's solutions, and hard minimal puzzles).
TEST(LogicalHint, EachTechniqueWhereItIsTheFirstThatWorks) {
    for (const LevelGrid& c : levelGrids()) {
        if (c.level == kGuessing) continue;
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.grid);
        const LogicalHint hint = findHint(grid);
        EXPECT_EQ(hint.level, c.level);
        EXPECT_EQ(cellName(hint.cell), c.cell);
        EXPECT_EQ(hint.digit, c.digit);
        if (!c.unit.empty()) {
            EXPECT_EQ(unitName(hint.unit, hint.cell), c.unit);
        }
        EXPECT_TRUE(forced(grid, hint.cell, hint.digit));
        // The pattern the hint names is of its level and opens the way to its cell.
        if (c.level >= kBoxLineReduction) {
            EXPECT_EQ(hint.pattern.level, c.level);
            EXPECT_FALSE(hint.pattern.removals.empty());
            EXPECT_FALSE(hint.pattern.cells.empty());
        }
    }
}

// A placing hint names the first placeable cell in reading order; a removing hint a cell that the
// reduction to the minimal level makes placeable too.
TEST(LogicalHint, TheHintIsAPlaceableCellOfTheMinimalLevel) {
    for (const LevelGrid& c : levelGrids()) {
        if (c.level == kGuessing) continue;
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.grid);
        Placements placements;
        EXPECT_EQ(findMinimalStep(grid, placements), c.level);
        const LogicalHint hint = findHint(grid);
        EXPECT_EQ(placements[hint.cell].digit, hint.digit);
        for (int cell = 0; cell < hint.cell && c.level <= kLastPlacingLevel; ++cell)
            EXPECT_EQ(placements[cell].level, 0) << cellName(cell);
        // Every placeable cell is forced, not just the first.
        for (int cell = 0; cell < kCells; ++cell)
            if (placements[cell].level != 0) {
                EXPECT_TRUE(forced(grid, cell, placements[cell].digit)) << cell;
            }
    }
}

TEST(LogicalHint, FullGridAndGridWithoutALogicalStep) {
    const LogicalHint full =
        findHint(gridOf("235746918184932675697185243823674159571293486946851327719328564352467891468519732"));
    EXPECT_EQ(full.level, 0);
    EXPECT_EQ(full.cell, -1);
    const LogicGrid stuckGrid = gridOf(levelGrid(kGuessing).grid);
    const LogicalHint stuck = findHint(stuckGrid);
    EXPECT_EQ(stuck.level, kGuessing);
    EXPECT_EQ(stuck.cell, -1);
    // The pointer: an open cell of the fewest candidates the board shows, first in reading order, with
    // those candidates, the solution's digit among them.
    ASSERT_GE(stuck.guessCell, 0);
    EXPECT_EQ(stuckGrid.digits[stuck.guessCell], 0);
    EXPECT_EQ(stuck.guessDigits, stuckGrid.candidates[stuck.guessCell]);
    for (int cell = 0; cell < kCells; ++cell)
        if (stuckGrid.digits[cell] == 0) {
            EXPECT_GE(digitCount(stuckGrid.candidates[cell]), digitCount(stuck.guessDigits))
                << cellName(cell);
            if (cell < stuck.guessCell) {
                EXPECT_GT(digitCount(stuckGrid.candidates[cell]), digitCount(stuck.guessDigits))
                    << cellName(cell);
            }
        }
    std::array<int, 81> digits{};
    std::copy(stuckGrid.digits.begin(), stuckGrid.digits.end(), digits.begin());
    bool solutionAmongThem = false;
    for (int digit = 1; digit <= 9; ++digit)
        if (stuck.guessDigits >> digit & 1u) {
            digits[stuck.guessCell] = digit;
            solutionAmongThem |= countSolutions(digits, 1) == 1;
        }
    EXPECT_TRUE(solutionAmongThem);
    EXPECT_EQ(findHint(gridOf(std::string(81, '.'))).level, kGuessing);
}

}  // namespace
