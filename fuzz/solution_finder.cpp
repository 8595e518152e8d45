#include "fuzz/solution_finder.h"

#include <bit>

#include "fuzz/fuzz_check.h"

namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

int boxOf(int cell) {
    return cell / 27 * 3 + cell % 9 / 3;
}

}  // namespace

SolutionFinder::SolutionFinder(const CellGrid& problem) {
    for (int column = 0; column < CellGrid::kSide; ++column)
        for (int row = 0; row < CellGrid::kSide; ++row)
            if (const int digit = digitOf(problem.cell(column, row))) place(row * 9 + column, digit);
}

std::optional<bool> SolutionFinder::solvable(int budget) {
    budget_ = budget;
    const int found = search();
    if (found < 0) return std::nullopt;
    return found == 1;
}

std::uint16_t SolutionFinder::freeDigits(int cell) const {
    return static_cast<std::uint16_t>(kAllDigits &
                                      ~(rows_[cell / 9] | columns_[cell % 9] | boxes_[boxOf(cell)]));
}

void SolutionFinder::place(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << digit);
    digits_[cell] = digit;
    rows_[cell / 9] |= bit;
    columns_[cell % 9] |= bit;
    boxes_[boxOf(cell)] |= bit;
}

void SolutionFinder::remove(int cell) {
    const auto keep = static_cast<std::uint16_t>(~(1u << digits_[cell]));
    digits_[cell] = 0;
    rows_[cell / 9] &= keep;
    columns_[cell % 9] &= keep;
    boxes_[boxOf(cell)] &= keep;
}

// The open cell with the fewest candidates first, so a dead end shows at once.
int SolutionFinder::search() {
    if (--budget_ < 0) return -1;
    int chosen = -1;
    int fewest = 10;
    for (int cell = 0; cell < CellGrid::kCells && fewest > 0; ++cell) {
        if (digits_[cell] != 0) continue;
        const int count = std::popcount(static_cast<unsigned>(freeDigits(cell)));
        if (count < fewest) {
            chosen = cell;
            fewest = count;
        }
    }
    if (chosen < 0) return 1;
    for (std::uint16_t candidates = freeDigits(chosen); candidates != 0; candidates &= candidates - 1) {
        place(chosen, std::countr_zero(candidates));
        const int found = search();
        remove(chosen);
        if (found != 0) return found;
    }
    return 0;
}
