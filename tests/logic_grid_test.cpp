/*
 * Checks the fixed tables that link cells and units, the reading of a board into digits and
 * candidate masks, and the questions asked of the result: repeats, fullness and names. Cells count
 * from 0 to 80 row by row, so a cell is row * 9 + column, and bit d of a candidate mask stands for
 * digit d. Boards come from 81-character lines through one helper, except where a test needs cell
 * texts of its own.
 */
#include "logic/logic_grid.h"

#include <gtest/gtest.h>

#include <set>

#include "grid/grid_line.h"

namespace {

using namespace logic;

// The parse result is dereferenced unchecked, so pass only lines that parse.
LogicGrid fromLine(const std::string& line) {
    return readLogicGrid(*parseGridLine(line));
}

TEST(LogicGrid, UnitsHoldTheirCellsInReadingOrder) {
    EXPECT_EQ(kUnitCells[0], (std::array<std::uint8_t, 9>{0, 1, 2, 9, 10, 11, 18, 19, 20}));
    EXPECT_EQ(kUnitCells[5], (std::array<std::uint8_t, 9>{33, 34, 35, 42, 43, 44, 51, 52, 53}));
    // Row unit 2 starts at 2 * 9 = 18; column unit 3 ends at 8 * 9 + 3 = 75.
    EXPECT_EQ(kUnitCells[kFirstRowUnit + 2][0], 18);
    EXPECT_EQ(kUnitCells[kFirstColumnUnit + 3][8], 75);
    // Every cell lies in exactly one box, row and column, and they list it.
    for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(cell);
        for (const int unit : kCellUnits[cell]) {
            const auto& cells = kUnitCells[unit];
            EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end());
        }
    }
    std::set<int> all;
    for (int box = 0; box < 9; ++box)
        all.insert(kUnitCells[box].begin(), kUnitCells[box].end());
    // The set drops duplicates, so 81 entries from nine boxes of nine prove that no two boxes
    // overlap.
    EXPECT_EQ(all.size(), 81u);
}

TEST(LogicGrid, OnlySingleDigitsOneToNineAreDigits) {
    CellGrid work;
    work.setCell(0, 0, "5");   // A1
    work.setCell(1, 0, "0");   // A2
    work.setCell(2, 0, "56");  // A3: the player's candidates are not trusted
    work.setCell(3, 0, " ");   // A4
    work.setCell(4, 0, "x");   // A5
    // The column comes first, then the row: (0, 2) is cell 2 * 9 + 0 = 18.
    work.setCell(0, 2, "9");   // C1
    work.setCell(8, 8, "ä");   // I9
    const LogicGrid grid = readLogicGrid(work);
    EXPECT_EQ(grid.digits[0], 5);
    EXPECT_EQ(grid.digits[18], 9);
    for (const int open : {1, 2, 3, 4, 80})
        EXPECT_EQ(grid.digits[open], 0) << open;
    EXPECT_EQ(grid.candidates[0], 0);
    // A3 sees the 5 of its row and the 9 of its box, whatever text it held.
    EXPECT_EQ(grid.candidates[2], kAllDigits & ~(1 << 5) & ~(1 << 9));
    EXPECT_EQ(grid.candidates[80], kAllDigits);
    // B5 sees neither.
    EXPECT_EQ(grid.candidates[13], kAllDigits);
}

TEST(LogicGrid, FindsRepeatsInEachKindOfUnit) {
    const std::string blank(81, '.');
    struct Case {
        const char* name;
        int first, second;
        bool repeated;
    } cases[] = {{"row", 0, 8, true},
                 {"column", 0, 72, true},
                 {"box", 0, 20, true},
                 {"apart", 0, 40, false},
                 {"different units", 10, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = blank;
        // Cell 20 is row 2, column 2, so it shares only the box with cell 0.
        line[c.first] = line[c.second] = '7';
        EXPECT_EQ(hasRepeatedDigit(fromLine(line)), c.repeated);
    }
}

TEST(LogicGrid, KnowsAFullGrid) {
    const std::string full =
        "123456789456789123789123456234567891567891234891234567345678912678912345912345678";
    EXPECT_TRUE(isFull(fromLine(full)));
    EXPECT_FALSE(hasRepeatedDigit(fromLine(full)));
    // The dot replaces the last digit, which keeps the length at 81 and leaves one cell open.
    EXPECT_FALSE(isFull(fromLine(full.substr(0, 80) + ".")));
}

TEST(LogicGrid, NamesCellsAndUnitsAsPlayersDo) {
    EXPECT_EQ(cellName(0), "A1");
    EXPECT_EQ(cellName(21), "C4");
    EXPECT_EQ(cellName(80), "I9");
    EXPECT_EQ(unitName(0, 0), "Block 1");
    EXPECT_EQ(unitName(8, 0), "Block 9");
    EXPECT_EQ(unitName(kFirstRowUnit + 2, 0), "Zeile C");
    EXPECT_EQ(unitName(kFirstColumnUnit + 8, 0), "Spalte 9");
    EXPECT_EQ(unitName(kCellUnit, 21), "Feld C4");
}

}  // namespace
