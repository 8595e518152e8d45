/*
 * Checks an undo and redo history by comparing whole grids. The test owns the current grid: record
 * is told the grid before and after a change, while undo and redo rewrite the grid handed to them
 * and return whether there was a step to apply. Each call therefore has to get the grid in the
 * state the last step left, which is why one variable runs through each test.
 */
#include "grid/edit_history.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Works on a copy of from, so cells not listed keep their text there and successive grids differ
// only in the cells named.
CellGrid gridWith(std::initializer_list<std::pair<int, const char*>> cells, const CellGrid& from = {}) {
    CellGrid grid = from;
    for (const auto& [index, text] : cells)
        grid.setAt(index, text);
    return grid;
}

CellGrid allCells(const char* text) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, text);
    return grid;
}

// Records each grid of `grids` as following the one before it and returns the last.
CellGrid recordAll(EditHistory& history, const std::vector<CellGrid>& grids) {
    // Starts at 1 because a step needs a predecessor: four grids give three steps.
    for (std::size_t i = 1; i < grids.size(); ++i)
        history.record(grids[i - 1], grids[i]);
    // The list must hold at least one grid, as back() needs an element.
    return grids.back();
}

TEST(EditHistory, UndoAndRedoWalkTheStepsBothWays) {
    const CellGrid task = allCells("123456789");
    // The steps change one, three and two cells, with texts of different lengths, a blank and a
    // multi-byte character among them.
    const CellGrid committed = gridWith({{0, "7"}}, task);
    const CellGrid hinted = gridWith({{1, "2589"}, {9, "13"}, {80, "4"}}, committed);
    const CellGrid blanked = gridWith({{0, " "}, {40, "\xE2\x82\xAC 5"}}, hinted);
    const std::vector<CellGrid> grids = {task, committed, hinted, blanked};
    EditHistory history;
    CellGrid grid = recordAll(history, grids);
    for (std::size_t i = grids.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.undo(grid));
        EXPECT_EQ(grid, grids[i - 1]) << "undo to grid " << i - 1;
    }
    EXPECT_FALSE(history.undo(grid));
    EXPECT_EQ(grid, task) << "nothing left to take back";
    for (std::size_t i = 1; i < grids.size(); ++i) {
        ASSERT_TRUE(history.redo(grid));
        EXPECT_EQ(grid, grids[i]) << "redo to grid " << i;
    }
    EXPECT_FALSE(history.redo(grid));
    EXPECT_EQ(grid, blanked);
}

TEST(EditHistory, EqualGridsRecordNoStep) {
    EditHistory history;
    const CellGrid before = gridWith({{3, "5"}});
    history.record(CellGrid(), before);
    // Were this kept as a step, the first undo below would succeed yet leave the grid at before.
    history.record(before, before);
    CellGrid grid = before;
    ASSERT_TRUE(history.undo(grid));
    EXPECT_EQ(grid, CellGrid()) << "the one real change is taken back at once";
    EXPECT_FALSE(history.undo(grid));
}

TEST(EditHistory, NewChangeForgetsWhatWasTakenBack) {
    const CellGrid a, b = gridWith({{0, "1"}}), c = gridWith({{0, "1"}, {1, "2"}}),
                      d = gridWith({{0, "1"}, {2, "3"}});
    EditHistory history;
    CellGrid grid = recordAll(history, {a, b, c});
    ASSERT_TRUE(history.undo(grid));
    // The undo left b, so the new step leads from b to d and the way back skips c.
    history.record(grid, d);
    grid = d;
    EXPECT_FALSE(history.redo(grid));
    EXPECT_EQ(grid, d);
    ASSERT_TRUE(history.undo(grid));
    EXPECT_EQ(grid, b);
    ASSERT_TRUE(history.undo(grid));
    EXPECT_EQ(grid, a);
    EXPECT_FALSE(history.undo(grid));
}

TEST(EditHistory, KeepsTheLatestStepsAndForgetsTheOldest) {
    // One step more than is kept, so just the first falls out. It wrote "1" into cell 1, which is
    // what remains after the undos.
    const int steps = static_cast<int>(EditHistory::kStepsKept) + 1;
    EditHistory history;
    CellGrid grid;
    for (int i = 1; i <= steps; ++i) {
        const CellGrid before = grid;
        grid.setAt(i % CellGrid::kCells, std::to_string(i));
        history.record(before, grid);
    }
    const CellGrid last = grid;
    for (std::size_t i = 0; i < EditHistory::kStepsKept; ++i)
        ASSERT_TRUE(history.undo(grid)) << "undo " << i + 1;
    EXPECT_FALSE(history.undo(grid)) << "the oldest step is forgotten";
    EXPECT_EQ(grid, gridWith({{1, "1"}})) << "the grid as the oldest kept step found it";
    for (std::size_t i = 0; i < EditHistory::kStepsKept; ++i)
        ASSERT_TRUE(history.redo(grid));
    EXPECT_EQ(grid, last);
}

TEST(EditHistory, ClearForgetsBothDirections) {
    EditHistory history;
    CellGrid grid = recordAll(history, {CellGrid(), gridWith({{0, "1"}}), gridWith({{0, "2"}})});
    // Leaves one step in each direction, so that clear has both to forget.
    ASSERT_TRUE(history.undo(grid));
    history.clear();
    EXPECT_FALSE(history.undo(grid));
    EXPECT_FALSE(history.redo(grid));
    EXPECT_EQ(grid, gridWith({{0, "1"}}));
}

}  // namespace
