// A set of cells as two machine words, so the chain techniques follow whole layers of a search
// with a few bit operations.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "logic/logic_grid.h"

namespace logic {

struct CellSet {
    std::uint64_t low = 0;   // cells 0 to 63
    std::uint64_t high = 0;  // cells 64 to 80

    static CellSet of(int cell) {
        CellSet set;
        set.add(cell);
        return set;
    }
    void add(int cell) { (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63); }
    void erase(int cell) { (cell < 64 ? low : high) &= ~(std::uint64_t{1} << (cell & 63)); }
    bool contains(int cell) const { return ((cell < 64 ? low : high) >> (cell & 63)) & 1u; }
    bool empty() const { return (low | high) == 0; }
    int count() const { return std::popcount(low) + std::popcount(high); }
    // Whether it holds exactly one cell, without counting (the portable build has no popcount).
    bool single() const {
        return (low != 0) != (high != 0) && (low & (low - 1)) == 0 && (high & (high - 1)) == 0;
    }
    // The lowest member; REQUIRES: not empty.
    int first() const { return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high); }

    CellSet operator&(const CellSet& other) const { return {low & other.low, high & other.high}; }
    CellSet operator|(const CellSet& other) const { return {low | other.low, high | other.high}; }
    CellSet without(const CellSet& other) const { return {low & ~other.low, high & ~other.high}; }
    CellSet& operator|=(const CellSet& other) { return low |= other.low, high |= other.high, *this; }
    bool operator==(const CellSet&) const = default;

    // Calls visit(cell) for each member in ascending order.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::uint64_t bits = low; bits != 0; bits &= bits - 1)
            visit(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits != 0; bits &= bits - 1)
            visit(64 + std::countr_zero(bits));
    }
};

// The 20 cells that share a row, column or box with each cell.
extern const std::array<CellSet, kCells> kPeers;

// Whether two different cells share a row, column or box.
inline bool sees(int a, int b) {
    return kPeers[a].contains(b);
}

// The open cells that hold `digit` as a candidate.
inline CellSet cellsWith(const LogicGrid& grid, int digit) {
    CellSet set;
    for (int cell = 0; cell < kCells; ++cell)
        if (grid.candidates[cell] >> digit & 1u) set.add(cell);
    return set;
}

// For each cell, by its box, row and column: the other cell of that unit when the unit holds `digit`
// in exactly these two cells (a conjugate pair: one of them holds it), -1 otherwise.
using Partners = std::array<std::array<std::int8_t, 3>, kCells>;
Partners conjugatePartners(const LogicGrid& grid, int digit);

}  // namespace logic
