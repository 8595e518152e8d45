// Writes hard puzzles for the rating benchmark: minimal puzzles (no given can go without losing the
// unique solution) that the techniques up to X-Wing cannot finish, as published "expert" puzzles
// are. Each starts from a catalogue puzzle's solution, shuffled by the moves that keep a grid valid
// (digits renamed, rows within a band, bands, columns within a stack, stacks), then loses givens in
// random order while the solution stays unique. Usage: stuck-grid-maker COUNT SEED > file
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <random>
#include <string>

#include "logic/rating.h"
#include "solver/search.h"
#include "support/solution_counter.h"
#include "task/catalogue.h"

namespace {

using Digits = std::array<int, 81>;

Digits solutionOf(int number) {
    CellGrid puzzle;
    loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
    NullSearchHost quiet;
    search(puzzle, SearchParams::solveProblem(), quiet);
    Digits digits{};
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = puzzle.cell(cell % 9, cell / 9)[0] - '0';
    return digits;
}

// A permutation of 0..8 that keeps each group of three together.
std::array<int, 9> bandOrder(std::mt19937& random) {
    std::array<int, 3> groups{0, 1, 2};
    std::shuffle(groups.begin(), groups.end(), random);
    std::array<int, 9> order{};
    for (int g = 0; g < 3; ++g) {
        std::array<int, 3> inner{0, 1, 2};
        std::shuffle(inner.begin(), inner.end(), random);
        for (int i = 0; i < 3; ++i)
            order[g * 3 + i] = groups[g] * 3 + inner[i];
    }
    return order;
}

Digits shuffled(const Digits& solution, std::mt19937& random) {
    std::array<int, 10> names{};
    std::iota(names.begin(), names.end(), 0);
    std::shuffle(names.begin() + 1, names.end(), random);
    const std::array<int, 9> rows = bandOrder(random), columns = bandOrder(random);
    const bool transpose = random() % 2 == 1;
    Digits result{};
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int from = transpose ? columns[column] * 9 + rows[row] : rows[row] * 9 + columns[column];
            result[row * 9 + column] = names[solution[from]];
        }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: stuck-grid-maker ANZAHL STARTWERT\n";
        return 2;
    }
    const int wanted = std::atoi(argv[1]);
    std::mt19937 random(static_cast<std::uint32_t>(std::atoi(argv[2])));
    const int puzzles = std::stoi(puzzleCatalogue().front());
    for (int made = 0; made < wanted;) {
        Digits puzzle = shuffled(solutionOf(1 + static_cast<int>(random() % puzzles)), random);
        std::array<int, 81> order{};
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (const int cell : order) {
            const int given = puzzle[cell];
            puzzle[cell] = 0;
            if (countSolutions(puzzle, 2) != 1) puzzle[cell] = given;
        }
        logic::LogicGrid grid;
        for (int cell = 0; cell < 81; ++cell)
            grid.digits[cell] = static_cast<std::uint8_t>(puzzle[cell]);
        logic::setPlainCandidates(grid);
        if (logic::rateGrid(grid) <= logic::kXWing) continue;
        std::string line;
        for (const int digit : puzzle)
            line += digit == 0 ? '.' : static_cast<char>('0' + digit);
        std::cout << line << '\n';
        ++made;
    }
}
