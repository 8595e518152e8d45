// A set of the digits 1 to 9 held as one bit each, so membership is one bit test and the
// number of members one table look-up.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "grid/cell_index.h"

class DigitSet {
public:
    static constexpr std::uint16_t kAllDigits = ::kAllDigits;

    constexpr DigitSet() = default;
    static constexpr DigitSet fromBits(std::uint16_t bits) { return DigitSet(bits); }
    static constexpr DigitSet full() { return DigitSet(kAllDigits); }

    constexpr std::uint16_t bits() const { return bits_; }
    constexpr int count() const { return kCounts[bits_ >> 1]; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool contains(int digit) const { return (bits_ >> digit) & 1u; }

    constexpr void clear() { bits_ = 0; }
    constexpr void add(int digit) { bits_ |= bit(digit); }
    constexpr void remove(int digit) { bits_ &= static_cast<std::uint16_t>(~bit(digit)); }

    // Removes and returns the lowest member, or returns 0 and changes nothing when the set is empty.
    constexpr int takeLowest() {
        if (bits_ == 0) return 0;
        const int digit = std::countr_zero(bits_);
        bits_ &= static_cast<std::uint16_t>(bits_ - 1);
        return digit;
    }

    static constexpr std::uint16_t bit(int digit) { return static_cast<std::uint16_t>(1u << digit); }

    constexpr bool operator==(const DigitSet&) const = default;

private:
    constexpr explicit DigitSet(std::uint16_t bits) : bits_(bits) {}

    // Member counts of the 512 sets of the digits 1 to 9; a table, since the portable build has
    // no popcount instruction and the search reads counts for all 81 cells in every step.
    static constexpr std::array<std::uint8_t, 512> kCounts = [] {
        std::array<std::uint8_t, 512> counts{};
        for (int i = 0; i < 512; ++i)
            counts[i] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(i)));
        return counts;
    }();

    std::uint16_t bits_ = 0;
};
