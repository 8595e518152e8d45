#include "logic/techniques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "grid/grid_line.h"
#include "logic/cell_set.h"
#include "logic/forcing_chain_text.h"
#include "logic/solution.h"
#include "solver/search.h"
#include "support/level_grids.h"
#include "task/catalogue.h"

namespace {

using namespace logic;

constexpr DigitMask digits(std::initializer_list<int> list) {
    DigitMask mask = 0;
    for (const int digit : list)
        mask |= static_cast<DigitMask>(1u << digit);
    return mask;
}

int cellAt(const char* label) {
    return (label[0] - 'A') * 9 + (label[1] - '1');
}

// An empty board on which each fixture narrows candidates by hand, so that exactly one pattern stands.
class RemovingTest : public ::testing::Test {
protected:
    RemovingTest() { grid.candidates.fill(kAllDigits); }

    void keepOnly(std::initializer_list<const char*> cells, DigitMask kept) {
        for (const char* label : cells)
            grid.candidates[cellAt(label)] = kept;
    }
    // Takes `removed` from every cell of the unit except the listed ones.
    void clearUnitExcept(int unit, std::initializer_list<const char*> except, DigitMask removed) {
        for (const int cell : kUnitCells[unit]) {
            bool kept = false;
            for (const char* label : except)
                kept |= cellAt(label) == cell;
            if (!kept) grid.candidates[cell] &= static_cast<DigitMask>(~removed);
        }
    }
    bool holds(const char* label, int digit) const { return grid.candidates[cellAt(label)] >> digit & 1u; }

    // One pass of the technique of `level` on a board where it is the easiest that removes anything:
    // what it removed, as "D5:7", in reading order.
    std::vector<std::string> removedAlone(int level) {
        LogicGrid easier = grid;
        EXPECT_FALSE(reduceCandidates(easier, level - 1, kBoxLineReduction, false)) << "an easier technique";
        before = grid;
        EXPECT_TRUE(applyRemovingTechnique(grid, level));
        std::vector<std::string> removed;
        for (int cell = 0; cell < kCells; ++cell)
            for (int digit = 1; digit <= 9; ++digit)
                if ((before.candidates[cell] >> digit & 1u) && !(grid.candidates[cell] >> digit & 1u))
                    removed.push_back(cellName(cell) + ":" + std::to_string(digit));
        return removed;
    }
    // The board as it stood before the last removedAlone, with the candidate `removal` ("D5:7") as the
    // cell's only one.
    LogicGrid beforeWith(const std::string& removal) const {
        LogicGrid board = before;
        board.candidates[cellAt(removal.c_str())] = digits({removal.back() - '0'});
        return board;
    }
    // The board has solutions, and none of them holds a candidate that was removed.
    void expectNoSolutionHolds(const std::vector<std::string>& removed) const {
        ASSERT_TRUE(solveCandidates(before).has_value());
        for (const std::string& removal : removed)
            EXPECT_FALSE(solveCandidates(beforeWith(removal)).has_value()) << removal;
    }

    LogicGrid grid;
    LogicGrid before;
};

using Removals = std::vector<std::string>;

constexpr int kRowA = kFirstRowUnit, kRowE = kFirstRowUnit + 4;

TEST_F(RemovingTest, PointingClearsTheLineOutsideTheBox) {
    clearUnitExcept(0, {"A1", "A2"}, digits({5}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kBoxLineReduction));
    for (const char* cleared : {"A4", "A9"})
        EXPECT_FALSE(holds(cleared, 5)) << cleared;
    for (const char* kept : {"A1", "A2", "B4", "D1"})
        EXPECT_TRUE(holds(kept, 5)) << kept;
}

TEST_F(RemovingTest, ClaimingClearsTheBoxOutsideTheLine) {
    clearUnitExcept(kRowE, {"E4", "E6"}, digits({7}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kBoxLineReduction));
    for (const char* cleared : {"D4", "D5", "F6"})
        EXPECT_FALSE(holds(cleared, 7)) << cleared;
    for (const char* kept : {"E4", "E6", "A4", "D1"})
        EXPECT_TRUE(holds(kept, 7)) << kept;
}

TEST_F(RemovingTest, NakedPairClearsEveryUnitItShares) {
    keepOnly({"A1", "A2"}, digits({1, 2}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kNakedPair));
    for (const char* cleared : {"A3", "A9", "B1", "C3"}) {
        EXPECT_FALSE(holds(cleared, 1)) << cleared;
        EXPECT_FALSE(holds(cleared, 2)) << cleared;
    }
    EXPECT_EQ(grid.candidates[cellAt("A1")], digits({1, 2}));
    EXPECT_EQ(grid.candidates[cellAt("D1")], kAllDigits);
}

TEST_F(RemovingTest, NakedSubsetsNeedAsManyDigitsAsCells) {
    keepOnly({"A1"}, digits({1, 2}));
    keepOnly({"A4"}, digits({1, 3}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kNakedPair));
    keepOnly({"A7"}, digits({2, 3}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kNakedPair));
    EXPECT_TRUE(applyRemovingTechnique(grid, kNakedTriple));
    for (const char* cleared : {"A2", "A5", "A9"})
        EXPECT_EQ(grid.candidates[cellAt(cleared)], kAllDigits & ~digits({1, 2, 3})) << cleared;
    // No two of the three share a box or column.
    EXPECT_EQ(grid.candidates[cellAt("B1")], kAllDigits);
    EXPECT_EQ(grid.candidates[cellAt("A1")], digits({1, 2}));
}

TEST_F(RemovingTest, HiddenPairKeepsOnlyItsDigits) {
    clearUnitExcept(kRowA, {"A5", "A9"}, digits({1, 2}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kNakedPair));
    EXPECT_TRUE(applyRemovingTechnique(grid, kHiddenPair));
    EXPECT_EQ(grid.candidates[cellAt("A5")], digits({1, 2}));
    EXPECT_EQ(grid.candidates[cellAt("A9")], digits({1, 2}));
    EXPECT_EQ(grid.candidates[cellAt("A6")], kAllDigits & ~digits({1, 2}));
}

TEST_F(RemovingTest, HiddenTripleKeepsOnlyItsDigits) {
    clearUnitExcept(kRowA, {"A1", "A4", "A7"}, digits({1, 2, 3}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kHiddenPair));
    EXPECT_TRUE(applyRemovingTechnique(grid, kHiddenTriple));
    for (const char* kept : {"A1", "A4", "A7"})
        EXPECT_EQ(grid.candidates[cellAt(kept)], digits({1, 2, 3})) << kept;
    EXPECT_EQ(grid.candidates[cellAt("B1")], kAllDigits);
}

TEST_F(RemovingTest, XWingInRowsClearsItsColumns) {
    clearUnitExcept(kFirstRowUnit + 1, {"B2", "B8"}, digits({4}));
    clearUnitExcept(kFirstRowUnit + 5, {"F2", "F8"}, digits({4}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kXWing));
    for (const char* cleared : {"A2", "I2", "C8", "H8"})
        EXPECT_FALSE(holds(cleared, 4)) << cleared;
    for (const char* kept : {"B2", "F8", "C5", "A1"})
        EXPECT_TRUE(holds(kept, 4)) << kept;
}

TEST_F(RemovingTest, XWingInColumnsClearsItsRows) {
    clearUnitExcept(kFirstColumnUnit + 2, {"C3", "G3"}, digits({6}));
    clearUnitExcept(kFirstColumnUnit + 6, {"C7", "G7"}, digits({6}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kXWing));
    for (const char* cleared : {"C1", "C9", "G4"})
        EXPECT_FALSE(holds(cleared, 6)) << cleared;
    for (const char* kept : {"C3", "G7", "E5"})
        EXPECT_TRUE(holds(kept, 6)) << kept;
}

TEST_F(RemovingTest, XWingNeedsTheSameTwoColumns) {
    clearUnitExcept(kFirstRowUnit + 1, {"B2", "B8"}, digits({4}));
    clearUnitExcept(kFirstRowUnit + 5, {"F2", "F9"}, digits({4}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kXWing));
}

// A box whose 5s lie in row A and column 1 (A2, A3, B1, C1), and a conjugate pair of 5 in column 5
// (A5, F5): F1, where F5's row meets the box's column, loses the 5. Near miss: a 5 in B2 too.
TEST_F(RemovingTest, EmptyRectangleClearsWhereThePairsRowMeetsTheBoxsColumn) {
    clearUnitExcept(0, {"A2", "A3", "B1", "C1"}, digits({5}));
    clearUnitExcept(kFirstColumnUnit + 4, {"A5", "F5"}, digits({5}));
    LogicGrid nearMiss = grid;
    nearMiss.candidates[cellAt("B2")] |= digits({5});
    EXPECT_TRUE(applyRemovingTechnique(grid, kEmptyRectangle));
    EXPECT_FALSE(holds("F1", 5));
    for (const char* kept : {"A2", "B1", "A5", "F5", "F2", "G1"})
        EXPECT_TRUE(holds(kept, 5)) << kept;
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kEmptyRectangle));
}

// Rows B and F hold the 4 in columns 2 and 8, and F9 besides (the fin, in box 6): D8 and E8, in the
// fin's box and a cover column, lose it. Near miss: the fin in F5, whose box no cover column crosses.
TEST_F(RemovingTest, FinnedXWingClearsTheFinsBoxInTheCoverColumns) {
    clearUnitExcept(kFirstRowUnit + 1, {"B2", "B8"}, digits({4}));
    LogicGrid nearMiss = grid;
    clearUnitExcept(kFirstRowUnit + 5, {"F2", "F8", "F9"}, digits({4}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kXWing));
    EXPECT_TRUE(applyRemovingTechnique(grid, kFinnedXWing));
    for (const char* cleared : {"D8", "E8"})
        EXPECT_FALSE(holds(cleared, 4)) << cleared;
    for (const char* kept : {"A8", "I8", "D2", "D9", "F9"})
        EXPECT_TRUE(holds(kept, 4)) << kept;
    for (const int cell : kUnitCells[kFirstRowUnit + 5])
        if (cell != cellAt("F2") && cell != cellAt("F8") && cell != cellAt("F5"))
            nearMiss.candidates[cell] &= static_cast<DigitMask>(~digits({4}));
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kFinnedXWing));
}

// Type 1: A1, A4 and B1 hold only 1 and 2; B4 must hold something else. Only on a grid with one
// solution: the reduction leaves it alone without. Near miss: the same in four boxes (rows A and D).
TEST_F(RemovingTest, UniqueRectangleTypeOneNeedsTwoBoxesAndOneSolution) {
    LogicGrid nearMiss = grid;
    keepOnly({"A1", "A4", "B1"}, digits({1, 2}));
    keepOnly({"B4"}, digits({1, 2, 7}));
    LogicGrid withoutUniqueness = grid;
    EXPECT_FALSE(reduceCandidates(withoutUniqueness, kUniqueRectangle, kUniqueRectangle, false));
    EXPECT_TRUE(applyRemovingTechnique(grid, kUniqueRectangle));
    EXPECT_EQ(grid.candidates[cellAt("B4")], digits({7}));
    nearMiss.candidates[cellAt("A1")] = nearMiss.candidates[cellAt("A4")] = digits({1, 2});
    nearMiss.candidates[cellAt("D1")] = digits({1, 2});
    nearMiss.candidates[cellAt("D4")] = digits({1, 2, 7});
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kUniqueRectangle));
}

// Type 4: A1 and A4 hold only 3 and 8; in row C the 3 stands only in C1 and C4, so neither of them
// holds the 8. Near miss: a third 3 in row C.
TEST_F(RemovingTest, UniqueRectangleTypeFourClearsTheRoof) {
    keepOnly({"A1", "A4"}, digits({3, 8}));
    keepOnly({"C1"}, digits({3, 5, 8}));
    keepOnly({"C4"}, digits({3, 6, 8}));  // extras that differ: no type 2
    clearUnitExcept(kFirstRowUnit + 2, {"C1", "C4"}, digits({3}));
    LogicGrid nearMiss = grid;
    nearMiss.candidates[cellAt("C9")] |= digits({3});
    EXPECT_TRUE(applyRemovingTechnique(grid, kUniqueRectangle));
    EXPECT_EQ(grid.candidates[cellAt("C1")], digits({3, 5}));
    EXPECT_EQ(grid.candidates[cellAt("C4")], digits({3, 6}));
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kUniqueRectangle));
}

// Two cells {1,2} in column 1 are two almost locked sets of one cell, each digit restricted common:
// the rest of the column loses both. Near miss: the second cell in column 2, where neither sees the
// other.
TEST_F(RemovingTest, AlsXZNeedsARestrictedCommonDigit) {
    LogicGrid nearMiss = grid;
    keepOnly({"A1", "E1"}, digits({1, 2}));
    EXPECT_TRUE(applyRemovingTechnique(grid, kAlsXZ));
    for (const char* cleared : {"B1", "I1"})
        EXPECT_EQ(grid.candidates[cellAt(cleared)] & digits({1, 2}), 0) << cleared;
    EXPECT_TRUE(holds("A2", 1));
    nearMiss.candidates[cellAt("A1")] = nearMiss.candidates[cellAt("E2")] = digits({1, 2});
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kAlsXZ));
}

// Rows B, E and H hold the 7 in columns 2, 5 and 8, and H9 besides (the fin, in box 9): G8 and I8 lose
// it. Near miss: a second fin in H1, in another box.
TEST_F(RemovingTest, FinnedSwordfishNeedsItsFinsInOneBox) {
    clearUnitExcept(kFirstRowUnit + 1, {"B2", "B5", "B8"}, digits({7}));
    clearUnitExcept(kFirstRowUnit + 4, {"E2", "E5", "E8"}, digits({7}));
    const LogicGrid shared = grid;
    clearUnitExcept(kFirstRowUnit + 7, {"H1", "H2", "H5", "H8", "H9"}, digits({7}));
    const LogicGrid nearMiss = grid;
    grid = shared;
    clearUnitExcept(kFirstRowUnit + 7, {"H2", "H5", "H8", "H9"}, digits({7}));
    EXPECT_FALSE(applyRemovingTechnique(grid, kFinnedXWing));
    EXPECT_TRUE(applyRemovingTechnique(grid, kFinnedSwordfish));
    for (const char* cleared : {"G8", "I8"})
        EXPECT_FALSE(holds(cleared, 7)) << cleared;
    for (const char* kept : {"A8", "G5", "G9", "H9"})
        EXPECT_TRUE(holds(kept, 7)) << kept;
    LogicGrid twoFinBoxes = nearMiss;
    EXPECT_FALSE(applyRemovingTechnique(twoFinBoxes, kFinnedSwordfish));
}

// Row A holds the 1 in A1, A2 (a group in box 1) and A8; row F in F2 and F8. The group or A8 holds it;
// if A8 does, F8 does not, so F2 does: the group or F2 holds it, and B2 and C2, which see both, do not.
// Near miss: a 1 in A5 too, and row A links nothing.
TEST_F(RemovingTest, GroupedXChainLinksAGroupOfABox) {
    clearUnitExcept(kRowA, {"A1", "A2", "A8"}, digits({1}));
    clearUnitExcept(kFirstRowUnit + 5, {"F2", "F8"}, digits({1}));
    LogicGrid nearMiss = grid;
    nearMiss.candidates[cellAt("A5")] |= digits({1});
    EXPECT_TRUE(applyRemovingTechnique(grid, kGroupedXChain));
    for (const char* cleared : {"B2", "C2"})
        EXPECT_FALSE(holds(cleared, 1)) << cleared;
    for (const char* kept : {"A1", "A2", "B1", "D2", "F2"})
        EXPECT_TRUE(holds(kept, 1)) << kept;
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kGroupedXChain));
}

// A1 {1,2}, with the 2 of column 1 only in A1 and E1, and E1 {1,2}: the two 1s take opposite colours,
// so the rest of column 1 loses the 1. Near miss: E1 holds a 5 too, and its 1 stays without a colour.
TEST_F(RemovingTest, MedusaColoursAcrossDigits) {
    keepOnly({"A1"}, digits({1, 2}));
    clearUnitExcept(kFirstColumnUnit, {"A1", "E1"}, digits({2}));
    LogicGrid nearMiss = grid;
    keepOnly({"E1"}, digits({1, 2}));
    nearMiss.candidates[cellAt("E1")] = digits({1, 2, 5});
    EXPECT_TRUE(applyRemovingTechnique(grid, kMedusa));
    for (const char* cleared : {"B1", "I1"})
        EXPECT_FALSE(holds(cleared, 1)) << cleared;
    EXPECT_TRUE(holds("B2", 1));
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kMedusa));
}

// A1 {1,2}, A5 {2,3}, E5 {3,1}: if A1 is not 1 it is 2, A5 is 3 and E5 is 1. E1 sees both 1s and
// loses its 1. Near miss: E5 holds a 4 as well.
TEST_F(RemovingTest, AlternatingChainOverCells) {
    keepOnly({"A1"}, digits({1, 2}));
    keepOnly({"A5"}, digits({2, 3}));
    LogicGrid nearMiss = grid;
    keepOnly({"E5"}, digits({1, 3}));
    nearMiss.candidates[cellAt("E5")] = digits({1, 3, 4});
    EXPECT_TRUE(applyRemovingTechnique(grid, kGroupedAIC));
    EXPECT_FALSE(holds("E1", 1));
    EXPECT_TRUE(holds("E2", 1));
    EXPECT_FALSE(applyRemovingTechnique(nearMiss, kGroupedAIC));
}

// Rows B and F hold the 5 in two cells each, joined in column 1 (B1, F1): B5 or F6 holds it, and the
// cells that see both lose it.
TEST_F(RemovingTest, SkyscraperClearsWhatSeesBothTops) {
    clearUnitExcept(kFirstRowUnit + 1, {"B1", "B5"}, digits({5}));
    clearUnitExcept(kFirstRowUnit + 5, {"F1", "F6"}, digits({5}));
    const Removals removed = removedAlone(kSkyscraper);
    EXPECT_EQ(removed, (Removals{"A6:5", "C6:5", "D5:5", "E5:5"}));
    expectNoSolutionHolds(removed);
}

// Row A holds the 4 only in A2 and A7, column 1 only in B1 and H1; A2 and B1 share box 1, so A7 or H1
// holds it, and H7 does not.
TEST_F(RemovingTest, TwoStringKiteClearsWhereItsEndsMeet) {
    clearUnitExcept(kRowA, {"A2", "A7"}, digits({4}));
    clearUnitExcept(kFirstColumnUnit, {"B1", "H1"}, digits({4}));
    const Removals removed = removedAlone(kTwoStringKite);
    EXPECT_EQ(removed, (Removals{"H7:4"}));
    expectNoSolutionHolds(removed);
}

// Rows B, E and H hold the 7 in two of the columns 2, 5 and 8 each, no two rows in the same two:
// the three 7s of those rows fill the three columns, whose other cells lose it.
TEST_F(RemovingTest, SwordfishClearsItsColumns) {
    clearUnitExcept(kFirstRowUnit + 1, {"B2", "B5"}, digits({7}));
    clearUnitExcept(kRowE, {"E5", "E8"}, digits({7}));
    clearUnitExcept(kFirstRowUnit + 7, {"H2", "H8"}, digits({7}));
    const Removals removed = removedAlone(kSwordfish);
    Removals expected;
    for (const char row : std::string("ACDFGI"))
        for (const char column : std::string("258"))
            expected.push_back(std::string{row, column} + ":7");
    std::ranges::sort(expected, [](const std::string& a, const std::string& b) {
        return cellAt(a.c_str()) < cellAt(b.c_str());
    });
    EXPECT_EQ(removed, expected);
    expectNoSolutionHolds(removed);
}

// The pivot A1 {1,2} sees A5 {1,3} and C2 {2,3}: one of the wings holds the 3.
TEST_F(RemovingTest, XYWingClearsWhatSeesBothWings) {
    keepOnly({"A1"}, digits({1, 2}));
    keepOnly({"A5"}, digits({1, 3}));
    keepOnly({"C2"}, digits({2, 3}));
    const Removals removed = removedAlone(kXYWing);
    EXPECT_EQ(removed, (Removals{"A2:3", "A3:3", "C4:3", "C5:3", "C6:3"}));
    expectNoSolutionHolds(removed);
}

// A1 and I2 hold only 4 and 6 and do not see each other; column 5 holds the 4 only in A5 and I5, which
// see one of them each: not both are 4, so one of them holds the 6.
TEST_F(RemovingTest, WWingJoinsTwoPairsByAConjugatePair) {
    keepOnly({"A1", "I2"}, digits({4, 6}));
    clearUnitExcept(kFirstColumnUnit + 4, {"A5", "I5"}, digits({4}));
    const Removals removed = removedAlone(kWWing);
    EXPECT_EQ(removed, (Removals{"A2:6", "B2:6", "C2:6", "G1:6", "H1:6", "I1:6"}));
    expectNoSolutionHolds(removed);
}

// The pivot B2 {1,2,3} sees A1 {2,3} and B8 {1,3}: one of the three holds the 3, so B1 and B3, which
// see all three, do not.
TEST_F(RemovingTest, XYZWingClearsWhatSeesAllThree) {
    keepOnly({"B2"}, digits({1, 2, 3}));
    keepOnly({"A1"}, digits({2, 3}));
    keepOnly({"B8"}, digits({1, 3}));
    const Removals removed = removedAlone(kXYZWing);
    EXPECT_EQ(removed, (Removals{"B1:3", "B3:3"}));
    expectNoSolutionHolds(removed);
}

// Boxes 2, 1 and 4 hold the 8 in two cells each: B4 or A5, A3 or C1, D1 or E2. If B4 does not hold
// it, A5 does, A3 (in its row) does not, C1 does, D1 (in its column) does not, and E2 does: B4 or E2
// holds the 8, and E4, which sees both, does not.
TEST_F(RemovingTest, XChainAlternatesConjugatePairsAndSharedLines) {
    clearUnitExcept(1, {"A5", "B4"}, digits({8}));
    clearUnitExcept(0, {"A3", "C1"}, digits({8}));
    clearUnitExcept(3, {"D1", "E2"}, digits({8}));
    const Removals removed = removedAlone(kXChain);
    EXPECT_EQ(removed, (Removals{"E4:8"}));
    expectNoSolutionHolds(removed);
}

// A1 {1,2}, A5 {2,3}, E5 {3,4}, E9 {4,1}: if A1 is not 1, E9 is. A9 and E1 see both and lose the 1.
TEST_F(RemovingTest, XYChainClearsWhatSeesBothEnds) {
    keepOnly({"A1"}, digits({1, 2}));
    keepOnly({"A5"}, digits({2, 3}));
    keepOnly({"E5"}, digits({3, 4}));
    keepOnly({"E9"}, digits({1, 4}));
    const Removals removed = removedAlone(kXYChain);
    EXPECT_EQ(removed, (Removals{"A9:1", "E1:1"}));
    expectNoSolutionHolds(removed);
}

// The Unique Rectangle's roof, B1 and B4 beside the floor A1 and A4 {1,2}: in type 2 both hold one
// more digit, the same one, which one of them must hold, else the four cells would allow two
// solutions; in type 3 they hold different ones, which act as one cell of both in row B, a naked pair
// with B8. Row A holds 1 and 2 only in the floor, so no naked pair clears anything there.
// A removal is right when, placed, it leaves the roof only the floor's two digits in every solution:
// the four cells could then swap them, which a puzzle with one solution does not allow.
class UniqueRectangleTest : public RemovingTest {
protected:
    UniqueRectangleTest() {
        keepOnly({"A1", "A4"}, digits({1, 2}));
        clearUnitExcept(kRowA, {"A1", "A4"}, digits({1, 2}));
    }
    void expectRoofLeftTheFloorsDigits(const Removals& removed) const {
        for (const std::string& removal : removed) {
            ASSERT_TRUE(solveCandidates(beforeWith(removal)).has_value()) << removal;
            for (const char* roof : {"B1", "B4"}) {
                LogicGrid board = beforeWith(removal);
                board.candidates[cellAt(roof)] &= static_cast<DigitMask>(~digits({1, 2}));
                EXPECT_FALSE(solveCandidates(board).has_value()) << removal << " " << roof;
            }
        }
    }
};

TEST_F(UniqueRectangleTest, TypeTwoClearsTheSharedExtraDigit) {
    keepOnly({"B1", "B4"}, digits({1, 2, 7}));
    LogicGrid differentExtras = grid;
    differentExtras.candidates[cellAt("B4")] = digits({1, 2, 8});
    const Removals removed = removedAlone(kUniqueRectangle);
    EXPECT_EQ(removed, (Removals{"B2:7", "B3:7", "B5:7", "B6:7", "B7:7", "B8:7", "B9:7"}));
    expectRoofLeftTheFloorsDigits(removed);
    EXPECT_FALSE(applyRemovingTechnique(differentExtras, kUniqueRectangle));
}

TEST_F(UniqueRectangleTest, TypeThreeMakesANakedPairOfTheExtraDigits) {
    keepOnly({"B1"}, digits({1, 2, 5}));
    keepOnly({"B4"}, digits({1, 2, 6}));
    LogicGrid withoutPartner = grid;
    keepOnly({"B8"}, digits({5, 6}));
    const Removals removed = removedAlone(kUniqueRectangle);
    Removals expected;
    for (const char* cell : {"B2", "B3", "B5", "B6", "B7", "B9"})
        for (const char* digit : {":5", ":6"})
            expected.push_back(std::string(cell) + digit);
    EXPECT_EQ(removed, expected);
    expectRoofLeftTheFloorsDigits(removed);
    EXPECT_FALSE(applyRemovingTechnique(withoutPartner, kUniqueRectangle));
}

// Placed digits (row first), with the candidates they leave.
LogicGrid gridOf(const std::string& line) {
    return readLogicGrid(*parseGridLine(line));
}

TEST(Placing, FindsEachCellAtItsLowestLevelAndFirstUnit) {
    // Row A misses only its 9: the last free cell of row A, though it is a hidden single too.
    Placements placements;
    EXPECT_EQ(findPlacements(gridOf("12345678." + std::string(72, '.')), placements), kLastFreeCell);
    EXPECT_EQ(placements[8].digit, 9);
    EXPECT_EQ(placements[8].level, kLastFreeCell);
    EXPECT_EQ(placements[8].unit, kFirstRowUnit);

    // A full grid but one cell: the box comes before the row and column.
    const std::string full =
        "123456789456789123789123456234567891567891234891234567345678912678912345912345678";
    EXPECT_EQ(findPlacements(gridOf("." + full.substr(1)), placements), kLastFreeCell);
    EXPECT_EQ(placements[0].digit, 1);
    EXPECT_EQ(placements[0].unit, 0);
    for (int cell = 1; cell < kCells; ++cell)
        EXPECT_EQ(placements[cell].level, 0);

    // Nothing to place on an empty board.
    EXPECT_EQ(findPlacements(gridOf(std::string(81, '.')), placements), 0);
}

TEST(Placing, NakedSingleIsFoundInItsCell) {
    Placements placements;
    LogicGrid grid = gridOf(std::string(81, '.'));
    grid.candidates[cellAt("E5")] = digits({3});
    // The hidden singles of the other digits in E5's units are not there: every other cell holds all.
    EXPECT_EQ(findPlacements(grid, placements), kNakedSingle);
    EXPECT_EQ(placements[cellAt("E5")].digit, 3);
    EXPECT_EQ(placements[cellAt("E5")].unit, kCellUnit);
}

TEST(Placing, HiddenSingleInBoxComesBeforeRowAndColumn) {
    Placements placements;
    LogicGrid grid = gridOf(std::string(81, '.'));
    // The 8 fits only C3 in box 1 and only C3 in row C.
    for (const int unit : {0, kFirstRowUnit + 2})
        for (const int cell : kUnitCells[unit])
            if (cell != cellAt("C3")) grid.candidates[cell] &= static_cast<DigitMask>(~digits({8}));
    EXPECT_EQ(findPlacements(grid, placements), kHiddenSingleInBox);
    EXPECT_EQ(placements[cellAt("C3")].digit, 8);
    EXPECT_EQ(placements[cellAt("C3")].unit, 0);
}

// The solution of catalogue puzzle `number`, with the puzzle's givens.
std::pair<LogicGrid, LogicGrid> puzzleAndSolution(int number) {
    CellGrid task;
    loadPuzzleNumber(puzzleCatalogue(), number, task);
    CellGrid solved = task;
    NullSearchHost quiet;
    search(solved, SearchParams::solveProblem(), quiet);
    return {readLogicGrid(task), readLogicGrid(solved)};
}

// Every removing technique, to its fixpoint, keeps the solution's digit among the candidates of
// every open cell: on random partial fills of the catalogue's solutions, few or many cells open.
TEST(Removing, NeverRemovesTheSolutionsDigit) {
    std::mt19937 random(12);
    for (int number = 1; number <= 130; number += 3) {
        const LogicGrid solution = puzzleAndSolution(number).second;
        for (int fill = 0; fill < 20; ++fill) {
            LogicGrid grid = solution;
            const int open = 30 + static_cast<int>(random() % 45);
            for (int i = 0; i < open; ++i)
                grid.digits[random() % kCells] = 0;
            setPlainCandidates(grid);
            reduceCandidates(grid, kLastRemovingLevel);
            for (int cell = 0; cell < kCells; ++cell)
                if (grid.digits[cell] == 0) {
                    ASSERT_TRUE(grid.candidates[cell] >> solution.digits[cell] & 1u)
                        << "puzzle " << number << ", cell " << cell;
                }
        }
    }
}

// On its fixture each removing technique finds a pattern on what the easier ones left, and what it
// removes is never the solution's digit.
TEST(Removing, EachTechniqueRemovesOnItsFixtureAndKeepsTheSolution) {
    for (const LevelGrid& c : levelGrids()) {
        if (c.level < kBoxLineReduction || c.level > kLastRemovingLevel) continue;
        SCOPED_TRACE(c.name);
        LogicGrid grid = gridOf(c.grid);
        CellGrid solved = *parseGridLine(c.grid);
        NullSearchHost quiet;
        ASSERT_EQ(search(solved, SearchParams::solveProblem(), quiet).outcome, SearchOutcome::finished);
        const LogicGrid solution = readLogicGrid(solved);
        reduceCandidates(grid, c.level - 1, kBoxLineReduction, true);  // every fixture has one solution
        const LogicGrid before = grid;
        EXPECT_TRUE(applyRemovingTechnique(grid, c.level));
        EXPECT_NE(grid.candidates, before.candidates);
        for (int cell = 0; cell < kCells; ++cell)
            if (grid.digits[cell] == 0) {
                EXPECT_TRUE(grid.candidates[cell] >> solution.digits[cell] & 1u) << cellName(cell);
            }
    }
}

// What the board shows of the new levels' patterns: the fins apart from a fish's body, the box of an
// Empty Rectangle and each almost locked set as a group, both colours of a 3D-Medusa, a chain's nodes
// in order with links alternating from strong.
TEST(Removing, NewPatternsCarryTheirStructure) {
    const auto has = [](const Finding& finding, auto&& test) {
        return std::any_of(finding.parts.begin(), finding.parts.end(), test);
    };
    for (const LevelGrid& c : levelGrids()) {
        if (c.level < kEmptyRectangle || c.level > kLastRemovingLevel) continue;
        SCOPED_TRACE(c.name);
        LogicGrid grid = gridOf(c.grid);
        reduceCandidates(grid, c.level - 1, kBoxLineReduction, true);
        Finding first;
        findPatterns(grid, c.level, [&](const Finding& finding) {
            first = finding;
            return true;
        });
        switch (c.level) {
            case kFinnedXWing:
            case kFinnedSwordfish:
                EXPECT_TRUE(has(first, [](const PatternPart& part) { return part.role == PartRole::fin; }));
                break;
            case kEmptyRectangle:
            case kUniqueRectangle:
                EXPECT_TRUE(has(first, [](const PatternPart& part) { return part.group == 1; }));
                break;
            case kAlsXZ:
                EXPECT_TRUE(has(first, [](const PatternPart& part) { return part.group == 1; }));
                EXPECT_TRUE(has(first, [](const PatternPart& part) { return part.group == 2; }));
                break;
            case kMedusa:
                EXPECT_TRUE(
                    has(first, [](const PatternPart& part) { return part.role == PartRole::colourA; }));
                EXPECT_TRUE(
                    has(first, [](const PatternPart& part) { return part.role == PartRole::colourB; }));
                break;
            case kGroupedXChain:
            case kGroupedAIC:
                ASSERT_GE(first.links.size(), 3u);
                for (std::size_t i = 0; i < first.links.size(); ++i)
                    EXPECT_EQ(first.links[i].strong, i % 2 == 0) << i;
                EXPECT_TRUE(has(first, [](const PatternPart& part) { return part.node == 1; }));
                break;
            default:
                break;
        }
    }
}

// Places `digit` in `cell` as a way of a forcing chain does: the cell keeps no candidate, its peers
// lose the digit.
void placeOnWay(LogicGrid& grid, int cell, int digit) {
    grid.digits[cell] = static_cast<std::uint8_t>(digit);
    grid.candidates[cell] = 0;
    kPeers[cell].forEach([&](int peer) { grid.candidates[peer] &= static_cast<DigitMask>(~(1u << digit)); });
}

bool singleOnWay(const LogicGrid& grid, int cell, int digit) {
    if (!(grid.candidates[cell] >> digit & 1u)) return false;
    if (grid.candidates[cell] == (1u << digit)) return true;
    for (const int unit : kCellUnits[cell]) {
        int places = 0;
        for (const int other : kUnitCells[unit])
            places += grid.candidates[other] >> digit & 1u;
        if (places == 1) return true;
    }
    return false;
}

// On its fixture, where nothing easier places a digit: every forcing chain starts from all of a
// cell's candidates or all of a digit's places in a unit, or from one candidate whose way clashes;
// each step of a way is a single once the steps before it are placed, so the hint names all it
// needs; every way ends where the conclusion says; no removal is the solution's digit.
TEST(Removing, ForcingChainsNameEveryStepOfTheirWays) {
    const LevelGrid& c = levelGrid(kForcingChain);
    CellGrid solved = *parseGridLine(c.grid);
    NullSearchHost quiet;
    ASSERT_EQ(search(solved, SearchParams::solveProblem(), quiet).outcome, SearchOutcome::finished);
    const LogicGrid solution = readLogicGrid(solved);
    LogicGrid grid = gridOf(c.grid);
    reduceCandidates(grid, kForcingChain - 1, kBoxLineReduction, true);
    Placements placements;
    ASSERT_EQ(findPlacements(grid, placements), 0);

    std::vector<Finding> findings;
    findPatterns(grid, kForcingChain, [&](const Finding& finding) {
        findings.push_back(finding);
        return false;
    });
    EXPECT_FALSE(findings.empty());
    for (const Finding& finding : findings) {
        SCOPED_TRACE(forcingChainTexts(finding).front());
        for (const Removal& removal : finding.removals)
            EXPECT_FALSE(removal.digits >> solution.digits[removal.cell] & 1u) << cellName(removal.cell);
        std::vector<std::vector<PatternPart>> ways;
        const PatternPart target = finding.parts.back();
        for (const PatternPart& part : finding.parts) {
            if (part.group == 0) continue;
            ways.resize(std::max<std::size_t>(ways.size(), part.group));
            ways[part.group - 1u].push_back(part);
        }
        ASSERT_FALSE(ways.empty());
        DigitMask startDigits = 0;
        std::vector<int> startCells;
        for (const std::vector<PatternPart>& way : ways) {
            EXPECT_EQ(way.front().role, PartRole::pivot);
            EXPECT_LE(static_cast<int>(way.size()) - 1, kMaxForcingWay);
            startDigits |= way.front().digits;
            startCells.push_back(way.front().cell);
            LogicGrid after = grid;
            for (std::size_t k = 0; k < way.size(); ++k) {
                const int digit = std::countr_zero(way[k].digits);
                if (k > 0) {
                    EXPECT_TRUE(singleOnWay(after, way[k].cell, digit)) << cellName(way[k].cell);
                }
                placeOnWay(after, way[k].cell, digit);
            }
            const int digit = target.digits != 0 ? std::countr_zero(target.digits) : 0;
            if (ways.size() == 1) {  // a clash: an empty cell, or a digit without a place in a unit
                const Removal removal{way.front().cell, way.front().digits};
                ASSERT_EQ(finding.removals.size(), 1u);
                EXPECT_EQ(finding.removals.front().cell, removal.cell);
                EXPECT_EQ(finding.removals.front().digits, removal.digits);
                const int unit = finding.units.back();
                if (unit == kCellUnit) {
                    EXPECT_TRUE(after.digits[target.cell] == 0 && after.candidates[target.cell] == 0);
                } else {
                    bool placeLeft = false;
                    for (const int cell : kUnitCells[unit])
                        placeLeft |= after.digits[cell] == digit || (after.candidates[cell] >> digit & 1u);
                    EXPECT_FALSE(placeLeft);
                }
            } else if (finding.links.back().strong) {
                EXPECT_EQ(after.digits[target.cell], digit);
            } else {
                EXPECT_FALSE(after.candidates[target.cell] >> digit & 1u);
            }
        }
        if (ways.size() > 1 && finding.units.empty()) {  // all candidates of one cell
            for (const int cell : startCells)
                EXPECT_EQ(cell, startCells.front());
            EXPECT_EQ(startDigits, grid.candidates[startCells.front()]);
        } else if (ways.size() > 1) {  // all places of a digit in a unit
            std::vector<int> places;
            for (const int cell : kUnitCells[finding.units.front()])
                if (grid.candidates[cell] >> finding.digit & 1u) places.push_back(cell);
            EXPECT_EQ(startCells, places);
            EXPECT_EQ(startDigits, 1u << finding.digit);
        }
    }
}

}  // namespace
