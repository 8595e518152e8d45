// The catalogue maker: writes the puzzle catalogue and the hardest grids it met for the benchmarks.
//
// Both files are made again, byte for byte, from the top directory of the source tree with
//   build/quadrelo-catalogue-maker task/puzzles.txt bench/hard_grids.txt
//
// Puzzles 1 to 5 are the fixed opening puzzles. Puzzles 6 to 130 are made
// from a fixed seed: a random full grid is thinned cell by cell in random order, a cell staying
// empty only while the puzzle keeps exactly one solution, down to 23 givens or until no cell can
// go. Every puzzle met on the way with 37 givens or fewer becomes a candidate, rated by the step
// count of the program's own search, which is the figure line the catalogue stores. The catalogue
// then takes, for evenly spaced target figures, a candidate with the nearest figure, at most one
// per full grid, and lists them by figure.
//
// The random numbers come from std::mt19937, whose sequence the C++ standard fixes; draws below n
// and shuffles are done here rather than by the library's distributions, which differ between
// standard libraries.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "grid/cell_index.h"
#include "solver/search.h"
#include "solver/search_host.h"

namespace {

// Digits row first (index = row * 9 + column), 0 for an empty cell: the order of the row lines.
using Puzzle = std::array<std::uint8_t, 81>;

constexpr int kFewestGivens = 23;
constexpr int kMostGivens = 37;
constexpr std::uint32_t kSeed = 20240617;
// Enough full grids that every target figure finds a candidate near it.
constexpr int kFullGrids = 1500;

struct FigureRange {
    int lastPuzzle;
    int lowestFigure;
    int highestFigure;
};
// "Neue Aufgabe" draws only from puzzles 1 to 100; 101 to 130 hold the hardest.
constexpr FigureRange kDrawnPuzzles{100, 3, 55};
constexpr FigureRange kHardPuzzles{130, 56, 161};
constexpr int kPuzzles = kHardPuzzles.lastPuzzle;

// The opening puzzles, row lines top row first; each takes the search 3 steps.
constexpr std::array<std::array<const char*, 9>, 5> kOpeningPuzzles = {{
    {"2,,,,4,,,1,8", "1,8,,9,,,,7,", ",,7,1,,5,2,,", ",,3,,7,,1,5,", "5,,,2,,3,,,6", ",4,6,,5,,3,,",
     ",,9,3,,8,5,,", ",5,,,,7,,9,1", "4,6,,,1,,,,2"},
    {"3,7,,,,6,,4,", ",4,9,3,,,7,1,", ",,2,,,5,8,9,", "7,,1,,4,9,,3,", ",,,,,,,,", ",8,,1,2,,4,,5",
     ",9,4,6,,,2,,", ",6,3,,,7,9,8,", ",5,,8,,,,6,1"},
    {",6,,,,2,,5,", "8,,3,4,,5,,,2", "1,,2,,,6,9,,3", "3,,,,6,7,,,", ",9,6,,,,7,3,", ",,,9,1,,,,6",
     "5,,1,3,,,2,,4", "4,,,6,,1,3,,8", ",3,,8,,,,9,"},
    {"4,,1,,,,6,,", ",3,8,,6,7,5,,", ",7,,8,,1,,2,", "6,9,,1,,,,3,", ",,,3,9,8,,,", ",8,,,,4,,5,2",
     ",4,,9,,2,,8,", ",,7,4,8,,1,9,", ",,9,,,,2,,3"},
    {",4,,9,,3,1,,", ",,7,,1,,,,3", "3,,6,,,5,2,4,", "8,,5,4,,1,,,2", ",7,,,6,,,3,", "2,,,3,,8,7,,5",
     ",9,1,2,,,8,,7", "7,,,,5,,6,,", ",,2,8,,7,,9,"},
}};
constexpr int kOpeningFigure = 3;

// Marker lines that carry text behind the bracket; the loader looks at the bracket only.
const std::map<int, std::string> kMarkedPuzzles = {{24, "[29"}, {25, "[19"}, {28, "[26"}, {31, "[21"},
                                                   {33, "[22"}, {34, "[23"}, {89, "[9"}};

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // 0 to n - 1: the upper half of the 64-bit product of a 32-bit draw and n.
    int below(int n) {
        return static_cast<int>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >>
                                32);
    }

    template <typename T>
    void shuffle(T& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::mt19937 engine_;
};

// A plain bit-mask solver for making grids and proving uniqueness; the search rates, this one builds.
class GridSolver {
public:
    explicit GridSolver(const Puzzle& puzzle) : digits_(puzzle) {
        for (int cell = 0; cell < 81; ++cell)
            if (digits_[cell] != 0) place(cell, digits_[cell]);
    }

    // The number of solutions, counted up to `limit`.
    int countSolutions(int limit) {
        int found = 0;
        count(limit, found);
        return found;
    }

    // Completes the grid, trying the digits of each cell in random order; false if there is no way.
    bool fillRandomly(Random& random) {
        const int cell = mostConstrainedCell();
        if (cell < 0) return true;
        std::array<int, 9> order = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        random.shuffle(order);
        const unsigned free = freeDigits(cell);
        for (int digit : order) {
            if ((free >> digit & 1u) == 0) continue;
            place(cell, digit);
            if (fillRandomly(random)) return true;
            unplace(cell, digit);
        }
        return false;
    }

    const Puzzle& digits() const { return digits_; }

private:
    unsigned freeDigits(int cell) const {
        return ~(rows_[rowOf(cell)] | columns_[columnOf(cell)] | boxes_[boxOf(cell)]) & kAllDigits;
    }

    void place(int cell, int digit) {
        digits_[cell] = static_cast<std::uint8_t>(digit);
        rows_[rowOf(cell)] |= 1u << digit;
        columns_[columnOf(cell)] |= 1u << digit;
        boxes_[boxOf(cell)] |= 1u << digit;
    }

    void unplace(int cell, int digit) {
        digits_[cell] = 0;
        rows_[rowOf(cell)] &= ~(1u << digit);
        columns_[columnOf(cell)] &= ~(1u << digit);
        boxes_[boxOf(cell)] &= ~(1u << digit);
    }

    // The empty cell with the fewest free digits, or -1 when the grid is full.
    int mostConstrainedCell() const {
        int best = -1;
        int bestCount = 10;
        for (int cell = 0; cell < 81 && bestCount > 0; ++cell) {
            if (digits_[cell] != 0) continue;
            const int count = std::popcount(freeDigits(cell));
            if (count < bestCount) best = cell, bestCount = count;
        }
        return best;
    }

    void count(int limit, int& found) {
        const int cell = mostConstrainedCell();
        if (cell < 0) {
            ++found;
            return;
        }
        for (unsigned free = freeDigits(cell); free != 0 && found < limit; free &= free - 1) {
            const int digit = std::countr_zero(free);
            place(cell, digit);
            count(limit, found);
            unplace(cell, digit);
        }
    }

    Puzzle digits_;
    std::array<unsigned, 9> rows_{};
    std::array<unsigned, 9> columns_{};
    std::array<unsigned, 9> boxes_{};
};

CellGrid toCellGrid(const Puzzle& puzzle) {
    CellGrid grid;
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] != 0)
            grid.setCell(cell % 9, cell / 9, std::string(1, static_cast<char>('0' + puzzle[cell])));
    return grid;
}

// The figure line's number: the steps the search runs on the puzzle as the catalogue stores it.
int searchSteps(const Puzzle& puzzle) {
    CellGrid grid = toCellGrid(puzzle);
    NullSearchHost host;
    // Progress reports change nothing but the target and the host, so the count does not depend on them.
    const SearchParams params{0xFFFFFFFFu, "", ""};
    const SearchResult result = search(grid, params, host);
    if (result.outcome != SearchOutcome::finished) {
        std::cerr << "the search did not finish a catalogue puzzle\n";
        std::exit(EXIT_FAILURE);
    }
    return static_cast<int>(result.steps);
}

Puzzle parseRowLines(const std::array<const char*, 9>& rows) {
    Puzzle puzzle{};
    for (int row = 0; row < 9; ++row) {
        int column = 0;
        for (const char* c = rows[row]; *c != '\0'; ++c) {
            if (*c == ',')
                ++column;
            else
                puzzle[readingIndex(column, row)] = static_cast<std::uint8_t>(*c - '0');
        }
    }
    return puzzle;
}

std::string rowLine(const Puzzle& puzzle, int row) {
    std::string line;
    for (int column = 0; column < 9; ++column) {
        if (column > 0) line += ',';
        if (const int digit = puzzle[readingIndex(column, row)]; digit != 0)
            line += static_cast<char>('0' + digit);
    }
    return line;
}

std::string gridLine(const Puzzle& puzzle) {
    std::string line;
    for (std::uint8_t digit : puzzle)
        line += digit == 0 ? '.' : static_cast<char>('0' + digit);
    return line;
}

struct Candidate {
    Puzzle puzzle;
    int figure;
    int fullGrid;  // which full grid it was thinned from
};

// Thins one full grid and rates every unique puzzle on the way that has few enough givens.
void collectCandidates(const Puzzle& full, int fullGrid, Random& random, std::vector<Candidate>& candidates) {
    std::array<int, 81> order;
    for (int cell = 0; cell < 81; ++cell)
        order[cell] = cell;
    random.shuffle(order);
    Puzzle puzzle = full;
    int left = 81;
    for (int cell : order) {
        if (left == kFewestGivens) break;
        puzzle[cell] = 0;
        if (GridSolver(puzzle).countSolutions(2) != 1) {
            puzzle[cell] = full[cell];
            continue;
        }
        if (--left <= kMostGivens) candidates.push_back({puzzle, searchSteps(puzzle), fullGrid});
    }
}

std::vector<Candidate> makeCandidates(Random& random) {
    std::vector<Candidate> candidates;
    for (int fullGrid = 0; fullGrid < kFullGrids; ++fullGrid) {
        GridSolver solver(Puzzle{});
        solver.fillRandomly(random);
        collectCandidates(solver.digits(), fullGrid, random, candidates);
    }
    return candidates;
}

using FigureGroups = std::map<int, std::vector<const Candidate*>>;

// The candidates not yet used whose figure lies nearest to `target`; the lower figure wins a tie.
std::vector<const Candidate*> nearestUnused(const FigureGroups& byFigure, double target,
                                            const std::vector<bool>& gridUsed) {
    std::vector<const Candidate*> nearest;
    double nearestDistance = 0;
    for (const auto& [figure, group] : byFigure) {
        const double distance = std::abs(figure - target);
        if (!nearest.empty() && distance >= nearestDistance) continue;
        std::vector<const Candidate*> unused;
        for (const Candidate* c : group)
            if (!gridUsed[c->fullGrid]) unused.push_back(c);
        if (unused.empty()) continue;
        nearest = std::move(unused);
        nearestDistance = distance;
    }
    return nearest;
}

// Picks `count` candidates for target figures spaced evenly over the range, at most one per full
// grid, and lists them by figure.
std::vector<Candidate> pickSpread(const std::vector<Candidate>& candidates, const FigureRange& range,
                                  int count, std::vector<bool>& gridUsed, Random& random) {
    FigureGroups byFigure;
    for (const Candidate& c : candidates)
        if (c.figure >= range.lowestFigure && c.figure <= range.highestFigure)
            byFigure[c.figure].push_back(&c);

    std::vector<Candidate> picked;
    for (int i = 0; i < count; ++i) {
        const double target = range.lowestFigure + (range.highestFigure - range.lowestFigure) *
                                                       static_cast<double>(i) / (count - 1);
        const std::vector<const Candidate*> nearest = nearestUnused(byFigure, target, gridUsed);
        if (nearest.empty()) {
            std::cerr << "no candidate left for figure " << target << "\n";
            std::exit(EXIT_FAILURE);
        }
        const Candidate& chosen = *nearest[random.below(static_cast<int>(nearest.size()))];
        gridUsed[chosen.fullGrid] = true;
        picked.push_back(chosen);
    }
    std::stable_sort(picked.begin(), picked.end(),
                     [](const Candidate& a, const Candidate& b) { return a.figure < b.figure; });
    return picked;
}

std::vector<Candidate> hardest(std::vector<Candidate> candidates, int count) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.figure > b.figure; });
    candidates.resize(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(count)));
    return candidates;
}

void writeCatalogue(std::ostream& out, const std::vector<Candidate>& puzzles) {
    out << kPuzzles << '\n';
    for (int k = 1; k <= kPuzzles; ++k) {
        const Candidate& c = puzzles[k - 1];
        const auto marked = kMarkedPuzzles.find(k);
        out << (marked == kMarkedPuzzles.end() ? "[" : marked->second) << '\n';
        for (int row = 0; row < 9; ++row)
            out << rowLine(c.puzzle, row) << '\n';
        out << '.' << c.figure << '\n';
    }
    out << "[#\n";
}

void writeHardGrids(std::ostream& out, const std::vector<Candidate>& grids) {
    out << "# The grids that took the search the most steps among all puzzles the catalogue maker\n"
           "# (tools/catalogue_maker.cpp) rated; it writes this file. One grid a line, row A first.\n";
    std::string steps;
    for (const Candidate& c : grids) {
        out << gridLine(c.puzzle) << '\n';
        steps += ' ' + std::to_string(c.figure);
    }
    out << "# search steps:" << steps << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quadrelo-catalogue-maker <puzzles.txt> <hard_grids.txt>\n";
        return EXIT_FAILURE;
    }

    std::vector<Candidate> catalogue;
    for (const auto& rows : kOpeningPuzzles) {
        const Puzzle puzzle = parseRowLines(rows);
        const int figure = searchSteps(puzzle);
        if (figure != kOpeningFigure) {
            std::cerr << "an opening puzzle takes " << figure << " steps, not " << kOpeningFigure << "\n";
            return EXIT_FAILURE;
        }
        catalogue.push_back({puzzle, figure, -1});
    }

    Random random(kSeed);
    const std::vector<Candidate> candidates = makeCandidates(random);
    std::vector<bool> gridUsed(kFullGrids, false);
    // Each range fills the catalogue up to its last puzzle; the opening puzzles open the first.
    for (const FigureRange& range : {kDrawnPuzzles, kHardPuzzles}) {
        const int count = range.lastPuzzle - static_cast<int>(catalogue.size());
        const std::vector<Candidate> picked = pickSpread(candidates, range, count, gridUsed, random);
        catalogue.insert(catalogue.end(), picked.begin(), picked.end());
    }

    std::ofstream puzzles(argv[1], std::ios::binary);
    writeCatalogue(puzzles, catalogue);
    std::ofstream hardGrids(argv[2], std::ios::binary);
    writeHardGrids(hardGrids, hardest(candidates, 5));
    puzzles.close();
    hardGrids.close();
    if (!puzzles || !hardGrids) {
        std::cerr << "could not write the output files\n";
        return EXIT_FAILURE;
    }

    std::cerr << "wrote " << kPuzzles << " puzzles chosen from " << candidates.size() << " candidates\n";
    return EXIT_SUCCESS;
}
