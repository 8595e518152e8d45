#include "levels/level_draw.h"

#include <array>
#include <cassert>
#include <utility>

#include "levels/puzzle_bank.h"
#include "logic/level_bands.h"
#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "task/catalogue.h"

namespace {

// How often a puzzle is disguised anew when its disguise rates outside the range: one disguise in
// thirty or so does, so several in a row all but never.
constexpr int kDisguiseRetries = 16;

struct CataloguePuzzle {
    GridDigits givens;
    int rating;
};

const std::array<CataloguePuzzle, kDrawnPuzzles + 1>& cataloguePuzzles() {
    static const std::array<CataloguePuzzle, kDrawnPuzzles + 1> table = [] {
        std::array<CataloguePuzzle, kDrawnPuzzles + 1> result{};
        const std::vector<GridDigits> drawn = drawnCatalogueGivens();
        for (int number = 1; number <= kDrawnPuzzles; ++number) {
            const GridDigits& givens = drawn[static_cast<std::size_t>(number - 1)];
            result[static_cast<std::size_t>(number)] = {givens, logic::rateGrid(logic::logicGridOf(givens))};
        }
        return result;
    }();
    return table;
}

}  // namespace

int puzzleRating(int number) {
    return cataloguePuzzles()[static_cast<std::size_t>(number)].rating;
}

std::vector<int> reachableLevels() {
    std::array<bool, logic::kGuessing + 1> seen{};
    for (int number = 1; number <= kDrawnPuzzles; ++number)
        seen[static_cast<std::size_t>(puzzleRating(number))] = true;
    for (const BankPuzzle& puzzle : puzzleBank())
        if (puzzle.level <= logic::kGuessing) seen[static_cast<std::size_t>(puzzle.level)] = true;
    std::vector<int> levels;
    for (int level = 0; level <= logic::kGuessing; ++level)
        if (seen[static_cast<std::size_t>(level)]) levels.push_back(level);
    return levels;
}

namespace {

// The name the hints use, or where two levels share it (the hidden single in a box and in a line)
// the fuller one of the list of levels.
std::string_view practisedName(int level) {
    const std::string_view name = logic::techniqueName(level);
    const bool shared = name == logic::techniqueName(level - 1) || name == logic::techniqueName(level + 1);
    return shared ? logic::listedTechniqueName(level) : name;
}

}  // namespace

std::vector<PracticedTechnique> practicedTechniques() {
    std::vector<PracticedTechnique> techniques;
    for (const logic::LevelBand& band : logic::namedBands())
        for (int level = band.lowest; level <= band.highest; ++level)
            if (reachable(practiceRange(level)))
                techniques.push_back({level, practisedName(level), band.name});
    return techniques;
}

std::string_view practisedTechnique(LevelRange range) {
    if (range.everyLevel() || range.lowest != range.highest) return {};
    for (const logic::LevelBand& band : logic::namedBands())
        if (band.lowest <= range.lowest && range.lowest <= band.highest)
            return band.lowest == band.highest ? std::string_view() : practisedName(range.lowest);
    return {};
}

bool reachable(LevelRange range) {
    for (const int level : reachableLevels())
        if (range.contains(level)) return true;
    return false;
}

int differentSudokus(LevelRange range) {
    if (range.everyLevel()) return kDrawnPuzzles;
    int count = 0;
    for (int number = 1; number <= kDrawnPuzzles; ++number)
        if (range.contains(puzzleRating(number))) ++count;
    for (const BankPuzzle& puzzle : puzzleBank())
        if (range.contains(puzzle.level)) ++count;
    return count;
}

int differentPlainPuzzles(std::uint32_t seed, std::uint32_t count, const RiddleChoice& riddles) {
    assert(count <= static_cast<std::uint32_t>(kDrawnPuzzles));
    std::array<bool, kDrawnPuzzles + 1> drawn{};
    int different = 0;
    Lcg rng(seed);
    for (std::uint32_t k = 0; k < count; ++k) {
        const int number = generateTask(rng, riddles).puzzleNumber;
        if (!drawn[static_cast<std::size_t>(number)]) ++different;
        drawn[static_cast<std::size_t>(number)] = true;
    }
    return different;
}

LevelDraw::LevelDraw(LevelRange range) : range_(range) {
    if (range.everyLevel()) return;
    for (int number = 1; number <= kDrawnPuzzles; ++number) {
        const CataloguePuzzle& puzzle = cataloguePuzzles()[static_cast<std::size_t>(number)];
        if (range.contains(puzzle.rating)) puzzles_.push_back({puzzle.givens, puzzle.rating, number});
    }
    for (const BankPuzzle& puzzle : puzzleBank())
        if (range.contains(puzzle.level)) puzzles_.push_back({puzzle.givens, puzzle.level, 0});
    assert(!puzzles_.empty() && "a reachable range");
}

RatedTask LevelDraw::next(Lcg& rng, const RiddleChoice& riddles) {
    if (range_.everyLevel()) {
        RatedTask rated{generateTask(rng, riddles), 0};
        rated.rating = puzzleRating(rated.task.puzzleNumber);
        return rated;
    }
    if (unused_.empty())
        for (int i = static_cast<int>(puzzles_.size()) - 1; i >= 0; --i)
            unused_.push_back(i);
    const std::size_t pick = rng.below(static_cast<std::uint32_t>(unused_.size()));
    const int index = unused_[pick];
    unused_[pick] = unused_.back();
    unused_.pop_back();
    const Puzzle& puzzle = puzzles_[static_cast<std::size_t>(index)];
    // The rating follows the hint path, and where a step frees several cells the hint picks one by
    // its place on the board, which a disguise moves: now and then a disguised puzzle's path meets
    // a harder step than the puzzle's own. So each disguise is rated as the player meets it, and a
    // puzzle disguised out of the range is disguised anew.
    RatedTask rated{disguisedTask(puzzle.givens, rng, riddles), 0, index};
    rated.rating = logic::rateGrid(logic::readLogicGrid(rated.task.givens), logic::Uniqueness::one);
    for (int retry = 0; retry < kDisguiseRetries && !range_.contains(rated.rating); ++retry) {
        rated.task = disguisedTask(puzzle.givens, rng, riddles);
        rated.rating = logic::rateGrid(logic::readLogicGrid(rated.task.givens), logic::Uniqueness::one);
    }
    rated.task.puzzleNumber = puzzle.catalogueNumber;
    return rated;
}
