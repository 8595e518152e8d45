/*
 * Checks the solver's digit sets and the bookkeeping built on them. The tests write digits
 * straight into the state and then call hasDuplicate(), which not only answers but also leaves the
 * digits found in each row, column and box set. Those sets are therefore read after the call,
 * never before it.
 */
#include "solver/solver_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cells lie column by column: column 5, row 0 is index 45, while column 0, row 8 is index 8.
int cellIndex(int column, int row) {
    return column * 9 + row;
}

TEST(DigitSet, AddRemoveAndTakeLowest) {
    DigitSet set;
    set.add(7);
    set.add(3);
    set.add(3);
    EXPECT_EQ(set.count(), 2) << "adding a member again changes nothing";
    set.remove(5);
    EXPECT_EQ(set.count(), 2) << "removing a non-member changes nothing";
    EXPECT_EQ(set.takeLowest(), 3);
    EXPECT_EQ(set, DigitSet::fromBits(DigitSet::bit(7)));
    EXPECT_EQ(set.count(), 1);
    // Taking from an empty set gives 0, which is no digit, and leaves the set empty.
    DigitSet empty;
    EXPECT_EQ(empty.takeLowest(), 0);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(DigitSet::full().count(), 9);
}

TEST(SolverState, BoxNumbersRunAlongEachBand) {
    struct Case {
        // A box is row / 3 * 3 + column / 3 in whole numbers, so column 2, row 6 gives 6 + 0 = 6.
        int column, row, box;
    } const cases[] = {{0, 0, 0}, {3, 0, 1}, {8, 2, 2}, {0, 3, 3}, {2, 6, 6}, {8, 8, 8}, {4, 4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(boxOf(c.column, c.row), c.box) << c.column << "," << c.row;
}

TEST(SolverState, SolvedGridHasNoDuplicateAndFullUnits) {
    const char* solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    SolverState state;
    // The string runs row by row but the state column by column, so its second character, 3, goes
    // to index 9.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            state.digits[cellIndex(column, row)] = static_cast<std::uint8_t>(solved[row * 9 + column] - '0');
    EXPECT_FALSE(state.hasDuplicate());
    for (int unit = 0; unit < 9; ++unit) {
        EXPECT_EQ(state.rowSets[unit], DigitSet::full()) << "row " << unit;
        EXPECT_EQ(state.columnSets[unit], DigitSet::full()) << "column " << unit;
        EXPECT_EQ(state.boxSets[unit], DigitSet::full()) << "box " << unit;
    }
}

TEST(SolverState, DuplicateCheck) {
    struct Placement {
        int column, row, digit;
    };
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        bool duplicate;
    } const cases[] = {
        {"same box, other row and column", {{0, 0, 5}, {2, 1, 5}}, true},
        {"different units", {{0, 0, 5}, {1, 3, 5}}, false},
        {"same column", {{4, 0, 2}, {4, 8, 2}}, true},
        {"same row", {{0, 6, 8}, {8, 6, 8}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolverState state;
        for (const auto& p : c.placements)
            state.digits[cellIndex(p.column, p.row)] = static_cast<std::uint8_t>(p.digit);
        EXPECT_EQ(state.hasDuplicate(), c.duplicate);
    }
}

TEST(SolverState, DuplicateCheckGoesOnAndKeepsDistinctDigits) {
    SolverState state;
    state.digits[cellIndex(0, 0)] = 4;  // 4 twice in row 0
    state.digits[cellIndex(5, 0)] = 4;
    state.digits[cellIndex(7, 2)] = 6;  // 6 twice in column 7
    // This last 6 sits in row 8 and box 8, whose sets stay empty if the scan stops at the earlier
    // pair of 4s.
    state.digits[cellIndex(7, 8)] = 6;
    EXPECT_TRUE(state.hasDuplicate());
    EXPECT_EQ(state.rowSets[0], DigitSet::fromBits(DigitSet::bit(4)));
    EXPECT_EQ(state.columnSets[7], DigitSet::fromBits(DigitSet::bit(6)));
    EXPECT_EQ(state.rowSets[8], DigitSet::fromBits(DigitSet::bit(6)))
        << "the check went on past the first duplicate";
    EXPECT_EQ(state.boxSets[8], DigitSet::fromBits(DigitSet::bit(6)));
}

}  // namespace
