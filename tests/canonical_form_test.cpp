#include "levels/canonical_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "task/lcg.h"

namespace {

GridDigits digitsOf(const std::string& line) {
    GridDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
    return digits;
}

template <std::size_t N>
void shuffle(std::array<int, N>& values, Lcg& rng) {
    for (std::size_t i = N - 1; i > 0; --i)
        std::swap(values[i], values[rng.below(static_cast<std::uint32_t>(i + 1))]);
}

// A random disguise: digits relabelled, rows within bands, columns within stacks, bands and stacks
// reordered, and the grid transposed or not.
GridDigits disguise(const GridDigits& puzzle, Lcg& rng) {
    std::array<int, 10> labels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<int, 9> relabel{1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(relabel, rng);
    for (int d = 1; d <= 9; ++d)
        labels[static_cast<std::size_t>(d)] = relabel[static_cast<std::size_t>(d - 1)];
    const auto lineOrder = [&rng] {
        std::array<int, 3> bands{0, 1, 2};
        shuffle(bands, rng);
        std::array<int, 9> order{};
        for (int b = 0; b < 3; ++b) {
            std::array<int, 3> within{0, 1, 2};
            shuffle(within, rng);
            for (int k = 0; k < 3; ++k)
                order[static_cast<std::size_t>(b * 3 + k)] =
                    bands[static_cast<std::size_t>(b)] * 3 + within[static_cast<std::size_t>(k)];
        }
        return order;
    };
    const std::array<int, 9> rows = lineOrder();
    const std::array<int, 9> columns = lineOrder();
    const bool transpose = rng.below(2) == 1;
    GridDigits result{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int from = rows[static_cast<std::size_t>(r)] * 9 + columns[static_cast<std::size_t>(c)];
            const int to = transpose ? c * 9 + r : r * 9 + c;
            result[static_cast<std::size_t>(to)] =
                static_cast<std::uint8_t>(labels[puzzle[static_cast<std::size_t>(from)]]);
        }
    return result;
}

const std::string kPuzzles[] = {
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
    "...9.5..36....2...5...3...195......872...81.....4..2...756.98....95.....2...7.3.5",
    // The same puzzle as the one before with one given more.
    "...9.5..36....2...5...3...195.2....872...81.....4..2...756.98....95.....2...7.3.5",
    "1................................................................................",
};

TEST(CanonicalForm, DisguisesShareTheFormOfTheirPuzzle) {
    Lcg rng(7);
    for (const std::string& line : kPuzzles) {
        const GridDigits puzzle = digitsOf(line);
        const GridDigits form = canonicalForm(puzzle);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(canonicalForm(disguise(puzzle, rng)), form) << line << " disguise " << k;
    }
}

TEST(CanonicalForm, IsADisguiseOfThePuzzleWithItsGivenCount) {
    for (const std::string& line : kPuzzles) {
        const GridDigits puzzle = digitsOf(line);
        const GridDigits form = canonicalForm(puzzle);
        const auto givens = [](const GridDigits& digits) {
            return std::count_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
        };
        EXPECT_EQ(givens(form), givens(puzzle)) << line;
        EXPECT_TRUE(std::all_of(form.begin(), form.end(), [](std::uint8_t d) { return d <= 9; })) << line;
        // Its digits are labelled in the order they first appear, and its own form is itself.
        std::uint8_t highest = 0;
        for (const std::uint8_t digit : form) {
            EXPECT_LE(digit, highest + 1) << line;
            highest = std::max(highest, digit);
        }
        EXPECT_EQ(canonicalForm(form), form) << line;
    }
}

TEST(CanonicalForm, TheEmptyGridIsItsOwnForm) {
    const GridDigits empty{};
    EXPECT_EQ(canonicalForm(empty), empty);
    EXPECT_NE(canonicalForm(digitsOf(kPuzzles[std::size(kPuzzles) - 1])), empty);
}

TEST(CanonicalForm, DifferentPuzzlesHaveDifferentForms) {
    for (std::size_t i = 0; i < std::size(kPuzzles); ++i)
        for (std::size_t j = i + 1; j < std::size(kPuzzles); ++j)
            EXPECT_NE(canonicalForm(digitsOf(kPuzzles[i])), canonicalForm(digitsOf(kPuzzles[j])))
                << kPuzzles[i] << " and " << kPuzzles[j];
}

}  // namespace
