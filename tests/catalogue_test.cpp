#include "task/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numbers>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <utf8.h>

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

// True where every character of the UTF-8 text is printable and lies in Windows-1252: ASCII from
// the blank to "~", Latin-1 from 0xA0, and the 27 characters that code page adds in 0x80 to 0x9F.
bool inWindows1252(const std::string& text) {
    static const std::u32string kExtras = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    if (utf8::find_invalid(text.begin(), text.end()) != text.end()) return false;
    for (auto at = text.begin(); at != text.end();) {
        const char32_t c = utf8::next(at, text.end());
        if ((c < 0x20 || c > 0x7E) && (c < 0xA0 || c > 0xFF) && kExtras.find(c) == std::u32string::npos)
            return false;
    }
    return true;
}

// A fraction kept in lowest terms, to read numerators and denominators off the fraction riddles.
struct Fraction {
    long num;
    long den;
    Fraction(long n, long d = 1) : num(n / std::gcd(n, d)), den(d / std::gcd(n, d)) {}
    double value() const { return static_cast<double>(num) / static_cast<double>(den); }
};
Fraction operator+(Fraction a, Fraction b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}
Fraction operator-(Fraction a, Fraction b) {
    return {a.num * b.den - b.num * a.den, a.den * b.den};
}
Fraction operator*(Fraction a, Fraction b) {
    return {a.num * b.num, a.den * b.den};
}
Fraction operator/(Fraction a, Fraction b) {
    return {a.num * b.den, a.den * b.num};
}

// A computed result of any arithmetic type, so the table below mixes whole and real results.
struct Number {
    template <typename T>
    Number(T result) : value(static_cast<double>(result)) {}
    double value;
};

long power(long base, int exponent) {
    long result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}
long factorial(int n) {
    return n <= 1 ? 1 : n * factorial(n - 1);
}
long binomial(int n, int k) {
    return factorial(n) / (factorial(k) * factorial(n - k));
}
long digitSum(long n) {
    return n < 10 ? n : n % 10 + digitSum(n / 10);
}
int firstDigit(long n) {
    return std::to_string(n)[0] - '0';
}
// Digit k after the decimal point (k = 1 is the tenths).
int decimalPlace(double x, int k) {
    return static_cast<int>(std::floor(x * static_cast<double>(power(10, k)))) % 10;
}
long inBase(const char* digits, int base) {
    return std::stol(digits, nullptr, base);
}

TEST(RiddleCatalogue, HoldsThirtyRiddlesPerDigitBetweenGroupHeaders) {
    const CatalogueLines& lines = riddleCatalogue();
    ASSERT_EQ(lines.size(), 282u);
    EXPECT_EQ(lines[0], "30");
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
        {1, 0, "Anzahl gerader natürlicher Primzahlen"},          {9, 29, "Wurzel aus (11² - 6² - 2²)"},
        {8, 19, "Anzahl der ganzen Zahlen im Intervall [-2; 5]"}, {1, 10, "auf Französisch „un“"},
        {8, 17, "Die Null sagt zur ...: „Schöner Gürtel!“"},
    };
    const CatalogueLines& lines = riddleCatalogue();
    for (const Case& c : cases)
        EXPECT_EQ(riddleText(lines, 30, c.digit, c.number), c.text) << c.digit << "/" << c.number;
}

TEST(RiddleCatalogue, TextsAreDistinctShortAndInWindows1252) {
    const CatalogueLines& lines = riddleCatalogue();
    std::set<std::string> texts;
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number) {
            const std::string& text = riddleText(lines, 30, digit, number);
            SCOPED_TRACE(text);
            EXPECT_GE(characterCount(text), 2u);
            EXPECT_LE(characterCount(text), 56u);
            EXPECT_TRUE(inWindows1252(text));
            texts.insert(text);
        }
    EXPECT_EQ(texts.size(), 270u);
}

// Every calculation riddle that C++ can express, computed from its text: the result must be the
// digit of its group. Each case names the text it computes, so the table cannot drift from the file.
TEST(RiddleCatalogue, EveryCalculationRiddleEqualsItsDigit) {
    using std::numbers::e;
    using std::numbers::pi;
    const double degree = pi / 180;
    const double x = 0.7;       // any angle for sin² x + cos² x
    const double a = 3, b = 5;  // any a and b for the identity of digit 2
    struct Case {
        int digit;
        int number;
        const char* text;
        Number value;
    };
    const Case cases[] = {
        {1, 3, "1/2 + 1/3 + 1/6", (Fraction(1, 2) + Fraction(1, 3) + Fraction(1, 6)).value()},
        {1, 5, "35 - 3² - 5²", 35.0 - power(3, 2) - power(5, 2)},
        {1, 6, "sin² x + cos² x", std::pow(std::sin(x), 2) + std::pow(std::cos(x), 2)},
        {1, 7, "Erste Nachkommastelle von Pi", decimalPlace(pi, 1)},
        {1, 8, "1/2 + 1/4 + 1/6 + 1/12",
         (Fraction(1, 2) + Fraction(1, 4) + Fraction(1, 6) + Fraction(1, 12)).value()},
        {1, 9, "2 cos 60°", 2 * std::cos(60 * degree)},
        {1, 12, "ggT von 31 und 83", std::gcd(31, 83)},
        {1, 15, "0,9 + 0,09 + 0,009 + 0,0009 + ...", 0.9 / (1 - 0.1)},
        {1, 18, "-339 - (-340)", -339 - (-340)},
        {1, 20, "Zweite Dezimalstelle der eulerschen Zahl", decimalPlace(e, 2)},
        {1, 21, "Natürlicher Logarithmus von e", std::log(e)},
        {1, 22, "Zweite Dezimalstelle von Wurzel aus 2", decimalPlace(std::sqrt(2.0), 2)},
        {1, 23, "Ziffer, auf die 7^8 endet", power(7, 8) % 10},
        {1, 24, "Zähler von 2/5 - 1/3, gekürzt", (Fraction(2, 5) - Fraction(1, 3)).num},
        {1, 25, "Erste Ziffer von 5! („5 Fakultät“)", firstDigit(factorial(5))},
        {1, 29, "Kotangens von Pi/4", 1 / std::tan(pi / 4)},
        {2, 5, "3³ - 5²", power(3, 3) - power(5, 2)},
        {2, 6, "lg 100", std::log10(100.0)},
        {2, 7, "4 sin 30°", 4 * std::sin(30 * degree)},
        {2, 8, "4² - 3² - 2² - 1²", power(4, 2) - power(3, 2) - power(2, 2) - power(1, 2)},
        {2, 14, "Vierte Wurzel von 16", std::pow(16.0, 1.0 / 4)},
        {2, 15, "Reziprokes von 1/2", (Fraction(1) / Fraction(1, 2)).value()},
        {2, 17, "Ganzzahliger Anteil von 39 durch 19", 39 / 19},
        {2, 19, "|7 - 9|", std::abs(7 - 9)},
        {2, 22, "Ganzzahliger Teil der eulerschen Zahl", std::floor(e)},
        {2, 23, "Zähler von 8 · (5/6 - 3/4), gekürzt", (Fraction(8) * (Fraction(5, 6) - Fraction(3, 4))).num},
        {2, 25, "Quadrat von (Wurzel 18 - Wurzel 8)", std::pow(std::sqrt(18.0) - std::sqrt(8.0), 2)},
        {2, 26, "Ergebnis von ((a+b)² - a² - b²) / (ab)", (std::pow(a + b, 2) - a * a - b * b) / (a * b)},
        {2, 27, "als Dualzahl 10", inBase("10", 2)},
        {2, 28, "(x²-2xy+y²) / (2x-2y) mit x = 6 und y = 2", (36.0 - 2 * 6 * 2 + 4) / (2 * 6 - 2 * 2)},
        {3, 5, "Ganzzahliger Teil von Pi", std::floor(pi)},
        {3, 7, "1 / (1/8 + 5/24)", (Fraction(1) / (Fraction(1, 8) + Fraction(5, 24))).value()},
        {3, 14, "ggT von 21 und 303", std::gcd(21, 303)},
        {3, 18, "Radius des Kreises mit dem Umfang 6 Pi", 6 * pi / (2 * pi)},
        {3, 23, "Harmonisches Mittel von 2 und 6", 2 / (1.0 / 2 + 1.0 / 6)},
        {3, 24, "Jahreszinsen in Euro für 200 Euro bei 1,5 %", 200 * 1.5 / 100},
        {3, 25, "Erste Ziffer von 9! („9 Fakultät“)", firstDigit(factorial(9))},
        {3, 26, "((2²)²-1) / (2²+1)", (power(power(2, 2), 2) - 1.0) / (power(2, 2) + 1)},
        {3, 28, "Fünfte Wurzel aus 243", std::pow(243.0, 1.0 / 5)},
        {3, 29, "Kubikwurzel aus 27", std::cbrt(27.0)},
        {4, 2, "Zahl, die 100 im Dualsystem lautet", inBase("100", 2)},
        {4, 6, "3² - 2² - 1²", power(3, 2) - power(2, 2) - power(1, 2)},
        {4, 7, "Zweite Nachkommastelle von Pi", decimalPlace(pi, 2)},
        {4, 18, "Flächeninhalt eines Quadrates mit der Seitenlänge 2", power(2, 2)},
        {4, 22, "Erste Dezimalstelle von Wurzel aus 2", decimalPlace(std::sqrt(2.0), 1)},
        {4, 24, "Arithmetisches Mittel von 2 und 6", (2 + 6) / 2.0},
        {4, 27, "als Dualzahl 100", inBase("100", 2)},
        {4, 28, "im Dualsystem 10000 : 100", inBase("10000", 2) / inBase("100", 2)},
        {5, 3, "Rest bei 83 : 13", 83 % 13},
        {5, 6, "Hypotenusenlänge bei den Katheten der Längen 3 und 4", std::hypot(3.0, 4.0)},
        {5, 7, "Vierte Nachkommastelle von Pi", decimalPlace(pi, 4)},
        {5, 9, "1² + 2²", power(1, 2) + power(2, 2)},
        {5, 22, "||9 - 16| - 2|", std::abs(std::abs(9 - 16) - 2)},
        {5, 23, "(1 + 2 + 3 + ... + 10) : 11", (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10) / 11.0},
        {5, 24, "ggT von 15 und 35", std::gcd(15, 35)},
        {5, 25, "7! / 1008 („7 Fakultät“ durch 1008)", factorial(7) / 1008.0},
        {5, 27, "als Dualzahl 101", inBase("101", 2)},
        {5, 28, "(5 über 4)", binomial(5, 4)},
        {6, 3, "3! („3 Fakultät“)", factorial(3)},
        {6, 7, "1 / (1/8 + 1/24)", (Fraction(1) / (Fraction(1, 8) + Fraction(1, 24))).value()},
        {6, 8, "Wurzel aus (1³ + 2³ + 3³)", std::sqrt(power(1, 3) + power(2, 3) + power(3, 3))},
        {6, 9, "3 (1/1 + 1/2 + 1/3 + 1/6)",
         (Fraction(3) * (Fraction(1, 1) + Fraction(1, 2) + Fraction(1, 3) + Fraction(1, 6))).value()},
        {6, 13, "4! / 2² („4 Fakultät“ durch 2²)", factorial(4) / static_cast<double>(power(2, 2))},
        {6, 17, "Ganzzahliger Anteil von 80 durch 13", 80 / 13},
        {6, 19, "(4 über 2)", binomial(4, 2)},
        {6, 23, "Geometrisches Mittel von 4 und 9", std::sqrt(4.0 * 9)},
        {6, 25, "Quersumme von 4! („4 Fakultät“)", digitSum(factorial(4))},
        {6, 26, "Nenner von 1/2 - 1/3", (Fraction(1, 2) - Fraction(1, 3)).den},
        {6, 27, "als Dualzahl 110", inBase("110", 2)},
        {7, 1, "Quadratwurzel aus 49", std::sqrt(49.0)},
        {7, 3, "119 : 17", 119 / 17.0},
        {7, 5, "4² - 3²", power(4, 2) - power(3, 2)},
        {7, 7, "ggT von 63 und 91", std::gcd(63, 91)},
        {7, 22, "Erste Dezimalstelle der eulerschen Zahl", decimalPlace(e, 1)},
        {7, 23, "Rest der Division von 500 durch 17", 500 % 17},
        {7, 24, "|5 + (-3) · 4|", std::abs(5 + (-3) * 4)},
        {7, 25, "(7 über 6)", binomial(7, 6)},
        {7, 27, "als Dualzahl 111", inBase("111", 2)},
        {8, 0, "Wurzel aus 64", std::sqrt(64.0)},
        {8, 3, "2³", power(2, 3)},
        {8, 7, "Nenner von 2/3 - 13/24", (Fraction(2, 3) - Fraction(13, 24)).den},
        {8, 8, "312² - 46³", power(312, 2) - power(46, 3)},
        {8, 9, "(3 - 1) (3 + 1)", (3 - 1) * (3 + 1)},
        {8, 15, "(1 · 2 · 3 · 4 · 5) / (1 + 2 + 3 + 4 + 5)", (1 * 2 * 3 * 4 * 5) / (1.0 + 2 + 3 + 4 + 5)},
        {8, 20, "(Kubikwurzel von 2) hoch 9", std::pow(std::cbrt(2.0), 9)},
        {8, 21, "(7/5) / (7/40)", (Fraction(7, 5) / Fraction(7, 40)).value()},
        {8, 22, "8 tan 45°", 8 * std::tan(45 * degree)},
        {8, 24, "Quersumme von 341", digitSum(341)},
        {8, 25, "Kubikwurzel aus 512", std::cbrt(512.0)},
        {8, 26, "Quersumme des Produkts von 17 und 19", digitSum(17 * 19)},
        {8, 27, "im Ternärsystem 22", inBase("22", 3)},
        {8, 28, "(a^4-1) / (a²+1) mit a = 3", (power(3, 4) - 1.0) / (power(3, 2) + 1)},
        {9, 1, "Quadrat von 3", power(3, 2)},
        {9, 2, "Kubikwurzel von 729", std::cbrt(729.0)},
        {9, 3, "201 - 192", 201 - 192},
        {9, 5, "1³ + 2³", power(1, 3) + power(2, 3)},
        {9, 6, "1! + 2! + 3! (drei Fakultäten)", factorial(1) + factorial(2) + factorial(3)},
        {9, 7, "Zähler von 1/8 : 11/72 (gekürzt)", (Fraction(1, 8) / Fraction(11, 72)).num},
        {9, 8, "5² - 4²", power(5, 2) - power(4, 2)},
        {9, 14, "ggT von 81 und 72", std::gcd(81, 72)},
        {9, 18, "3 · 5 - 2 · 3", 3 * 5 - 2 * 3},
        {9, 20, "|24 - 32| + 1", std::abs(24 - 32) + 1},
        {9, 21, "Nenner von 1/3 : 3/7", (Fraction(1, 3) / Fraction(3, 7)).den},
        {9, 24, "Ziffer, auf die 3^10 endet", power(3, 10) % 10},
        {9, 25, "Quersumme von 6! („6 Fakultät“)", digitSum(factorial(6))},
        {9, 26, "als Dualzahl 1001", inBase("1001", 2)},
        {9, 27, "im Ternärsystem 100", inBase("100", 3)},
        {9, 28, "Reziprokes des Kehrwertes von 9", (Fraction(1) / (Fraction(1) / Fraction(9))).value()},
        {9, 29, "Wurzel aus (11² - 6² - 2²)", std::sqrt(power(11, 2) - power(6, 2) - power(2, 2))},
    };
    const CatalogueLines& lines = riddleCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.digit) + "/" + std::to_string(c.number) + " " + c.text);
        EXPECT_EQ(riddleText(lines, 30, c.digit, c.number), c.text);
        EXPECT_NEAR(c.value.value, c.digit, 1e-9);
    }
}

}  // namespace
