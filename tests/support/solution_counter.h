// An independent solution counter for tests: plain recursive backtracking, row first, so it
// shares no code with the search it checks.
#pragma once

#include <array>

// Digits row first (index = row * 9 + column), 0 for an open cell. Counts solutions up to `limit`.
int countSolutions(const std::array<int, 81>& rowFirstDigits, int limit = 2);
