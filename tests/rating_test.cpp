#include "logic/rating.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "grid/grid_line.h"
#include "logic/logical_hint.h"
#include "logic/solution.h"
#include "solver/search.h"
#include "support/level_grids.h"
#include "task/catalogue.h"
#include "task/task_generator.h"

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

// Reduces the candidates as the ladder does, pattern by pattern, and fails on any removal of the
// solution's digit. Counts the candidates each level removed.
void reduceChecked(LogicGrid& grid, const LogicGrid& solution, std::array<int, kGuessing>& removedByLevel) {
    // The Unique Rectangles hold only where there is one solution; a partial fill may have several.
    const bool oneSolution = countSolutions(grid) == 1;
    for (int level = kBoxLineReduction; level <= kLastRemovingLevel;) {
        bool removed = false;
        if (level == kUniqueRectangle && !oneSolution) {
            ++level;
            continue;
        }
        findPatterns(grid, level, [&](const Finding& finding) {
            for (const Removal& removal : finding.removals) {
                EXPECT_FALSE(removal.digits >> solution.digits[removal.cell] & 1u)
                    << techniqueName(level) << " removes the solution's digit from "
                    << cellName(removal.cell);
                const auto before = grid.candidates[removal.cell];
                grid.candidates[removal.cell] &= static_cast<DigitMask>(~removal.digits);
                if (grid.candidates[removal.cell] != before) removed = true, ++removedByLevel[level];
            }
            return false;
        });
        level = removed ? kBoxLineReduction : level + 1;
    }
}

// The whole way of the rating with every removal and every placed digit checked against the solution.
void followChecked(LogicGrid grid, const LogicGrid& solution, std::array<int, kGuessing>& removedByLevel) {
    Placements placements;
    for (int level = findMinimalStep(grid, placements); level != 0 && level != kGuessing;
         level = findMinimalStep(grid, placements)) {
        for (int cell = 0; cell < kCells; ++cell)
            if (placements[cell].level != 0) {
                ASSERT_EQ(placements[cell].digit, solution.digits[cell]) << cellName(cell);
            }
        LogicGrid reduced = grid;
        reduceChecked(reduced, solution, removedByLevel);
        applyPlacements(grid, placements);
    }
}

// The hint path: one cell at a time, as a player who follows every hint. Returns the highest level met,
// kGuessing where it halts.
int hintPathLevel(LogicGrid grid, const LogicGrid& solution) {
    int highest = 0;
    for (;;) {
        const LogicalHint hint = findHint(grid);
        if (hint.level == 0) return highest;
        if (hint.level == kGuessing) return kGuessing;
        highest = std::max(highest, hint.level);
        EXPECT_EQ(hint.digit, solution.digits[hint.cell]) << cellName(hint.cell);
        grid.digits[hint.cell] = static_cast<std::uint8_t>(hint.digit);
        setPlainCandidates(grid);
    }
}

// Generated tasks as "Neue Aufgabe" makes them: 1000 in the normal run, QUADRELO_SOUNDNESS_TASKS
// more when set. Also shows that every removing technique took part.
TEST(Rating, EveryRemovalAndPlacementFollowsTheSolution) {
    const char* more = std::getenv("QUADRELO_SOUNDNESS_TASKS");
    const int tasks = 1000 + (more ? std::atoi(more) : 0);
    std::array<int, kGuessing> removedByLevel{};
    Lcg rng(1);
    for (int number = 0; number < tasks; ++number) {
        SCOPED_TRACE(number);
        const CellGrid givens = generateTask(rng).givens;
        followChecked(readLogicGrid(givens), solutionOf(givens), removedByLevel);
    }
    for (const LevelGrid& c : levelGrids()) {
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.grid);
        followChecked(grid, *solveGrid(grid), removedByLevel);
    }
    for (int level = kBoxLineReduction; level <= kLastRemovingLevel; ++level)
        EXPECT_GT(removedByLevel[level], 0) << techniqueName(level);
}

// The hard puzzles of the rating benchmark, which the techniques up to X-Wing cannot finish: the
// first 200, each along its whole way, with every removal checked.
TEST(Rating, HardPuzzlesFollowTheSolution) {
    std::ifstream in(QUADRELO_STUCK_GRIDS_FILE);
    ASSERT_TRUE(in);
    std::array<int, kGuessing> removedByLevel{};
    int read = 0;
    for (std::string line; read < 200 && std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE(line);
        ++read;
        const LogicGrid grid = gridOf(line);
        ASSERT_EQ(countSolutions(grid), 1);
        followChecked(grid, *solveGrid(grid), removedByLevel);
    }
    EXPECT_EQ(read, 200);
}

TEST(Rating, RandomPartialFillsFollowTheSolution) {
    std::mt19937 random(5);
    std::array<int, kGuessing> removedByLevel{};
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
            followChecked(grid, solution, removedByLevel);
        }
    }
}

TEST(Rating, IsTheHighestLevelOnTheHintPath) {
    for (const LevelGrid& c : levelGrids()) {
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.grid);
        const int rating = rateGrid(grid);
        EXPECT_EQ(rating, c.rating);
        EXPECT_GE(rating, c.level);
        EXPECT_EQ(hintPathLevel(grid, *solveGrid(grid)), rating);
    }
    // A unique rectangle vanishes once one of its corners is placed, and what its removals opened
    // with it: the path meets a harder step after it (a chain, 23), or the hint finds the rectangle
    // (19) where the reduction, having applied another pattern first, no longer does.
    for (const auto& [line, level] :
         {std::pair{std::string(
                        "..12....5......8...3.....6.48...369.....6.......14...7.....4...2.579......7..6..."),
                    23},
          std::pair{std::string(
                        "4..3..7.9.....2..57...1.6..89.13.5......6...1.3.7....6..2.....3.....3.97...85...."),
                    19}}) {
        SCOPED_TRACE(line);
        const LogicGrid grid = gridOf(line);
        EXPECT_EQ(rateGrid(grid), level);
        EXPECT_EQ(hintPathLevel(grid, *solveGrid(grid)), level);
    }
    const int puzzles = std::stoi(puzzleCatalogue().front());
    for (int number = 1; number <= puzzles; ++number) {
        SCOPED_TRACE(number);
        CellGrid puzzle;
        loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
        const LogicGrid grid = readLogicGrid(puzzle);
        EXPECT_EQ(hintPathLevel(grid, solutionOf(puzzle)), rateGrid(grid));
    }
    const std::string full =
        "235746918184932675697185243823674159571293486946851327719328564352467891468519732";
    EXPECT_EQ(rateGrid(gridOf(full)), 0);
}

// A grid without a solution but without a repeated digit: the rating does not pretend a level.
TEST(Rating, AGridWithoutASolutionIsFaulty) {
    for (const char* line : {
             "2.3.691.....238....6...4......4.37.1.7.1528494.9...52...8.253.....3........68..5.",
             // Row A misses only the 9, which column 9 already holds.
             "12345678........................................................................9",
         }) {
        SCOPED_TRACE(line);
        const LogicGrid grid = gridOf(line);
        ASSERT_FALSE(hasRepeatedDigit(grid));
        EXPECT_FALSE(solveGrid(grid));
        EXPECT_EQ(rateGrid(grid), kFaulty);
    }
}

}  // namespace
