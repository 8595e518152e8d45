// The search of the solver commands written as plainly and quickly as possible on bitmasks: the
// yardstick for the shipped search. It takes the same steps but keeps no texts, reports nothing
// and cannot be aborted.
#pragma once

#include <array>
#include <cstdint>

// Digits column first (index = column * 9 + row), 0 for an open cell.
using PlainGrid = std::array<std::uint8_t, 81>;

enum class PlainOutcome { noPuzzle, faulty, noSolution, finished };

struct PlainResult {
    PlainOutcome outcome;
    std::uint32_t steps;  // counted as the shipped search counts them
    PlainGrid digits;     // the solution when finished; the problem when no step ran
};

PlainResult plainBitmaskSearch(const PlainGrid& problem);
