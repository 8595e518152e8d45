/*
 * Counts the ways to fill a sudoku by depth-first backtracking, up to a limit and within a budget
 * of search calls. The constructor places the givens and notes any clash; run() then answers 0 at
 * once or starts the recursion. Each level places and takes back digits on one shared board, whose
 * row, column and box masks give a cell's free digits.
 */
#include "tests/support/solution_counter.h"

#include <bit>
#include <climits>
#include <cstdint>

namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

// Cell 50 (row 5, column 5, from 0) gives 50 / 27 * 3 + 5 / 3 = 3 + 1 = box 4.
int boxOf(int cell) {
    return cell / 27 * 3 + cell % 9 / 3;
}

class Counter {
public:
    Counter(const std::array<int, 81>& rowFirstDigits, int limit, int budget)
        : limit_(limit), budget_(budget) {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = rowFirstDigits[cell];
            if (digit == 0) continue;
            // Must be tested before place(), which marks the digit as used by this very cell.
            if ((freeDigits(cell) >> digit & 1) == 0) conflict_ = true;
            place(cell, digit);
        }
    }

    std::optional<int> run() {
        if (conflict_) return 0;
        if (!count()) return std::nullopt;
        return found_;
    }

private:
    std::uint16_t freeDigits(int cell) const {
        return static_cast<std::uint16_t>(kAllDigits &
                                          ~(rows_[cell / 9] | columns_[cell % 9] | boxes_[boxOf(cell)]));
    }

    void place(int cell, int digit) {
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        digits_[cell] = digit;
        rows_[cell / 9] |= bit;
        columns_[cell % 9] |= bit;
        boxes_[boxOf(cell)] |= bit;
    }

    // Clears the bits outright, so the digit must have been free when it was placed, as count()
    // ensures.
    void remove(int cell) {
        const auto keep = static_cast<std::uint16_t>(~(1u << digits_[cell]));
        digits_[cell] = 0;
        rows_[cell / 9] &= keep;
        columns_[cell % 9] &= keep;
        boxes_[boxOf(cell)] &= keep;
    }

    // The open cell with the fewest candidates first, so a dead end shows at once. False when the
    // budget ran out.
    bool count() {
        // Every call costs one, even the one that meets a full board, so a budget of 0 decides
        // nothing.
        if (--budget_ < 0) return false;
        int chosen = -1;
        int fewest = 10;
        for (int cell = 0; cell < 81 && fewest > 0; ++cell) {
            if (digits_[cell] != 0) continue;
            const int options = std::popcount(static_cast<unsigned>(freeDigits(cell)));
            if (options < fewest) {
                chosen = cell;
                fewest = options;
            }
        }
        if (chosen < 0) {
            ++found_;
            return true;
        }
        // Clears the lowest set bit each round: digits 2 and 4 (10100) leave 4 (10000). A cell
        // without candidates skips the loop and counts as decided.
        for (std::uint16_t options = freeDigits(chosen); options != 0 && found_ < limit_;
             options &= options - 1) {
            place(chosen, std::countr_zero(options));
            const bool decided = count();
            remove(chosen);
            if (!decided) return false;
        }
        return true;
    }

    std::array<int, 81> digits_{};
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
    int limit_;
    int budget_;
    int found_ = 0;
    bool conflict_ = false;
};

}  // namespace

std::optional<int> countSolutions(const std::array<int, 81>& rowFirstDigits, int limit, int budget) {
    return Counter(rowFirstDigits, limit, budget).run();
}

int countSolutions(const std::array<int, 81>& rowFirstDigits, int limit) {
    // The dereference relies on INT_MAX calls being enough to decide the grid.
    return *countSolutions(rowFirstDigits, limit, INT_MAX);
}
