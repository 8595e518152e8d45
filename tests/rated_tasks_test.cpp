#include "worksheet/rated_tasks.h"
#include "worksheet/worksheet_task.h"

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

// Fewer riddles: the same task, some givens printed instead; which ones follows the seed and the
// task's number alone.
TEST(WorksheetTask, PrintsTheGivensThatAreNoLongerRiddles) {
    Lcg rng(77);
    const Task task = generateTask(rng);
    int givens = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        givens += task.givens.at(i).empty() ? 0 : 1;

    const WorksheetTask all = worksheetTask(task, 77, 1, 0);
    EXPECT_EQ(all.riddleLines, task.riddleLines);
    EXPECT_EQ(all.workField, freshWorkField());
    EXPECT_EQ(worksheetTask(task, 77, 1, givens).riddleLines, task.riddleLines);

    for (const int riddles : {1, 5, givens - 1}) {
        const WorksheetTask sheet = worksheetTask(task, 77, 3, riddles);
        EXPECT_EQ(sheet.givens, task.givens);
        ASSERT_EQ(static_cast<int>(sheet.riddleLines.size()), riddles + 1);
        int printed = 0;
        for (int i = 0; i < CellGrid::kCells; ++i) {
            const std::string& cell = sheet.workField.at(i);
            if (cell == "123456789") continue;
            EXPECT_EQ(cell, task.givens.at(i)) << "a printed digit is the given's";
            ++printed;
        }
        EXPECT_EQ(printed, givens - riddles);
        // Every riddle left is the task's own line, in the task's order.
        auto from = task.riddleLines.begin();
        for (const std::string& line : sheet.riddleLines) {
            from = std::find(from, task.riddleLines.end(), line);
            ASSERT_NE(from, task.riddleLines.end()) << line;
        }
        EXPECT_EQ(worksheetTask(task, 77, 3, riddles).workField, sheet.workField) << "reproducible";
    }
    EXPECT_NE(worksheetTask(task, 77, 3, 5).workField, worksheetTask(task, 77, 4, 5).workField)
        << "another task number, another choice";
    EXPECT_NE(worksheetTask(task, 78, 3, 5).workField, worksheetTask(task, 77, 3, 5).workField)
        << "another seed, another choice";
}

}  // namespace
