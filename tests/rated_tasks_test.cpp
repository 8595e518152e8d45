#include "worksheet/rated_tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "logic/techniques.h"
#include "task/catalogue.h"

namespace {

int rate(const CellGrid& givens) {
    return logic::rateGrid(logic::readLogicGrid(givens));
}

// The table stands in for rating every generated task: the disguise must leave the rating alone.
TEST(RatedTasks, DisguiseKeepsTheCataloguePuzzlesRating) {
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        Lcg rng(seed * 2654435761u);
        const Task task = generateTask(rng);
        ASSERT_GE(task.puzzleNumber, 1);
        ASSERT_LE(task.puzzleNumber, kDrawnPuzzles);
        EXPECT_EQ(rate(task.givens), puzzleRating(task.puzzleNumber)) << "seed " << seed;
    }
}

TEST(RatedTasks, ReachableLevelsAreTheDrawnPuzzlesLevels) {
    const std::vector<int> levels = reachableLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    for (int number = 1; number <= kDrawnPuzzles; ++number)
        EXPECT_TRUE(std::binary_search(levels.begin(), levels.end(), puzzleRating(number))) << number;
    for (int level = 1; level <= logic::kGuessing; ++level)
        EXPECT_EQ(reachable({level, level}), std::binary_search(levels.begin(), levels.end(), level))
            << level;
    EXPECT_TRUE(reachable({}));
}

// The tasks in range are those the plain generator makes, in its order, the others skipped.
TEST(RatedTasks, TasksInRangeAreThePlainTasksFiltered) {
    const std::vector<int> levels = reachableLevels();
    const LevelRange range{levels.front(), levels[levels.size() / 2]};
    Lcg plain(2026), filtered(2026);
    for (int k = 0; k < 20; ++k) {
        const RatedTask next = nextTaskInRange(filtered, range);
        EXPECT_TRUE(range.contains(next.rating));
        EXPECT_EQ(next.rating, rate(next.task.givens));
        Task expected = generateTask(plain);
        while (!range.contains(rate(expected.givens)))
            expected = generateTask(plain);
        EXPECT_EQ(next.task.givens, expected.givens) << "task " << k;
        EXPECT_EQ(next.task.riddleLines, expected.riddleLines) << "task " << k;
    }
}

}  // namespace
