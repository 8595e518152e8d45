// Measures the hints along whole hint paths: a player who follows every hint from the start of a
// puzzle to its end. Reads grid lines from standard input ("LEVEL GIVENS" as in levels/bank.txt, or
// the 81 characters alone), keeps those whose rating lies in [--from, --to], and prints per level the
// number of hints, the median and the longest hint in stages; the share of level-10+ hints that name
// their technique by the third stage; the share of level-5+ hints whose words alone (striking exactly
// the removals the texts name) leave the target a single; and where `rate` differs from the path's
// hardest step.
//   build/bench/hint-paths --from 10 < levels/bank.txt
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "grid/grid_line.h"
#include "logic/hint_stages.h"
#include "logic/logical_hint.h"
#include "logic/rating.h"
#include "logic/solution.h"

namespace {

using namespace logic;

int cellOf(const std::string& name) {
    return (name[0] - 'A') * 9 + (name[1] - '1');
}

std::vector<int> cellsIn(const std::string& list) {
    static const std::regex cell("[A-I][1-9]");
    std::vector<int> cells;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), cell); it != std::sregex_iterator(); ++it)
        cells.push_back(cellOf(it->str()));
    return cells;
}

// Strikes what the texts say falls away or stays, and tells whether the target is a single then.
bool singleByWords(const LogicGrid& board, const std::vector<HintStep>& steps, int target, int digit) {
    static const std::regex falls("(?:fällt|fallen)(.*) weg\\.");
    static const std::regex group("die ([1-9]) in ([A-I][1-9](?:(?:, | und )[A-I][1-9])*)");
    static const std::regex stays("bleiben in ([A-I][1-9](?:(?:, | und )[A-I][1-9])*) nur ([1-9, und/]+)\\.");
    LogicGrid grid = board;
    for (const HintStep& step : steps) {
        std::smatch match;
        if (std::regex_search(step.text, match, falls)) {
            const std::string what = match[1];
            for (auto it = std::sregex_iterator(what.begin(), what.end(), group);
                 it != std::sregex_iterator(); ++it)
                for (const int cell : cellsIn((*it)[2]))
                    grid.candidates[cell] &= static_cast<DigitMask>(~DigitSet::bit((*it)[1].str()[0] - '0'));
        } else if (std::regex_search(step.text, match, stays)) {
            DigitMask kept = 0;
            for (const char c : match[2].str())
                if (c >= '1' && c <= '9') kept |= DigitSet::bit(c - '0');
            for (const int cell : cellsIn(match[1]))
                grid.candidates[cell] &= kept;
        }
    }
    const DigitMask bit = DigitSet::bit(digit);
    if (grid.candidates[target] == bit) return true;
    for (const int unit : kCellUnits[target]) {
        int places = 0;
        for (const int cell : kUnitCells[unit])
            places += (grid.candidates[cell] & bit) != 0;
        if (places == 1) return true;
    }
    return false;
}

bool spelt(const std::string& text) {
    return text.find_first_of(":;/()\"'") != std::string::npos || text.find("„") != std::string::npos ||
           text.find("“") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    int from = 1, to = kGuessing;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--from") from = std::stoi(argv[i + 1]);
        if (option == "--to") to = std::stoi(argv[i + 1]);
    }
    std::map<int, std::vector<std::size_t>> stagesByLevel;
    std::size_t hard = 0, namedEarly = 0, judged = 0, byWords = 0, overEight = 0, cutShort = 0, spelling = 0,
                puzzles = 0, rateDiffers = 0, guessing = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank = line.find(' ');
        const std::optional<CellGrid> parsed =
            parseGridLine(blank == std::string::npos ? line : line.substr(blank + 1));
        if (!parsed) continue;
        LogicGrid grid = readLogicGrid(*parsed);
        const int rating = rateGrid(grid);
        if (rating < from || rating > to) continue;
        ++puzzles;
        guessing += rating == kGuessing;
        const LogicGrid solution = *solveGrid(grid);
        int hardest = 0;
        for (;;) {
            const LogicalHint hint = findHint(grid, Uniqueness::one);
            if (hint.level == 0) break;
            hardest = std::max(hardest, hint.level);
            const std::vector<HintStep> steps = hintSteps(CellGrid{}, workFieldOf(grid));
            stagesByLevel[hint.level].push_back(steps.size());
            overEight += steps.size() > 8;
            for (const HintStep& step : steps) {
                static const std::regex others("und [0-9]+ weiteren");
                cutShort += std::regex_search(step.text, others) ||
                            step.text.find("wie markiert") != std::string::npos;
                spelling += spelt(step.text.substr(7));
            }
            if (hint.level >= kXWing && hint.level < kGuessing) {
                ++hard;
                bool named = false;
                for (std::size_t i = 0; i < std::min<std::size_t>(3, steps.size()); ++i)
                    named |= steps[i].text.find(techniqueName(hint.level)) != std::string::npos;
                namedEarly += named;
            }
            if (hint.level >= kBoxLineReduction && hint.level < kGuessing) {
                ++judged;
                byWords += singleByWords(grid, steps, hint.cell, hint.digit);
            }
            const int cell = hint.level == kGuessing ? hint.guessCell : hint.cell;
            grid.digits[cell] = solution.digits[cell];
            setPlainCandidates(grid);
        }
        if (hardest != rating) {
            ++rateDiffers;
            std::cerr << "rate " << rating << ", path " << hardest << ": " << line << '\n';
        }
    }
    std::printf("%zu puzzles, %zu at Probieren\n", puzzles, guessing);
    std::printf("level  hints  median  longest   (stages a hint)\n");
    for (auto& [level, counts] : stagesByLevel) {
        std::sort(counts.begin(), counts.end());
        std::printf("%5d  %5zu  %6zu  %7zu   %s\n", level, counts.size(), counts[counts.size() / 2],
                    counts.back(), techniqueName(level));
    }
    const auto share = [](std::size_t part, std::size_t whole) {
        return whole == 0 ? 100.0 : 100.0 * part / whole;
    };
    std::printf("hints over 8 stages: %zu\n", overEight);
    std::printf("level 10+ naming their technique by stage 3: %zu of %zu (%.1f %%)\n", namedEarly, hard,
                share(namedEarly, hard));
    std::printf("level 5+ a single by the words alone: %zu of %zu (%.1f %%)\n", byWords, judged,
                share(byWords, judged));
    std::printf("texts cut short (weiteren, wie markiert): %zu; with spelt-out signs: %zu\n", cutShort,
                spelling);
    std::printf("rate differs from the path's hardest step: %zu\n", rateDiffers);
    return 0;
}
