/*
 * Rates the catalogue's drawn puzzles once into a table, then answers questions about levels from
 * it. The search draws tasks from the caller's generator and looks up each one's puzzle number, so
 * a skipped task costs a draw and a lookup but no new rating.
 */
#include "worksheet/rated_tasks.h"

#include <array>
#include <cassert>

#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "task/catalogue.h"

namespace {

const std::array<int, kDrawnPuzzles + 1>& ratings() {
    // Built on the first call only; slot 0 stays unused so that puzzle numbers from 1 index
    // directly.
    static const std::array<int, kDrawnPuzzles + 1> table = [] {
        std::array<int, kDrawnPuzzles + 1> result{};
        for (int number = 1; number <= kDrawnPuzzles; ++number) {
            CellGrid givens;
            // With NDEBUG the assert vanishes and load would count as unused.
            [[maybe_unused]] const PuzzleLoad load = loadPuzzleNumber(puzzleCatalogue(), number, givens);
            assert(load.error == PuzzleLoadError::none && "the shipped catalogue loads");
            result[static_cast<std::size_t>(number)] = logic::rateGrid(logic::readLogicGrid(givens));
        }
        return result;
    }();
    return table;
}

}  // namespace

int puzzleRating(int number) {
    return ratings()[static_cast<std::size_t>(number)];
}

std::vector<int> reachableLevels() {
    std::vector<int> levels;
    for (int level = 0; level <= logic::kGuessing; ++level)
        for (int number = 1; number <= kDrawnPuzzles; ++number)
            if (puzzleRating(number) == level) {
                levels.push_back(level);
                break;
            }
    return levels;
}

bool reachable(LevelRange range) {
    for (const int level : reachableLevels())
        if (range.contains(level)) return true;
    return false;
}

RatedTask nextTaskInRange(Lcg& rng, LevelRange range, const RiddleChoice& riddles) {
    for (;;) {
        // Skipped tasks advance rng too.
        RatedTask rated{generateTask(rng, riddles), 0};
        rated.rating = puzzleRating(rated.task.puzzleNumber);
        if (range.contains(rated.rating)) return rated;
    }
}
