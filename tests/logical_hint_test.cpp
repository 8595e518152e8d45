#include "logic/logical_hint.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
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

struct Case {
    const char* name;
    const char* line;
    int level;
    const char* cell;
    int digit;
    const char* unit;
};

// Grids on which the technique of each level is the first that places a digit (catalogue puzzles on
// their way to the solution, and puzzles made from the catalogue's solutions).
// clang-format off
const Case kCases[] = {
    {"last free cell of a row", "12345678.........................................................................", 1, "A9", 9, "Zeile A"},
    {"last free cell, box before row and column", "23574691818493267569718524382367415957129348694685132771932856.352467891468519732", 1, "G9", 4, "Block 9"},
    {"hidden single in a box", "3789165425493..7166124758937215496384357681299861234758946..257163257984257894361", 2, "B5", 8, "Block 2"},
    {"hidden single in a column", "7358642914692175832185397461739584625864231799..17635865.39.81.89.74.63.3..68.92.", 3, "F2", 2, "Spalte 2"},
    {"naked single", "85.42...339.51...447.63...5213986457947153286568274139634892571189745362725361948", 4, "B8", 2, "Feld B8"},
    {"box-line reduction", "78..26459592487631.4.59.728978632514..574829.42.91587..54.791.28.726.9452.9.543.7", 5, "E1", 1, "Block 4"},
    {"naked pair", "845132796397586142216.4.853924815367683274519751...42843...1..5172.5...456.4....1", 6, "C4", 9, "Block 2"},
    {"hidden pair", ".9.....755....7.3437...6.126473825919..6754.3.539417.6785214369432769158169...247", 7, "A7", 6, "Block 3"},
    {"naked triple", "743189562826435791915726.....76....5....57..35.4813.276583.127..7..6..5.4..57.1.6", 8, "D8", 1, "Block 6"},
    {"hidden triple", "..853614.3.6...5.95.192.836..2453.61.6....4.....6.2......369215619245.8.2..178694", 9, "F9", 8, "Block 6"},
    {"X-Wing", "8296371451...9.3263562148792..7....15.......26...2.7.3465372918712..9.3498314.2.7", 10, "B4", 5, "Block 2"},
};
// clang-format on

TEST(LogicalHint, EachTechniqueWhereItIsTheFirstThatWorks) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.line);
        const LogicalHint hint = findHint(grid);
        EXPECT_EQ(hint.level, c.level);
        EXPECT_EQ(cellName(hint.cell), c.cell);
        EXPECT_EQ(hint.digit, c.digit);
        EXPECT_EQ(unitName(hint.unit, hint.cell), c.unit);
        EXPECT_TRUE(forced(grid, hint.cell, hint.digit));
    }
}

TEST(LogicalHint, TheHintIsTheFirstPlaceableCellInReadingOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LogicGrid grid = gridOf(c.line);
        Placements placements;
        EXPECT_EQ(findMinimalStep(grid, placements), c.level);
        const LogicalHint hint = findHint(grid);
        for (int cell = 0; cell < hint.cell; ++cell)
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
    const LogicalHint stuck =
        findHint(gridOf("..764.3515.179.846.46.15792715264938.62.5.4174.8.71265684529173173486529259137684"));
    EXPECT_EQ(stuck.level, kGuessing);
    EXPECT_EQ(stuck.cell, -1);
    EXPECT_EQ(findHint(gridOf(std::string(81, '.'))).level, kGuessing);
}

}  // namespace
