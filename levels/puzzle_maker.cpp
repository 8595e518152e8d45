/*
 * Makes Sudokus with exactly one solution and grades them by their hardest logical step. A round
 * fills a random grid, takes givens away towards an aimed level, then walks among neighbouring
 * puzzles, handing candidates to the caller's offer, which decides what is kept. makePuzzles and
 * fillBank repeat rounds and compare canonical forms, so that no new puzzle is a disguise of one
 * they hold. relabelBank works on bank text instead and grades its puzzles again.
 */
#include "levels/puzzle_maker.h"

#include <bit>
#include <cstdlib>
#include <set>

#include "logic/rating.h"
#include "logic/solution.h"
#include "logic/techniques.h"
#include "task/catalogue.h"

namespace {

constexpr int kCells = CellGrid::kCells;

// Fills the open cells of `digits` at random, the cell with the fewest candidates first; false when
// there is no way.
bool fillAtRandom(GridDigits& digits, Lcg& rng) {
    int best = -1, bestCount = 10;
    logic::DigitMask bestCandidates = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (digits[static_cast<std::size_t>(cell)] != 0) continue;
        logic::DigitMask taken = 0;
        // An open peer holds 0 and sets only bit 0, which stands for no digit, so it takes nothing
        // away from 1 to 9.
        for (const int unit : logic::kCellUnits[static_cast<std::size_t>(cell)])
            for (const int peer : logic::kUnitCells[static_cast<std::size_t>(unit)])
                taken |= static_cast<logic::DigitMask>(1u << digits[static_cast<std::size_t>(peer)]);
        const auto candidates = static_cast<logic::DigitMask>(logic::kAllDigits & ~taken);
        const int count = std::popcount(static_cast<unsigned>(candidates));
        if (count < bestCount) best = cell, bestCount = count, bestCandidates = candidates;
        // An open cell without candidates is a dead end; nothing has been written at this depth
        // yet, so there is nothing to undo.
        if (count == 0) return false;
    }
    if (best < 0) return true;
    std::array<std::uint8_t, 9> order{};
    int n = 0;
    for (int digit = 1; digit <= 9; ++digit)
        if (bestCandidates >> digit & 1u)
            order[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(digit);
    for (int i = n - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[rng.below(static_cast<std::uint32_t>(i + 1))]);
    for (int i = 0; i < n; ++i) {
        digits[static_cast<std::size_t>(best)] = order[static_cast<std::size_t>(i)];
        if (fillAtRandom(digits, rng)) return true;
    }
    // Opened again before giving up, since the caller goes on to try its next digit on the same
    // grid.
    digits[static_cast<std::size_t>(best)] = 0;
    return false;
}

bool hasOneSolution(const GridDigits& givens) {
    // Looking for two is enough: a second solution already rules the puzzle out, and 0 means it
    // has none.
    return logic::countSolutions(logic::logicGridOf(givens), 2) == 1;
}

// The level of a puzzle known to have one solution.
int levelOfUnique(const GridDigits& givens) {
    return logic::rateGrid(logic::logicGridOf(givens));
}

}  // namespace

std::optional<int> puzzleLevel(const GridDigits& givens) {
    if (!hasOneSolution(givens)) return {};
    return levelOfUnique(givens);
}

std::optional<GridDigits> uniqueSolution(const GridDigits& givens) {
    if (!hasOneSolution(givens)) return {};
    const std::optional<logic::LogicGrid> solved = logic::solveGrid(logic::logicGridOf(givens));
    if (!solved) return {};
    return solved->digits;
}

GridDigits PuzzleMaker::randomSolution() {
    GridDigits digits{};
    fillAtRandom(digits, rng_);
    return digits;
}

int PuzzleMaker::round(int level, const Offer& offer) {
    const GridDigits solution = randomSolution();
    std::array<int, logic::kGuessing + 1> keptAt{};
    int kept = 0;
    // Counts a puzzle only once the caller has accepted it, so refusals don't use up the limit per
    // level. The range check comes first because the rating indexes keptAt.
    const auto offerPuzzle = [&](const GridDigits& givens, int rating) {
        if (rating < 1 || rating > logic::kLastRemovingLevel) return;
        if (keptAt[static_cast<std::size_t>(rating)] >= kPerGridAndLevel) return;
        BankPuzzle puzzle;
        puzzle.level = rating;
        puzzle.givens = givens;
        if (!offer(puzzle)) return;
        ++keptAt[static_cast<std::size_t>(rating)];
        ++kept;
    };

    // Givens taken away in a random order while one solution stays and the level stays at most the aim.
    std::array<std::uint8_t, kCells> order{};
    for (int cell = 0; cell < kCells; ++cell)
        order[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(cell);
    for (int i = kCells - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[rng_.below(static_cast<std::uint32_t>(i + 1))]);
    GridDigits givens = solution;
    int rating = 0;
    // Each cell is tried once. A removal that lets in a second solution or passes the aim is put
    // back, so rating keeps describing the last removal that stayed.
    for (const std::uint8_t cell : order) {
        givens[cell] = 0;
        if (!hasOneSolution(givens)) {
            givens[cell] = solution[cell];
            continue;
        }
        const int next = levelOfUnique(givens);
        if (next > level) {
            givens[cell] = solution[cell];
            continue;
        }
        rating = next;
    }
    offerPuzzle(givens, rating);

    // The walk: a neighbour no farther from the aim than the puzzle it came from takes its place.
    for (int step = 0; step < kWalkSteps; ++step) {
        GridDigits next = givens;
        const std::uint32_t move = rng_.below(5);
        const auto pick = [&](bool given) {
            for (;;) {
                const std::uint32_t cell = rng_.below(kCells);
                if ((next[cell] != 0) == given) return cell;
            }
        };
        if (move < 2) {  // take one away
            next[pick(true)] = 0;
        } else if (move < 4) {  // move one
            const std::uint32_t from = pick(true);
            // Picked before the old place is emptied, so the given cannot land where it came from.
            const std::uint32_t to = pick(false);
            next[from] = 0;
            next[to] = solution[to];
        } else {  // add one
            const std::uint32_t to = pick(false);
            next[to] = solution[to];
        }
        // Added givens from the solution keep it the one solution; a removal may let in others.
        if (move < 4 && !hasOneSolution(next)) continue;
        const int nextRating = levelOfUnique(next);
        offerPuzzle(next, nextRating);
        // Distance counts on both sides and a tie moves on: aiming at 5, a step from 4 to 6 is
        // taken, one from 4 to 7 is not. Unlike the removal above, the walk may therefore pass the
        // aim.
        if (std::abs(nextRating - level) <= std::abs(rating - level)) {
            givens = next;
            rating = nextRating;
        }
    }
    return kept;
}

std::vector<BankPuzzle> makePuzzles(int level, int count, std::uint32_t seed) {
    std::vector<BankPuzzle> made;
    std::set<GridDigits> forms;
    PuzzleMaker maker(seed);
    // The level must lie within 1 to kLastRemovingLevel: a round offers nothing outside it, and
    // this loop ends only at count puzzles.
    while (static_cast<int>(made.size()) < count) {
        maker.round(level, [&](const BankPuzzle& puzzle) {
            if (puzzle.level != level || static_cast<int>(made.size()) >= count) return false;
            if (!forms.insert(canonicalForm(puzzle.givens)).second) return false;
            made.push_back(puzzle);
            return true;
        });
    }
    return made;
}

void fillBank(std::vector<BankPuzzle>& bank, int perLevel, std::uint32_t seed,
              const std::function<bool()>& goOn, const std::function<void(const BankPuzzle&)>& added) {
    std::array<int, logic::kGuessing + 1> counts{};
    std::set<GridDigits> forms;
    // Puzzles already in the bank and the catalogue's drawn ones enter the set first, so a new one
    // that disguises either is refused.
    for (const BankPuzzle& puzzle : bank) {
        if (puzzle.level <= logic::kGuessing) ++counts[static_cast<std::size_t>(puzzle.level)];
        forms.insert(canonicalForm(puzzle.givens));
    }
    for (const GridDigits& givens : drawnCatalogueGivens())
        forms.insert(canonicalForm(givens));
    const auto wanted = [&](int level) {
        return level >= 1 && level <= logic::kLastRemovingLevel &&
               counts[static_cast<std::size_t>(level)] < perLevel;
    };
    PuzzleMaker maker(seed);
    int aim = 0;
    while (goOn()) {
        // The next wanted level after the last aim, in turn.
        int next = 0;
        for (int k = 1; k <= logic::kLastRemovingLevel && next == 0; ++k) {
            // Goes round from the level after the last aim and reaches that aim itself last, so a
            // level that is the only one still wanted is aimed at again. From the top level, k = 1
            // leads back to 1.
            const int level = (aim + k - 1) % logic::kLastRemovingLevel + 1;
            if (wanted(level)) next = level;
        }
        if (next == 0) return;
        aim = next;
        maker.round(aim, [&](const BankPuzzle& puzzle) {
            // Takes any wanted level, not just the aim, since a round passes through others on its
            // way. Checking wanted first spares the canonical form of a puzzle that would be
            // refused anyway.
            if (!wanted(puzzle.level) || !forms.insert(canonicalForm(puzzle.givens)).second) return false;
            ++counts[static_cast<std::size_t>(puzzle.level)];
            bank.push_back(puzzle);
            added(puzzle);
            return true;
        });
    }
}

std::optional<Relabelled> relabelBank(std::string_view text, int* badLine) {
    Relabelled result;
    int number = 0;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        ++number;
        if (line.empty() || line.front() == '#') {
            result.text.append(line).push_back('\n');
            continue;
        }
        // Read alone, the line would be number 1 to parseBank, so a failure is reported with the
        // count kept here.
        std::vector<BankPuzzle> read = parseBank(line);
        if (read.size() != 1) {
            if (badLine) *badLine = number;
            return {};
        }
        BankPuzzle& puzzle = read.front();
        const std::optional<int> level = puzzleLevel(puzzle.givens);
        // No level means no solution or several; the line is left out of the new text and only
        // counted.
        if (!level) {
            ++result.dropped;
            continue;
        }
        if (*level != puzzle.level) ++result.changed;
        puzzle.level = *level;
        result.text += bankLine(puzzle);
        result.text.push_back('\n');
    }
    return result;
}
