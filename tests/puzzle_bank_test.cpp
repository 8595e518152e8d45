#include "task/puzzle_bank.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

}  // namespace
