// Tasks chosen by their rating (the level of their hardest logical step), drawn in order from the
// generator so that a seed still gives the same tasks. The generator's disguise only swaps rows,
// columns, bands and stacks and renames the digits, which leaves the rating as it was: a task's
// rating is its catalogue puzzle's, rated once.
#pragma once

#include <vector>

#include "task/lcg.h"
#include "task/task_generator.h"

// Levels from `lowest` to `highest`; 0 to 0 stands for every level.
struct LevelRange {
    int lowest = 0;
    int highest = 0;

    bool everyLevel() const { return lowest == 0 && highest == 0; }
    bool contains(int level) const { return everyLevel() || (lowest <= level && level <= highest); }
};

// The rating of catalogue puzzle `number` (1 to kDrawnPuzzles); all are rated on the first call.
int puzzleRating(int number);

// The levels the drawn puzzles have, each once, lowest first.
std::vector<int> reachableLevels();

// Whether some drawn puzzle has a level in `range`.
bool reachable(LevelRange range);

struct RatedTask {
    Task task;
    int rating = 0;
};

// The next task of `rng` whose rating lies in `range`, its riddles chosen by `riddles`; the others
// are drawn and skipped. REQUIRES: reachable(range), or the search would not end.
RatedTask nextTaskInRange(Lcg& rng, LevelRange range, const RiddleChoice& riddles = {});
