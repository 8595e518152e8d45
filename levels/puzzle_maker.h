// The puzzle maker: new Sudokus with exactly one solution, aimed at a level of the ladder. Each round
// fills a random grid, takes givens away in a random order while the puzzle keeps one solution and
// its level stays at most the aim, and then walks from there to neighbouring puzzles (one given
// taken away, added, or moved), going on from each that is no farther from the aim. The puzzle the
// removals end at and every puzzle met on the walk are offered at whatever level they have, so one
// aim also fills the levels near it. Everything follows from the seed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/canonical_form.h"
#include "levels/puzzle_bank.h"
#include "task/lcg.h"

// The level of a puzzle as every part of the program rates its givens (logic::rateGrid of the
// plain candidates, the uniqueness unknown); nothing when it has not exactly one solution.
std::optional<int> puzzleLevel(const GridDigits& givens);

// The solution of a puzzle with exactly one solution; nothing otherwise.
std::optional<GridDigits> uniqueSolution(const GridDigits& givens);

class PuzzleMaker {
public:
    // At most this many puzzles of one level are kept from one solution grid, so that the puzzles of a
    // level come from many grids.
    static constexpr int kPerGridAndLevel = 1;
    // Neighbours tried on the walk of one round.
    static constexpr int kWalkSteps = 80;

    // Asked for each puzzle met: whether it is kept (the level among those wanted, the puzzle new).
    using Offer = std::function<bool(const BankPuzzle&)>;

    explicit PuzzleMaker(std::uint32_t seed) : rng_(seed) {}

    // One round aimed at `level` (1 to the last removing level); returns how many puzzles it kept.
    int round(int level, const Offer& offer);

    // A random grid in which every row, column and box holds 1 to 9 once.
    GridDigits randomSolution();

private:
    Lcg rng_;
};

// `count` puzzles of `level`, different up to disguise, each grid giving at most
// PuzzleMaker::kPerGridAndLevel of them, in the order the maker met them.
std::vector<BankPuzzle> makePuzzles(int level, int count, std::uint32_t seed);

// Fills `bank` up to `perLevel` puzzles for each level 1 to the last removing level: rounds aimed at
// the wanted levels in turn, each new puzzle different up to disguise from the bank's and the drawn
// catalogue puzzles, handed to `added` as it is kept. Stops early when `goOn` says no.
void fillBank(std::vector<BankPuzzle>& bank, int perLevel, std::uint32_t seed,
              const std::function<bool()>& goOn, const std::function<void(const BankPuzzle&)>& added);

struct Relabelled {
    std::string text;  // the bank file, rewritten
    int changed = 0;   // lines whose level changed
    int dropped = 0;   // lines without exactly one solution, left out
};
// Rates every line of a bank file anew; comment lines stay as they are. Nothing when a line does not read.
std::optional<Relabelled> relabelBank(std::string_view text, int* badLine = nullptr);
