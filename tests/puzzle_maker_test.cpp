/*
 * Runs the puzzle maker with fixed seeds and checks its results by solving and rating them again.
 * Puzzles travel as GridDigits, with 0 for an open cell; digitsOf and withOpen build them from
 * text, and ratingOfTask rates them by way of a CellGrid. Canonical forms collected in sets show
 * up puzzles that are the same in disguise. The later tests cover the rating of single grids, the
 * relabelling of a bank's text and the filling of a bank that already holds puzzles.
 */
#include "levels/puzzle_maker.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "logic/solution.h"
#include "logic/techniques.h"
#include "task/catalogue.h"

namespace {

// The level as the rest of the program rates a task: from the cell texts of its givens.
int ratingOfTask(const GridDigits& givens) {
    CellGrid grid;
    for (int cell = 0; cell < CellGrid::kCells; ++cell)
        if (givens[static_cast<std::size_t>(cell)] != 0)
            grid.setAt(cell, std::string(1, static_cast<char>('0' + givens[static_cast<std::size_t>(cell)])));
    const logic::LogicGrid logicGrid = logic::readLogicGrid(grid);
    // A failure here is recorded in the calling test, but the rating is still returned and
    // compared.
    EXPECT_EQ(logic::countSolutions(logicGrid), 1);
    return logic::rateGrid(logicGrid);
}

// The line needs at least one character per cell, each a dot or a digit, as the length is not
// checked here.
GridDigits digitsOf(const std::string& line) {
    GridDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
    return digits;
}

TEST(PuzzleMaker, MakesPuzzlesOfTheAskedLevelWithOneSolution) {
    // Levels from the placing techniques to the grouped chains that the maker meets soon.
    const int levels[] = {logic::kLastFreeCell,  logic::kNakedSingle, logic::kHiddenPair,
                          logic::kTwoStringKite, logic::kXYZWing,     logic::kXYWing,
                          logic::kXYChain,       logic::kGroupedAIC};
    for (const int level : levels) {
        const std::vector<BankPuzzle> made = makePuzzles(level, 3, 11);
        ASSERT_EQ(made.size(), 3u) << level;
        std::set<GridDigits> forms;
        for (const BankPuzzle& puzzle : made) {
            EXPECT_EQ(puzzle.level, level);
            EXPECT_EQ(ratingOfTask(puzzle.givens), level) << bankLine(puzzle);
            forms.insert(canonicalForm(puzzle.givens));
        }
        // The set merges puzzles with one canonical form, so the sizes agree only if all three
        // differ.
        EXPECT_EQ(forms.size(), made.size()) << "puzzles of level " << level << " that are one in disguise";
    }
}

TEST(PuzzleMaker, FollowsItsSeed) {
    const auto lines = [](std::uint32_t seed) {
        std::vector<std::string> result;
        for (const BankPuzzle& puzzle : makePuzzles(logic::kHiddenPair, 4, seed))
            result.push_back(bankLine(puzzle));
        return result;
    };
    EXPECT_EQ(lines(5), lines(5));
    EXPECT_NE(lines(5), lines(6));
}

TEST(PuzzleMaker, FillsRandomGridsThatFollowTheRules) {
    PuzzleMaker maker(3);
    const GridDigits first = maker.randomSolution();
    // Drawn from the same maker, so its random state must have moved on for the two grids to
    // differ.
    const GridDigits second = maker.randomSolution();
    EXPECT_NE(first, second);
    for (const GridDigits& grid : {first, second}) {
        logic::LogicGrid logicGrid;
        logicGrid.digits = grid;
        EXPECT_TRUE(logic::isFull(logicGrid));
        EXPECT_FALSE(logic::hasRepeatedDigit(logicGrid));
    }
}

TEST(PuzzleMaker, KeepsOnePuzzleOfALevelFromOneGrid) {
    PuzzleMaker maker(9);
    for (int round = 0; round < 5; ++round) {
        // A fresh set for each round: a level may come again from a later grid, but not twice from
        // one.
        std::set<int> levels;
        int offered = 0;
        const int kept = maker.round(logic::kSkyscraper, [&](const BankPuzzle& puzzle) {
            ++offered;
            EXPECT_TRUE(levels.insert(puzzle.level).second) << "level " << puzzle.level << " offered twice";
            EXPECT_EQ(puzzleLevel(puzzle.givens), puzzle.level);
            return true;
        });
        // The callback accepts every puzzle, so the number kept must equal the number offered.
        EXPECT_EQ(kept, offered);
        EXPECT_GT(kept, 0);
    }
}

// A solved grid, and the same with A4, A5, D4 and D5 open: their 6 and 7 may swap.
const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Cells count row by row from 0, so 30 is 9 * 3 + 3, the fourth cell of the fourth row. The line
// is a copy, and kSolved stays whole.
std::string withOpen(std::initializer_list<int> cells) {
    std::string line = kSolved;
    for (const int cell : cells)
        line[static_cast<std::size_t>(cell)] = '.';
    return line;
}

TEST(PuzzleMaker, RatesOnlyPuzzlesWithOneSolution) {
    // A full grid has level 0, which is distinct from no level at all: that is the answer wherever
    // the number of solutions is not one.
    const struct {
        std::string givens;
        std::optional<int> level;
    } cases[] = {
        {kSolved, 0},                                 // full: nothing left to do
        {withOpen({0}), logic::kLastFreeCell},        // one cell open
        {withOpen({3, 4, 30, 31}), std::nullopt},     // two solutions
        {std::string(81, '.'), std::nullopt},         // many
        {"11" + std::string(79, '.'), std::nullopt},  // a digit twice in a row: none
    };
    for (const auto& [givens, level] : cases)
        EXPECT_EQ(puzzleLevel(digitsOf(givens)), level) << givens;
    // Cells 0, 40 and 80 share no row, column or box, so each is the only gap in its row and its
    // digit is forced.
    EXPECT_EQ(uniqueSolution(digitsOf(withOpen({0, 40, 80}))), digitsOf(kSolved));
    EXPECT_FALSE(uniqueSolution(digitsOf(withOpen({3, 4, 30, 31}))).has_value());
}

// The same puzzle stands under 5 and under 1. Its level is 1, so only the first line changes; the
// line with two solutions goes, and the comment and the blank line stay.
TEST(PuzzleMaker, RelabelsLinesWhoseLevelChangedAndDropsThoseWithoutOneSolution) {
    const std::string oneOpen = withOpen({0});
    const std::string text =
        "# head\n5 " + oneOpen + "\n1 " + oneOpen + "\n3 " + withOpen({3, 4, 30, 31}) + "\n\n";
    int badLine = 0;
    const std::optional<Relabelled> relabelled = relabelBank(text, &badLine);
    ASSERT_TRUE(relabelled.has_value());
    EXPECT_EQ(relabelled->changed, 1);
    EXPECT_EQ(relabelled->dropped, 1);
    EXPECT_EQ(relabelled->text, "# head\n1 " + oneOpen + "\n1 " + oneOpen + "\n\n");

    // A malformed line yields no text at all, even after good lines, and its number counts the
    // comment line.
    EXPECT_FALSE(relabelBank("# head\n1 " + oneOpen + "\n1 x\n", &badLine).has_value());
    EXPECT_EQ(badLine, 3);
}

TEST(PuzzleMaker, FillsTheBankWithNewPuzzlesOfWantedLevels) {
    // A bank that already holds a level-1 puzzle and a drawn catalogue puzzle at its own level.
    std::vector<BankPuzzle> bank(2);
    bank[0].level = logic::kLastFreeCell;
    bank[0].givens = digitsOf(withOpen({0, 1}));
    const GridDigits drawn = drawnCatalogueGivens().front();
    // Dereferencing relies on the drawn puzzle having exactly one solution, as puzzleLevel gives
    // no value otherwise.
    bank[1].level = *puzzleLevel(drawn);
    bank[1].givens = drawn;
    const std::vector<BankPuzzle> before = bank;

    // Holds the forms of all drawn puzzles and of the bank's own first puzzle, so an added puzzle
    // that repeats one of them fails the insert below.
    std::set<GridDigits> forms;
    for (const GridDigits& givens : drawnCatalogueGivens())
        forms.insert(canonicalForm(givens));
    forms.insert(canonicalForm(bank[0].givens));
    int rounds = 0;
    std::vector<BankPuzzle> added;
    // The first callback decides whether to go on: it agrees 30 times and refuses from the 31st
    // call, which bounds the test's work. The second receives each puzzle added.
    fillBank(
        bank, 1, 4, [&] { return ++rounds <= 30; },
        [&](const BankPuzzle& puzzle) { added.push_back(puzzle); });

    ASSERT_FALSE(added.empty());
    ASSERT_EQ(bank.size(), before.size() + added.size());
    // Starts with the levels the bank already holds, so the inserts below also fail for a new
    // puzzle of a level that needed none.
    std::set<int> levels{bank[0].level, bank[1].level};
    for (std::size_t i = 0; i < added.size(); ++i) {
        const BankPuzzle& puzzle = added[i];
        // New puzzles go behind the old ones in the order they were reported, so added[0] is
        // bank[2].
        EXPECT_EQ(bankLine(bank[before.size() + i]), bankLine(puzzle));
        EXPECT_GE(puzzle.level, 1);
        EXPECT_LE(puzzle.level, logic::kLastRemovingLevel);
        EXPECT_EQ(puzzleLevel(puzzle.givens), puzzle.level);
        EXPECT_TRUE(levels.insert(puzzle.level).second) << "a second puzzle of level " << puzzle.level;
        EXPECT_TRUE(forms.insert(canonicalForm(puzzle.givens)).second) << bankLine(puzzle);
    }
}

}  // namespace
