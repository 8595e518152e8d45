// The program's pseudo-random generator: a 32-bit linear congruential generator whose
// draws, in their fixed order, make every task and every reveal reproducible from a seed.
#pragma once

#include <cstdint>

class Lcg {
public:
    explicit Lcg(std::uint32_t seed = 0) : seed_(seed) {}

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // A whole number from 0 to n - 1: the upper half of the 64-bit product of the new seed and n.
    std::uint32_t below(std::uint32_t n) {
        advance();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
    }

    // A real number in [0, 1): the new seed divided by 2^32.
    double real() {
        advance();
        return static_cast<double>(seed_) / 4294967296.0;
    }

private:
    void advance() { seed_ = seed_ * 134775813u + 1u; }

    std::uint32_t seed_;
};
