// The hint as one connected argument, along whole hint paths: a player who strikes what each stage
// names, on the candidates the board shows, finds the target a single; every pattern named stands on
// the board as it is by then; nothing named removes or places anything against the solution.
#include "logic/hint_argument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>

#include "grid/grid_line.h"
#include "grid/text.h"
#include "logic/hint_stages.h"
#include "logic/logical_hint.h"
#include "logic/solution.h"
#include "support/level_grids.h"
#include "task/catalogue.h"

namespace {

using namespace logic;

constexpr std::size_t kLongestText = 58;

// Whether `cell` holds only `digit`, or is the digit's only place in one of its units.
bool isSingle(const LogicGrid& grid, int cell, int digit) {
    if (grid.candidates[cell] == DigitSet::bit(digit)) return true;
    for (const int unit : kCellUnits[cell]) {
        int places = 0;
        for (const int other : kUnitCells[unit])
            places += grid.candidates[other] >> digit & 1u;
        if (places == 1 && (grid.candidates[cell] >> digit & 1u)) return true;
    }
    return false;
}

// Whether the technique of the step's level finds on `grid` a pattern that removes all it names.
bool standsOn(const LogicGrid& grid, const ArgumentStep& step) {
    bool found = false;
    findPatterns(grid, step.pattern.level, [&](const Finding& finding) {
        bool all = true;
        for (const Removal& named : step.named) {
            DigitMask removed = 0;
            for (const Removal& removal : finding.removals)
                if (removal.cell == named.cell) removed = removal.digits;
            all &= (named.digits & ~removed) == 0;
        }
        found = all;
        return found;
    });
    return found;
}

struct Tally {
    int hints = 0, connected = 0, followable = 0;
};

// Follows the hints from `start` to the full grid, placing each target (at Probieren the solution's
// digit in the cell named), and checks every hint on the way. Tallies by level.
void followPath(LogicGrid grid, const LogicGrid& solution, std::map<int, Tally>& tally) {
    for (int move = 0; move < kCells; ++move) {
        const LogicalHint hint = findHint(grid);
        if (hint.level == 0) return;
        const std::vector<HintStep> steps = hintSteps(CellGrid{}, workFieldOf(grid));
        // The status line holds every brief form; the whole hint takes at most eight presses and
        // names its technique by the third.
        for (const HintStep& step : steps)
            EXPECT_LE(characterCount(step.brief), kLongestText) << step.brief;
        EXPECT_LE(steps.size(), 8u) << "level " << hint.level;
        if (hint.level > kLastPlacingLevel && hint.level < kGuessing) {
            bool named = false;
            for (std::size_t i = 0; i < std::min<std::size_t>(3, steps.size()); ++i)
                named |= steps[i].text.find(techniqueName(hint.level)) != std::string::npos;
            EXPECT_TRUE(named) << techniqueName(hint.level) << ": "
                               << steps[std::min<std::size_t>(2, steps.size() - 1)].text;
        }
        if (hint.level == kGuessing) {
            // The digits named are the board's candidates of the cell, and the solution's among them.
            ASSERT_GE(hint.guessCell, 0);
            EXPECT_EQ(hint.guessDigits, grid.candidates[hint.guessCell]);
            EXPECT_EQ(steps.back().marking.digits, DigitSet::bit(solution.digits[hint.guessCell]));
            grid.digits[hint.guessCell] = solution.digits[hint.guessCell];
            setPlainCandidates(grid);
            continue;
        }
        Tally& counts = tally[hint.level];
        ++counts.hints;
        ASSERT_EQ(hint.digit, solution.digits[hint.cell]) << cellName(hint.cell);
        ASSERT_EQ(steps.back().marking.cells, std::vector<int>{hint.cell});
        // What the stages name, struck from the board's candidates as the player would.
        LogicGrid struck = grid;
        for (const HintStep& step : steps) {
            if (step.marking.kind != MarkingKind::removal) continue;
            for (const int cell : step.marking.cells) {
                const DigitMask digits = step.marking.digitsAt(cell);
                EXPECT_FALSE(digits >> solution.digits[cell] & 1u)
                    << step.text << " removes the solution's digit from " << cellName(cell);
                struck.candidates[cell] &= static_cast<DigitMask>(~digits);
            }
        }
        const bool connected = isSingle(struck, hint.cell, hint.digit);
        EXPECT_TRUE(connected) << "level " << hint.level << ": " << cellName(hint.cell) << " = "
                               << hint.digit;
        counts.connected += connected;
        // Each pattern stands on the board after the removals named before it.
        LogicGrid replay = grid;
        bool followable = connected;
        for (const ArgumentStep& step : hint.steps) {
            const bool stands = standsOn(replay, step);
            EXPECT_TRUE(stands) << techniqueName(step.pattern.level) << " at level " << hint.level;
            followable &= stands;
            for (const Removal& removal : step.named)
                replay.candidates[removal.cell] &= static_cast<DigitMask>(~removal.digits);
        }
        counts.followable += followable;
        grid.digits[hint.cell] = static_cast<std::uint8_t>(hint.digit);
        setPlainCandidates(grid);
    }
}

std::string band(int level) {
    return level <= kNakedSingle ? "1-4" : level <= kXWing ? "5-10" : level <= kXYZWing ? "11-18" : "19-27";
}

void report(const std::map<int, Tally>& tally) {
    std::map<std::string, Tally> bands;
    for (const auto& [level, counts] : tally) {
        Tally& sum = bands[band(level)];
        sum.hints += counts.hints, sum.connected += counts.connected, sum.followable += counts.followable;
    }
    for (const auto& [name, counts] : bands)
        std::cout << "levels " << name << ": " << counts.hints << " hints, " << counts.connected
                  << " connected, " << counts.followable << " followable from the board\n";
}

// A sample of the catalogue's puzzles and of the hard puzzles the first ten levels cannot finish,
// each along its whole hint path.
TEST(HintArgument, EveryHintAlongWholePathsIsOneConnectedArgument) {
    std::map<int, Tally> tally;
    const int puzzles = std::stoi(puzzleCatalogue().front());
    for (int number = 1; number <= puzzles; number += 4) {
        SCOPED_TRACE(number);
        CellGrid puzzle;
        loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
        const LogicGrid grid = readLogicGrid(puzzle);
        followPath(grid, *solveGrid(grid), tally);
    }
    std::ifstream stuck(QUADRELO_STUCK_GRIDS_FILE);
    std::string line;
    for (int number = 0; std::getline(stuck, line);) {
        if (line.empty() || line[0] == '#' || number++ % 4 != 0) continue;
        SCOPED_TRACE(line);
        const LogicGrid grid = readLogicGrid(*parseGridLine(line));
        followPath(grid, *solveGrid(grid), tally);
    }
    EXPECT_GT(tally[kXYChain].hints, 0);
    report(tally);
}

}  // namespace
