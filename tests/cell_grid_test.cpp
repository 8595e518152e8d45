#include "grid/cell_grid.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "grid/text.h"

namespace {

TEST(CellGrid, StartsEmptyAndStoresTextsExactly) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        EXPECT_EQ(grid.at(i), "");
    grid.setCell(8, 0, " 7 ");
    EXPECT_EQ(grid.cell(8, 0), " 7 ");
    EXPECT_EQ(grid.at(8), " 7 ") << "reading order: index = row * 9 + column";
}

TEST(CellGrid, CopyWithoutCandidatesKeepsOnlyShortTexts) {
    struct Case {
        const char* work;
        const char* copied;
    } const cases[] = {{"", ""},   {" ", " "}, {"0", "0"},        {"5", "5"},
                       {"ä", "ä"}, {"12", ""}, {"123456789", ""}, {"7 ", ""}};
    CellGrid work, solution;
    for (int i = 0; i < CellGrid::kCells; ++i)
        solution.setAt(i, "stale");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        work.setAt(static_cast<int>(i), cases[i].work);
    copyWithoutCandidates(work, solution);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(solution.at(static_cast<int>(i)), cases[i].copied) << cases[i].work;
    EXPECT_EQ(solution.at(80), "") << "every cell is overwritten";
}

TEST(CellGrid, LabelsNameRowThenColumn) {
    EXPECT_EQ(cellLabel(0, 0), "A1");
    EXPECT_EQ(cellLabel(6, 2), "C7");
    EXPECT_EQ(cellLabel(8, 8), "I9");
}

TEST(Text, CountsCodePointsAndTrimsControlCharacters) {
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("ä"), 1u);
    EXPECT_EQ(characterCount("7 "), 2u);
    EXPECT_EQ(characterCount("\xF0\x9F\x98\x80"), 1u) << "an emoji is one character";
    EXPECT_EQ(characterCount("\xFF\xFE"), 2u) << "bytes of invalid UTF-8 count one each";
    EXPECT_TRUE(isCountedCell("0"));
    EXPECT_FALSE(isCountedCell(" "));
    EXPECT_FALSE(isCountedCell("12"));
    EXPECT_EQ(trimControl(" \t5\r\n"), "5");
    EXPECT_EQ(trimControlLeft("  ;x "), ";x ");
}

TEST(Text, StrictWholeNumbers) {
    EXPECT_EQ(toWholeNumber("7"), 7);
    EXPECT_EQ(toWholeNumber("-12"), -12);
    EXPECT_EQ(toWholeNumber("+3"), 3);
    EXPECT_EQ(toWholeNumber("2147483647"), 2147483647);
    EXPECT_EQ(toWholeNumber("-2147483648"), -2147483648L);
    for (const char* bad : {"", "x", "1a", " 1", "+", "2147483648", "99999999999999999999", "½"})
        EXPECT_FALSE(toWholeNumber(bad).has_value()) << bad;
    EXPECT_EQ(notAWholeNumberMessage("x"), "'x' ist kein gültiger Integerwert");
}

TEST(GridLine, RoundTripsOneCharacterTexts) {
    std::string line(81, '.');
    line[5] = ' ';
    line[80] = '0';
    line.replace(0, 1, "ä");
    const auto grid = parseGridLine(line);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->cell(0, 0), "ä");
    EXPECT_EQ(grid->cell(5, 0), " ");
    EXPECT_EQ(grid->cell(8, 8), "0");
    EXPECT_EQ(grid->cell(1, 0), "");
    EXPECT_EQ(gridLine(*grid), line);
    EXPECT_FALSE(parseGridLine(std::string(80, '.')).has_value());
    EXPECT_FALSE(parseGridLine(std::string(82, '.')).has_value());
    EXPECT_FALSE(parseGridLine(std::string(80, '.') + "\xFF").has_value());
}

}  // namespace
