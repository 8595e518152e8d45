#include "levels/canonical_form.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kSide = 9;
constexpr std::uint8_t kAboveAll = 0xFF;

using ColumnOrder = std::array<std::uint8_t, kSide>;

// The 1296 orders of the columns that keep each stack's columns together: six orders of the stacks
// times six orders within each of the three.
const std::vector<ColumnOrder>& columnOrders() {
    static const std::vector<ColumnOrder> orders = [] {
        std::vector<ColumnOrder> all;
        std::array<int, 3> stacks{0, 1, 2};
        std::array<std::array<int, 3>, 6> within{};
        std::array<int, 3> order{0, 1, 2};
        for (auto& permutation : within) {
            permutation = order;
            std::next_permutation(order.begin(), order.end());
        }
        do {
            for (const auto& first : within)
                for (const auto& second : within)
                    for (const auto& third : within) {
                        ColumnOrder columns{};
                        const std::array<const std::array<int, 3>*, 3> inner{&first, &second, &third};
                        for (int s = 0; s < 3; ++s)
                            for (int k = 0; k < 3; ++k)
                                columns[static_cast<std::size_t>(s * 3 + k)] = static_cast<std::uint8_t>(
                                    stacks[static_cast<std::size_t>(s)] * 3 +
                                    (*inner[static_cast<std::size_t>(s)])[static_cast<std::size_t>(k)]);
                        all.push_back(columns);
                    }
        } while (std::next_permutation(stacks.begin(), stacks.end()));
        return all;
    }();
    return orders;
}

// The search for the least disguise of one orientation under one column order: the rows are chosen
// one at a time, each band's rows together, and a choice whose rows so far exceed the best found
// ends at once.
class LeastRows {
public:
    LeastRows(const GridDigits& source, GridDigits& best) : source_(source), best_(best) {}

    void search(const ColumnOrder& columns) {
        columns_ = &columns;
        Labels labels{};
        choose(0, 0, -1, labels, 1);
    }

private:
    using Labels = std::array<std::uint8_t, 10>;  // new label of each digit, 0 while unseen

    // The rows chosen so far equal the best's first rows: a row that beats the best's next row makes
    // it the new best from there on (its later rows above everything until the search fills them).
    void choose(int depth, unsigned usedRows, int band, const Labels& labels, std::uint8_t nextLabel) {
        if (depth == kSide) return;
        const bool newBand = depth % 3 == 0;
        std::uint8_t* bestRow = best_.data() + depth * kSide;
        for (int row = 0; row < kSide; ++row) {
            if (usedRows >> row & 1u) continue;
            if (newBand ? (usedRows >> (row / 3 * 3) & 7u) != 0 : row / 3 != band) continue;
            Labels next = labels;
            std::uint8_t label = nextLabel;
            const std::uint8_t* sourceRow = source_.data() + row * kSide;
            // Compared cell by cell: most rows lose at one of their first cells.
            int compared = 0;
            int k = 0;
            for (; k < kSide; ++k) {
                const std::uint8_t digit = sourceRow[(*columns_)[static_cast<std::size_t>(k)]];
                if (digit != 0 && next[digit] == 0) next[digit] = label++;
                const std::uint8_t value = next[digit];
                if (compared == 0) {
                    if (value > bestRow[k]) break;
                    if (value < bestRow[k]) {
                        compared = -1;
                        std::fill(bestRow + kSide, best_.data() + CellGrid::kCells, kAboveAll);
                    }
                }
                if (compared < 0) bestRow[k] = value;
            }
            if (k < kSide) continue;
            choose(depth + 1, usedRows | 1u << row, row / 3, next, label);
        }
    }

    const GridDigits& source_;
    GridDigits& best_;
    const ColumnOrder* columns_ = nullptr;
};

}  // namespace

GridDigits canonicalForm(const GridDigits& puzzle) {
    GridDigits best;
    best.fill(kAboveAll);
    GridDigits transposed{};
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            transposed[static_cast<std::size_t>(column * kSide + row)] =
                puzzle[static_cast<std::size_t>(row * kSide + column)];
    for (const GridDigits* source : std::array<const GridDigits*, 2>{&puzzle, &transposed}) {
        LeastRows search(*source, best);
        for (const ColumnOrder& columns : columnOrders())
            search.search(columns);
    }
    return best;
}
