#include "logic/rating.h"

#include <gtest/gtest.h>

#include <random>

#include "grid/grid_line.h"
#include "logic/logical_hint.h"
#include "solver/search.h"
#include "task/catalogue.h"

namespace {

using namespace logic;

LogicGrid gridOf(const std::string& line) {
    return readLogicGrid(*parseGridLine(line));
}

LogicGrid solutionOf(const CellGrid& puzzle) {
    CellGrid solved = puzzle;
    NullSearchHost quiet;
    EXPECT_EQ(search(solved, SearchParams::solveProblem(), quiet).outcome, SearchOutcome::finished);
    return readLogicGrid(solved);
}

// Walks the rating path: every digit placed on the way must be the solution's. Returns the rating.
int rateAgainst(LogicGrid grid, const LogicGrid& solution) {
    int rating = 0;
    Placements placements;
    for (int level = findMinimalStep(grid, placements); level != 0 && level != kGuessing;
         level = findMinimalStep(grid, placements)) {
        rating = std::max(rating, level);
        for (int cell = 0; cell < kCells; ++cell)
            if (placements[cell].level != 0) {
                EXPECT_EQ(placements[cell].digit, solution.digits[cell]) << cell;
            }
        applyPlacements(grid, placements);
    }
    return isFull(grid) ? rating : kGuessing;
}

TEST(Rating, EveryCataloguePuzzleFollowsItsSolution) {
    const int puzzles = std::stoi(puzzleCatalogue().front());
    for (int number = 1; number <= puzzles; ++number) {
        SCOPED_TRACE(number);
        CellGrid puzzle;
        loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
        const LogicGrid grid = readLogicGrid(puzzle);
        const int rating = rateGrid(grid);
        EXPECT_EQ(rateAgainst(grid, solutionOf(puzzle)), rating);
        EXPECT_GE(rating, kLastFreeCell);
    }
}

TEST(Rating, RandomPartialFillsFollowTheSolution) {
    std::mt19937 random(5);
    for (int number = 1; number <= 130; number += 2) {
        CellGrid puzzle;
        loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
        const LogicGrid solution = solutionOf(puzzle);
        for (int fill = 0; fill < 30; ++fill) {
            SCOPED_TRACE(testing::Message() << "puzzle " << number << ", fill " << fill);
            LogicGrid grid = solution;
            const int open = 1 + static_cast<int>(random() % 70);
            for (int i = 0; i < open; ++i)
                grid.digits[random() % kCells] = 0;
            setPlainCandidates(grid);
            EXPECT_EQ(rateAgainst(grid, solution), rateGrid(grid));
        }
    }
}

TEST(Rating, IsTheHighestMinimalLevelOnThePath) {
    struct Case {
        const char* name;
        std::string line;
        int rating;
    } cases[] = {
        {"full", "235746918184932675697185243823674159571293486946851327719328564352467891468519732", 0},
        {"one cell open", "23574691818493267569718524382367415957129348694685132771932856.352467891468519732",
         1},
        // Its first step is a naked pair; every later one is easier.
        {"naked pair first",
         "845132796397586142216.4.853924815367683274519751...42843...1..5172.5...456.4....1", 6},
        {"no logical step",
         "..764.3515.179.846.46.15792715264938.62.5.4174.8.71265684529173173486529259137684", kGuessing},
        {"empty", std::string(81, '.'), kGuessing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rateGrid(gridOf(c.line)), c.rating);
    }
}

}  // namespace
