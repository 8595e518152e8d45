/*
 * Checks the bank's text format on small hand-written texts, then walks the shipped bank and works
 * out again what each line claims. The format tests pass text to parseBank and look at the puzzles
 * and the line number it reports. The others solve, rate and canonicalise each puzzle of
 * puzzleBank(), so a stale level or a disguised duplicate fails with the text of its line.
 */
#include "levels/puzzle_bank.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "levels/canonical_form.h"
#include "levels/puzzle_maker.h"
#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "logic/solution.h"
#include "logic/techniques.h"
#include "task/catalogue.h"

namespace {

// Digits only in the first and last of the 81 cells, so a reader that is off by one cell shows at
// index 0 or 80.
const std::string kGivens = "1" + std::string(79, '.') + "9";

TEST(PuzzleBank, ReadsLevelsAndGivensAndSkipsComments) {
    const std::string text = "# comment\n\n14 " + kGivens + "\n3 " + std::string(81, '5') + "\n";
    int badLine = 0;
    const std::vector<BankPuzzle> bank = parseBank(text, &badLine);
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(badLine, 0);
    EXPECT_EQ(bank[0].level, 14);
    EXPECT_EQ(bank[0].givens[0], 1);
    EXPECT_EQ(bank[0].givens[1], 0);
    EXPECT_EQ(bank[0].givens[80], 9);
    EXPECT_EQ(bankLine(bank[0]), "14 " + kGivens);
    EXPECT_EQ(bank[1].level, 3);
}

// One malformed line empties the whole result. The "# head" line before it counts too, so the bad
// line is number 2.
TEST(PuzzleBank, RefusesAMalformedLineAndNamesIt) {
    const std::string cases[] = {
        "x " + kGivens,             // no level
        "0 " + kGivens,             // level below 1
        "5 " + kGivens.substr(1),   // 80 cells
        "5 " + kGivens + ".",       // 82 cells
        "5 0" + kGivens.substr(1),  // a 0 for an empty cell
        "5" + kGivens,              // no blank
    };
    for (const std::string& line : cases) {
        int badLine = 0;
        EXPECT_TRUE(parseBank("# head\n" + line + "\n", &badLine).empty()) << line;
        EXPECT_EQ(badLine, 2) << line;
    }
}

// The shipped bank, as the rest of the program reads a task: from the cell texts of its givens.
logic::LogicGrid taskGrid(const BankPuzzle& puzzle) {
    CellGrid grid;
    for (int cell = 0; cell < CellGrid::kCells; ++cell)
        if (const std::uint8_t digit = puzzle.givens[static_cast<std::size_t>(cell)]; digit != 0)
            grid.setAt(cell, std::string(1, static_cast<char>('0' + digit)));
    return logic::readLogicGrid(grid);
}

TEST(ShippedBank, EveryLineHasOneSolutionAndTheLevelItsRatingGives) {
    // An empty bank would pass the loop below without checking anything.
    ASSERT_FALSE(puzzleBank().empty());
    // One puzzle of a level per solution grid: the puzzles of a level come from as many grids.
    std::map<int, std::set<GridDigits>> solutions;
    for (const BankPuzzle& puzzle : puzzleBank()) {
        const logic::LogicGrid grid = taskGrid(puzzle);
        ASSERT_EQ(logic::countSolutions(grid), 1) << bankLine(puzzle);
        EXPECT_EQ(logic::rateGrid(grid), puzzle.level)
            << "relabel with quadrelo-tool make --relabel: " << bankLine(puzzle);
        const std::optional<logic::LogicGrid> solved = logic::solveGrid(grid);
        ASSERT_TRUE(solved.has_value());
        // The set is kept per level, so one solution grid may serve puzzles of different levels
        // but not two of the same.
        EXPECT_TRUE(solutions[puzzle.level].insert(solved->digits).second)
            << "a second puzzle of its level from one grid: " << bankLine(puzzle);
    }
}

TEST(ShippedBank, LinesAreDifferentUpToDisguiseFromEachOtherAndTheDrawnCatalogue) {
    std::map<GridDigits, std::string> forms;
    for (const GridDigits& givens : drawnCatalogueGivens())
        forms.emplace(canonicalForm(givens), "a drawn catalogue puzzle");
    // emplace drops a repeated form, so the sizes agree only if no two drawn puzzles are disguises
    // of each other.
    ASSERT_EQ(forms.size(), static_cast<std::size_t>(kDrawnPuzzles));
    for (const BankPuzzle& puzzle : puzzleBank()) {
        // Each bank line joins the map as well, so later lines are compared with earlier ones, and
        // the entry already there names the clash.
        const auto [place, isNew] = forms.emplace(canonicalForm(puzzle.givens), bankLine(puzzle));
        EXPECT_TRUE(isNew) << bankLine(puzzle) << " is " << place->second << " in disguise";
    }
}

TEST(ShippedBank, HoldsTwoHundredPuzzlesOfEveryLevelBelowGuessing) {
    std::array<int, logic::kGuessing + 1> counts{};
    for (const BankPuzzle& puzzle : puzzleBank()) {
        // Both bounds are asserted before the level serves as an index; slot 0 stays unused.
        ASSERT_GE(puzzle.level, 1) << bankLine(puzzle);
        ASSERT_LE(puzzle.level, logic::kLastRemovingLevel) << bankLine(puzzle);
        ++counts[static_cast<std::size_t>(puzzle.level)];
    }
    for (int level = 1; level <= logic::kLastRemovingLevel; ++level)
        EXPECT_GE(counts[static_cast<std::size_t>(level)], 200) << "level " << level;
}

}  // namespace
