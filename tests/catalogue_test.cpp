#include "task/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "grid/text.h"
#include "solver/search.h"
#include "tests/support/recording_host.h"
#include "tests/support/solution_counter.h"

namespace {

constexpr int kPuzzles = 130;
constexpr int kDrawnPuzzles = 100;  // "Neue Aufgabe" draws puzzles 1 to 100

// Line numbers of puzzle k (1 to 130) in the puzzle catalogue.
std::size_t markerLine(int k) {
    return static_cast<std::size_t>(11 * (k - 1) + 1);
}
std::size_t firstRowLine(int k) {
    return markerLine(k) + 1;
}
std::size_t figureLine(int k) {
    return markerLine(k) + 10;
}

// A text no loaded cell can hold, so a cell the loader did not write shows up.
const std::string kUntouched = "untouched";

CellGrid untouchedGrid() {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, kUntouched);
    return grid;
}

// The grid written back as the catalogue's row lines ("2,,,,4,,,1,8").
std::vector<std::string> rowLines(const CellGrid& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < CellGrid::kSide; ++row) {
        std::string line;
        for (int column = 0; column < CellGrid::kSide; ++column)
            line += (column > 0 ? "," : "") + grid.cell(column, row);
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> shippedRowLines(int k) {
    const CatalogueLines& lines = puzzleCatalogue();
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(firstRowLine(k));
    return {first, first + CellGrid::kSide};
}

CellGrid loadShipped(int k) {
    CellGrid grid = untouchedGrid();
    const PuzzleLoad load = loadPuzzleNumber(puzzleCatalogue(), k, grid);
    EXPECT_EQ(load.error, PuzzleLoadError::none) << "puzzle " << k;
    return grid;
}

int figureOf(int k) {
    return std::stoi(puzzleCatalogue()[figureLine(k)].substr(1));
}

std::array<int, 81> rowFirstDigits(const CellGrid& grid) {
    std::array<int, 81> digits{};
    for (int row = 0; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string& text = grid.cell(column, row);
            digits[row * 9 + column] = text.empty() ? 0 : text[0] - '0';
        }
    return digits;
}

int givens(const CellGrid& grid) {
    int count = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        count += grid.at(i).empty() ? 0 : 1;
    return count;
}

TEST(PuzzleCatalogue, HoldsEveryLineInItsFormat) {
    const CatalogueLines& lines = puzzleCatalogue();
    ASSERT_EQ(lines.size(), 1432u);
    EXPECT_EQ(lines.front(), "130");
    EXPECT_EQ(lines.back(), "[#");

    const std::map<int, std::string> digitMarkers = {{24, "[29"}, {25, "[19"}, {28, "[26"}, {31, "[21"},
                                                     {33, "[22"}, {34, "[23"}, {89, "[9"}};
    const std::regex rowFormat("([1-9]?,){8}[1-9]?");
    const std::regex figureFormat("\\.[1-9][0-9]*");
    for (int k = 1; k <= kPuzzles; ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k));
        const auto marker = digitMarkers.find(k);
        EXPECT_EQ(lines[markerLine(k)], marker == digitMarkers.end() ? "[" : marker->second);
        for (const std::string& row : shippedRowLines(k))
            EXPECT_TRUE(std::regex_match(row, rowFormat)) << row;
        EXPECT_TRUE(std::regex_match(lines[figureLine(k)], figureFormat)) << lines[figureLine(k)];
    }
}

TEST(PuzzleCatalogue, OpensWithTheFixedPuzzles) {
    const std::vector<std::vector<std::string>> opening = {
        {"2,,,,4,,,1,8", "1,8,,9,,,,7,", ",,7,1,,5,2,,", ",,3,,7,,1,5,", "5,,,2,,3,,,6", ",4,6,,5,,3,,",
         ",,9,3,,8,5,,", ",5,,,,7,,9,1", "4,6,,,1,,,,2"},
        {"3,7,,,,6,,4,", ",4,9,3,,,7,1,", ",,2,,,5,8,9,", "7,,1,,4,9,,3,", ",,,,,,,,", ",8,,1,2,,4,,5",
         ",9,4,6,,,2,,", ",6,3,,,7,9,8,", ",5,,8,,,,6,1"},
        {",6,,,,2,,5,", "8,,3,4,,5,,,2", "1,,2,,,6,9,,3", "3,,,,6,7,,,", ",9,6,,,,7,3,", ",,,9,1,,,,6",
         "5,,1,3,,,2,,4", "4,,,6,,1,3,,8", ",3,,8,,,,9,"},
        {"4,,1,,,,6,,", ",3,8,,6,7,5,,", ",7,,8,,1,,2,", "6,9,,1,,,,3,", ",,,3,9,8,,,", ",8,,,,4,,5,2",
         ",4,,9,,2,,8,", ",,7,4,8,,1,9,", ",,9,,,,2,,3"},
        {",4,,9,,3,1,,", ",,7,,1,,,,3", "3,,6,,,5,2,4,", "8,,5,4,,1,,,2", ",7,,,6,,,3,", "2,,,3,,8,7,,5",
         ",9,1,2,,,8,,7", "7,,,,5,,6,,", ",,2,8,,7,,9,"},
    };
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k));
        EXPECT_EQ(shippedRowLines(k), opening[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(puzzleCatalogue()[figureLine(k)], ".3");
    }
}

// Each puzzle as the loader reads it: single digits only, a fair number of givens, one solution
// (counted independently of the search, which also proves it free of conflicts), and a figure
// line equal to the steps that "Problem lösen" reports for it.
TEST(PuzzleCatalogue, EveryPuzzleHasOneSolutionAndItsStepCountAsFigure) {
    for (int k = 1; k <= kPuzzles; ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k));
        CellGrid grid = loadShipped(k);
        for (int i = 0; i < CellGrid::kCells; ++i) {
            const std::string& text = grid.at(i);
            EXPECT_TRUE(text.empty() || (text.size() == 1 && text[0] >= '1' && text[0] <= '9')) << text;
        }
        EXPECT_GE(givens(grid), 23);
        EXPECT_LE(givens(grid), 37);
        EXPECT_EQ(countSolutions(rowFirstDigits(grid)), 1);

        RecordingHost host;
        const SearchResult result = search(grid, SearchParams::solveProblem(), host);
        EXPECT_EQ(result.outcome, SearchOutcome::finished);
        EXPECT_EQ(static_cast<int>(result.steps), figureOf(k));
    }
}

TEST(PuzzleCatalogue, FiguresRiseAndSpreadOverTheirRanges) {
    std::set<int> drawnFigures;
    std::set<int> hardFigures;
    for (int k = 1; k <= kPuzzles; ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k));
        const int figure = figureOf(k);
        if (k > 1) {
            EXPECT_GE(figure, figureOf(k - 1));
        }
        if (k <= kDrawnPuzzles) {
            EXPECT_GE(figure, 3);
            EXPECT_LE(figure, 55);
            drawnFigures.insert(figure);
        } else {
            EXPECT_GE(figure, 56);
            EXPECT_LE(figure, 161);
            hardFigures.insert(figure);
        }
    }
    EXPECT_GE(drawnFigures.size(), 35u);
    EXPECT_GE(hardFigures.size(), 15u);
}

// The first seed found that makes the next draw below 100 equal `draw`.
std::uint32_t seedDrawing(std::uint32_t draw) {
    for (std::uint32_t seed = 0;; ++seed)
        if (Lcg(seed).below(100) == draw) return seed;
}

TEST(PuzzleLoader, LoadsThePuzzleOneAboveTheDraw) {
    ASSERT_EQ(Lcg(1).below(100), 3u);
    struct Case {
        const char* name;
        std::uint32_t seed;
        int puzzle;
    };
    const Case cases[] = {
        {"seed 1 draws 3", 1, 4},
        {"draw 0, the first puzzle", seedDrawing(0), 1},
        {"draw 99, the last that can be drawn", seedDrawing(99), 100},
        {"draw 23, the marker with text behind the bracket", seedDrawing(23), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lcg rng(c.seed);
        CellGrid grid = untouchedGrid();
        EXPECT_EQ(loadPuzzle(puzzleCatalogue(), rng, grid).error, PuzzleLoadError::none);
        EXPECT_EQ(rowLines(grid), shippedRowLines(c.puzzle));
        Lcg oneDraw(c.seed);
        oneDraw.below(100);
        EXPECT_EQ(rng.seed(), oneDraw.seed()) << "the loader draws exactly once";
    }
}

TEST(PuzzleLoader, WritesAnEmptyRowLineAsNineEmptyCells) {
    const CellGrid grid = loadShipped(2);
    for (int column = 0; column < CellGrid::kSide; ++column)
        EXPECT_EQ(grid.cell(column, 4), "") << column;
}

TEST(PuzzleLoader, ReadsRowLinesTheLenientWay) {
    const CatalogueLines catalogue = {
        "2",
        "",  // an empty line is no marker
        "[first",
        "9,,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ",,,,,,,,",
        ".1",
        "[",
        "1",  // missing cells on the right are empty
        "; a comment writes no row",
        "",
        " \t ",                 // blanks and control characters only: no row either
        "\t 2 , 3 ,,",          // tokens are trimmed
        "1,2,3,4,5,6,7,8,9,7",  // tokens after the ninth are ignored
        "12,-3",                // any whole number passes the check
        ",,,,,,,,",
        "4,,,,,,,,",
        ".1",
        "[#",
    };
    CellGrid grid = untouchedGrid();
    ASSERT_EQ(loadPuzzleNumber(catalogue, 2, grid).error, PuzzleLoadError::none);
    const std::vector<std::string> expected = {
        "1,,,,,,,,", "2,3,,,,,,,", "1,2,3,4,5,6,7,8,9", "12,-3,,,,,,,", ",,,,,,,,", "4,,,,,,,,",
    };
    const std::vector<std::string> rows = rowLines(grid);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6), expected);
    for (int row = 6; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column)
            EXPECT_EQ(grid.cell(column, row), kUntouched);
}

TEST(PuzzleLoader, StopsAtATokenThatIsNoNumberAndKeepsWhatItWrote) {
    const CatalogueLines catalogue = {"1",        "[",        "1,2,3,,,,,,", "4, x5 ,6,,,,,,", ",,,,,,,,",
                                      ",,,,,,,,", ",,,,,,,,", ",,,,,,,,",    ",,,,,,,,",       ",,,,,,,,",
                                      ",,,,,,,,", ".1",       "[#"};
    CellGrid grid = untouchedGrid();
    const PuzzleLoad load = loadPuzzleNumber(catalogue, 1, grid);
    EXPECT_EQ(load.error, PuzzleLoadError::notANumber);
    EXPECT_EQ(load.badToken, "x5");
    EXPECT_EQ(rowLines(grid)[0], "1,2,3,,,,,,");
    EXPECT_EQ(grid.cell(0, 1), "4");
    EXPECT_EQ(grid.cell(1, 1), kUntouched);
    EXPECT_EQ(grid.cell(0, 2), kUntouched);
}

TEST(PuzzleLoader, ReportsACatalogueThatEndsTooSoon) {
    const CatalogueLines onePuzzle = {"1",        "[",        "1,,,,,,,,", ",,,,,,,,", ",,,,,,,,", ",,,,,,,,",
                                      ",,,,,,,,", ",,,,,,,,", ",,,,,,,,",  ",,,,,,,,", ",,,,,,,,", ".1"};
    const CatalogueLines cutShort(onePuzzle.begin(), onePuzzle.begin() + 5);
    struct Case {
        const char* name;
        const CatalogueLines& catalogue;
        int puzzle;
        std::string firstCell;  // of the grid afterwards
    };
    const Case cases[] = {
        {"fewer puzzles than the number", onePuzzle, 2, kUntouched},
        {"fewer than nine row lines", cutShort, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid grid = untouchedGrid();
        EXPECT_EQ(loadPuzzleNumber(c.catalogue, c.puzzle, grid).error, PuzzleLoadError::pastEnd);
        EXPECT_EQ(grid.cell(0, 0), c.firstCell);
    }
}

TEST(TakeToken, SplitsAtTheFirstSeparator) {
    struct Case {
        std::string text;
        std::string token;
        std::string rest;
    };
    const Case cases[] = {
        {"", "", ""},     {"2,,,,4", "2", ",,,4"}, {",4", "", "4"},       {",", "", ""},
        {"18", "18", ""}, {" 7 ;8", " 7 ;8", ""},  {" 7 ,8", " 7 ", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        std::string text = c.text;
        EXPECT_EQ(takeToken(text, ','), c.token);
        EXPECT_EQ(text, c.rest);
    }
}

TEST(RiddleCatalogue, HoldsThirtyRiddlesPerDigitBetweenGroupHeaders) {
    const CatalogueLines& lines = riddleCatalogue();
    ASSERT_EQ(lines.size(), 282u);
    EXPECT_EQ(riddlesPerDigit(lines), 30);
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_EQ(lines[static_cast<std::size_t>((digit - 1) * 31 + 1)],
                  (std::string{'[', static_cast<char>('0' + digit)}));
    EXPECT_EQ(lines[280], "[");
    EXPECT_EQ(lines[281], " ");
}

TEST(RiddleCatalogue, KeepsEveryTextAsWritten) {
    struct Case {
        int digit;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, "Anzahl gerader, natürlicher Primzahlen"},
        {9, 29, "Wurzel aus 11² - 6² - 2²"},
        {8, 19, "Anzahl ganzer Zahlen in der Menge [-2 ; 5] "},
        {1, 10, "auf französisch \"un\""},
    };
    const CatalogueLines& lines = riddleCatalogue();
    for (const Case& c : cases)
        EXPECT_EQ(riddleText(lines, 30, c.digit, c.number), c.text) << c.digit << "/" << c.number;
}

TEST(RiddleCatalogue, TextsAreDistinctAndShort) {
    const CatalogueLines& lines = riddleCatalogue();
    std::set<std::string> texts;
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number) {
            const std::string& text = riddleText(lines, 30, digit, number);
            SCOPED_TRACE(text);
            EXPECT_GE(characterCount(text), 2u);
            EXPECT_LE(characterCount(text), 56u);
            texts.insert(text);
        }
    EXPECT_EQ(texts.size(), 270u);
}

}  // namespace
