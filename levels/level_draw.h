// Tasks drawn by level (the level of their hardest logical step). Without a chosen level every draw
// is the plain generator's. With one, the puzzles come from the catalogue and the bank together,
// those of a level in range only, and a draw repeats no puzzle before it has used them all. The
// disguise only swaps rows, columns, bands and stacks and renames the digits; the puzzle's level is
// the rating of its catalogue or bank form, and each drawn task is rated again as the player meets
// it, since the hint path, and with it the rating, may take another cell first in another disguise.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "task/lcg.h"
#include "task/task_generator.h"

// Levels from `lowest` to `highest`; 0 to 0 stands for every level, no level chosen.
struct LevelRange {
    int lowest = 0;
    int highest = 0;

    bool everyLevel() const { return lowest == 0 && highest == 0; }
    bool contains(int level) const { return everyLevel() || (lowest <= level && level <= highest); }
};

// The rating of catalogue puzzle `number` (1 to kDrawnPuzzles); all are rated on the first call.
int puzzleRating(int number);

// The levels some puzzle of the catalogue or the bank has, each once, lowest first.
std::vector<int> reachableLevels();

// Whether some puzzle has a level in `range`.
bool reachable(LevelRange range);

// How many different Sudokus (up to disguise) a chosen range draws from: its catalogue and bank
// puzzles. For every level, the catalogue's kDrawnPuzzles.
int differentSudokus(LevelRange range);

// A technique to practise: tasks whose hardest step it is, the draw of its level alone. Each level
// is one technique, so the range of one level is all the practice needs; the two levels of the
// hidden single stay apart as the list of levels names them.
struct PracticedTechnique {
    int level = 0;
    std::string_view name;  // as the hints name it ("XY-Wing"), or fuller where two share it
    std::string_view band;  // the band it belongs to, for grouping: "sehr schwer"
};

// Every technique of the named bands that some puzzle has as its hardest step, easiest first, so
// the techniques of one band follow each other.
std::vector<PracticedTechnique> practicedTechniques();

// The draw that practises the technique of `level`.
inline LevelRange practiceRange(int level) {
    return {level, level};
}

// The name of the technique `range` practises, as practicedTechniques() gives it, or "" for every
// level, a band or any other range: a practice is one level of the named bands, and no band is one
// level alone.
std::string_view practisedTechnique(LevelRange range);

// How many different catalogue puzzles the plain draws (no level chosen) of `count` tasks from
// `seed` hold, with their riddles chosen by `riddles` (which draws the riddles take decides which
// puzzles follow). REQUIRES: count ≤ kDrawnPuzzles; more tasks repeat some puzzle anyway.
int differentPlainPuzzles(std::uint32_t seed, std::uint32_t count, const RiddleChoice& riddles);

struct RatedTask {
    Task task;
    int rating = 0;
    int drawnPuzzle = 0;  // which of its range's puzzles (0 for the plain generator's draws)
};

// One run of draws: a set of worksheets, or the window's "Neue Aufgabe" while its level stays.
class LevelDraw {
public:
    // REQUIRES: reachable(range).
    explicit LevelDraw(LevelRange range);

    LevelRange range() const { return range_; }

    // The next task, its riddles chosen by `riddles`; every draw comes from `rng`.
    RatedTask next(Lcg& rng, const RiddleChoice& riddles = {});
    // The same task without its rating: the plain draws then rate no catalogue puzzle.
    Task nextTask(Lcg& rng, const RiddleChoice& riddles = {}) {
        return range_.everyLevel() ? generateTask(rng, riddles) : next(rng, riddles).task;
    }

private:
    struct Puzzle {
        GridDigits givens;
        int level;
        int catalogueNumber;  // 0 for a bank puzzle
    };

    LevelRange range_;
    std::vector<Puzzle> puzzles_;
    std::vector<int> unused_;  // indexes into puzzles_ not drawn since the last refill
};
